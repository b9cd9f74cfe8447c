/*
 * Puts one Application object on the bus and manages the names clients find it by. The constructor
 * builds the object and its adaptors, but nothing is visible until Publish registers the path,
 * then the own name, then tries for the plain name. published_ and ownsPlain_ record what is held,
 * and Unpublish uses them to undo it after a failure or on destruction. While published, a watcher
 * retries the plain name whenever its owner leaves.
 */
#include "automation/AutomationService.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>

#include "application1adaptor.h"
#include "automation/Application.h"
#include "automation/BusNames.h"
#include "automation/CardViewRegistry.h"
#include "automation/CounterMap.h"
#include "control1adaptor.h"

namespace tabrillo::automation {

// views_ is declared before application_, so it exists when application_ takes a reference to it
// and is destroyed after it.
AutomationService::AutomationService(Table& table, Router& router, QDBusConnection bus,
                                     QString instance, QObject* parent)
    : QObject(parent),
      bus_(bus),
      views_(std::make_unique<CardViewRegistry>(table, bus)),
      application_(std::make_unique<Application>(table, router, *views_)),
      plainWatcher_(QLatin1String(kServiceName), bus, QDBusServiceWatcher::WatchForUnregistration) {
    RegisterBusTypes();
    // Process 4711 becomes org.tabrillo.Tabrillo.p4711. The letter is needed because no element of
    // a bus name may begin with a digit.
    if (instance.isEmpty())
        instance = QStringLiteral("p%1").arg(QCoreApplication::applicationPid());
    ownName_ = QLatin1String(kServicePrefix) + instance;
    // The adaptors are children of application_ and are deleted with it. Publish exports adaptors
    // only, so a member that neither of them offers cannot be reached from the bus.
    new Application1Adaptor(application_.get());
    new Control1Adaptor(application_.get());
    connect(&plainWatcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { TryPlainName(); });
}

AutomationService::~AutomationService() {
    Unpublish();
}

void AutomationService::SetControlBackend(IControlBackend* backend) {
    application_->SetControlBackend(backend);
}

bool AutomationService::Publish(QString* error) {
    auto fail = [&](const QString& text) {
        Unpublish();
        if (error)
            *error = text;
        return false;
    };
    if (!bus_.isConnected()) {
        return fail(QStringLiteral("No D-Bus session bus: %1").arg(bus_.lastError().message()));
    }
    // The object goes up before the names, so a client that sees a name appear finds the object
    // behind it.
    if (!bus_.registerObject(QLatin1String(kApplicationPath), application_.get(),
                             QDBusConnection::ExportAdaptors)) {
        return fail(QStringLiteral("The object path %1 is taken").arg(kApplicationPath));
    }
    // Set before the own name is requested, so that a failure there makes Unpublish take the
    // object down again. Until this point Unpublish does nothing, which leaves an object already
    // at a taken path alone.
    published_ = true;
    const auto own =
        bus_.interface()->registerService(ownName_, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!own.isValid() || own.value() != QDBusConnectionInterface::ServiceRegistered) {
        return fail(QStringLiteral("The bus name %1 is taken").arg(ownName_));
    }
    // The result is not checked: running without the plain name is normal when another program
    // holds it.
    TryPlainName();
    return true;
}

void AutomationService::TryPlainName() {
    // The watcher may still report a departure after Unpublish; without the first test the name
    // would be claimed with no object behind it.
    if (!published_ || ownsPlain_)
        return;
    // Never queued and never taken from a running program: the first one keeps it.
    const auto reply = bus_.interface()->registerService(
        QLatin1String(kServiceName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    ownsPlain_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

// Can be called repeatedly, as the destructor does after a failed Publish. The names go before the
// object, the reverse of Publish.
void AutomationService::Unpublish() {
    if (!published_)
        return;
    if (ownsPlain_)
        bus_.interface()->unregisterService(QLatin1String(kServiceName));
    bus_.interface()->unregisterService(ownName_);
    bus_.unregisterObject(QLatin1String(kApplicationPath));
    published_ = false;
    ownsPlain_ = false;
}

std::unique_ptr<AutomationService> Publish(Table& table, Router& router, IControlBackend* control,
                                           QString* error) {
    auto service =
        std::make_unique<AutomationService>(table, router, QDBusConnection::sessionBus());
    service->SetControlBackend(control);
    if (!service->Publish(error))
        return nullptr;
    return service;
}

}  // namespace tabrillo::automation
