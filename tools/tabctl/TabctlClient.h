#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>

namespace tabctl {

// What went wrong, in words for the user; exit code 1.
struct Failure {
    QString message;
};

// One running program reached through its bus name. Every call blocks; errors become Failure.
class Client {
  public:
    Client(QDBusConnection bus, QString service);

    QVariant Call(const QString& interface, const QString& member, const QVariantList& args = {});
    QVariant Property(const QString& interface, const QString& name);
    int AppInt(const QString& member, const QVariantList& args = {});
    // The card's name; nullopt when the program has no card with that id. "" for a face-down
    // card whose face that program does not show.
    std::optional<QString> CardName(int cid);
    bool CardFaceDown(int cid);
    // The table as a JSON object (players, turn, mode, locations with card ids and names).
    QJsonObject Table();

    const QString& service() const { return service_; }

  private:
    QDBusMessage Send(const QDBusMessage& call);
    // One read of the card view pointed at cid; nullopt when there is no such card.
    std::optional<QVariant> CardRead(int cid, const QString& member);

    QDBusConnection bus_;
    QString service_;
    QString cardView_;  // created on first use
    int viewCid_ = 0;   // what the view points at
    std::map<int, QString> names_;
};

// The running programs: own bus name, process id and whether it holds the plain name.
struct ProgramEntry {
    QString name;
    uint pid = 0;
    bool isDefault = false;
};
QList<ProgramEntry> ListPrograms(QDBusConnection bus);

// The table as text, one line per player and location, cards indented below.
QString TableText(const QJsonObject& table);

// One card of Table(): "17 Forest", "6 (face down)", "13 Goblin (token 1/1) [2 charge]".
QString CardText(const QJsonObject& card);

// "Player 1 hand", "playing field", ...
QString LocationLabel(int lid);

}  // namespace tabctl
