#pragma once

#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tabrillo::testing {

// Polls cond; the bound is a safety net for a hung program, not a measured time.
bool Until(const std::function<bool()>& cond, int seconds = 20);

// "Name: value" lines of tabctl state (a value of several lines with its indented rest), and
// the indented lines under WhereToCall: and Code:.
struct State {
    QMap<QString, QString> values;
    QStringList whereToCall;
    QStringList code;
    QString operator[](const QString& name) const { return values.value(name); }
};

// Whole programs in network namespaces, reached through tabctl on a session bus of their own,
// whose socket is a path (network namespaces do not separate those).
class Programs {
  public:
    // folder: where the bus, each program's home and the keyring live.
    explicit Programs(QString folder);
    ~Programs();
    bool StartBus();
    // A keyring on the bus, unlocked, holding the relay's password as the program finds it.
    bool StartKeyring(const QString& server, const QString& user, const QString& password);

    // The environment of one program: its own config and runtime folders; settings are
    // written into its tabrillo.conf.
    QProcessEnvironment Env(const QString& who, bool mapping,
                            const QMap<QString, QString>& settings = {});
    // tabctl, reaching program p by its process id; its output, nullopt when it failed.
    std::optional<QString> Tabctl(QProcess* p, const QStringList& args, QString* error = nullptr);
    void ExpectOk(QProcess* p, const QStringList& args);
    State StateOf(QProcess* p);
    // tabctl's table without what differs by side: the program and who is local.
    QJsonObject SharedTable(QProcess* p);
    bool Connected(QProcess* p);
    // Both programs' head-to-head setup, until each has its table.
    void HeadToHead(QProcess* a, QProcess* b, const QString& decks);

    const QString& BusAddress() const { return busAddress_; }

  private:
    QString folder_;
    QString busAddress_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> keyring_;
};

}  // namespace tabrillo::testing
