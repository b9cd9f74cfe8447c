#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <memory>

namespace tabrillo {
class Router;
class Table;
}  // namespace tabrillo

namespace tabrillo::automation {

class Application;
class CardViewRegistry;
class IControlBackend;

// Publishes a program's table on a bus: the Application object, the card view factory, an own
// name org.tabrillo.Tabrillo.<instance> and, when free, the plain name org.tabrillo.Tabrillo.
// The plain name is taken over when its owner leaves, so it always names some running program.
// table, router and the backend must outlive the service.
class AutomationService : public QObject {
    Q_OBJECT
  public:
    // instance defaults to "p" + the process id.
    AutomationService(Table& table, Router& router, QDBusConnection bus,
                      QString instance = QString(), QObject* parent = nullptr);
    ~AutomationService() override;

    // Registers the object and the names; false with *error when the bus cannot be reached or
    // the own name or the object path is taken. Nothing stays registered after a failure.
    bool Publish(QString* error);
    void SetControlBackend(IControlBackend* backend);

    QString OwnName() const { return ownName_; }
    bool OwnsPlainName() const { return ownsPlain_; }
    Application& application() { return *application_; }
    CardViewRegistry& views() { return *views_; }

  private:
    void TryPlainName();
    void Unpublish();

    QDBusConnection bus_;
    QString ownName_;
    std::unique_ptr<CardViewRegistry> views_;
    std::unique_ptr<Application> application_;
    QDBusServiceWatcher plainWatcher_;
    bool published_ = false;
    bool ownsPlain_ = false;
};

// Publishes on the session bus with a control backend (may be nullptr); on failure returns
// nullptr and sets *error. The program runs on without automation then.
std::unique_ptr<AutomationService> Publish(Table& table, Router& router, IControlBackend* control,
                                           QString* error);

}  // namespace tabrillo::automation
