#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>

namespace tabrillo::automation::test {

// Gives this test process a bus of its own: a private dbus-daemon when one can be started (so
// parallel test programs never see each other's names), else the session bus in the
// environment. False with *why when neither exists; the caller skips loudly then.
bool EnsureTestBus(std::string* why);
// The address EnsureTestBus settled on (for child processes).
QString TestBusAddress();

// The QCoreApplication every QtDBus object needs; created once.
QCoreApplication& EnsureApp();

// Runs f on a worker thread while this (GUI) thread serves the bus, so a blocking call from f to
// an object of this process is answered. Returns f's result.
template <class F>
auto OnClientThread(F f) -> std::invoke_result_t<F> {
    using R = std::invoke_result_t<F>;
    QEventLoop loop;
    if constexpr (std::is_void_v<R>) {
        std::thread worker([&] {
            f();
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
    } else {
        R result{};
        std::thread worker([&] {
            result = f();
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
        return result;
    }
}

// A blocking method call on bus from the worker thread.
QDBusMessage CallOn(QDBusConnection bus, const QString& service, const QString& path,
                    const QString& interface, const QString& member, const QVariantList& args = {});

// Spins the event loop until done() holds or about 5 s passed (a safety net, not a timing).
bool SpinUntil(const std::function<bool()>& done);

}  // namespace tabrillo::automation::test
