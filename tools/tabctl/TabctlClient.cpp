#include "TabctlClient.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "automation/BusNames.h"

namespace tabctl {

using namespace tabrillo::automation;

namespace {

QVariant N(int v) {
    return QVariant::fromValue(static_cast<qint16>(v));
}

QString Interface(const char* name) {
    return QLatin1String(name);
}

}  // namespace

Client::Client(QDBusConnection bus, QString service) : bus_(bus), service_(std::move(service)) {}

QDBusMessage Client::Send(const QDBusMessage& call) {
    const QDBusMessage reply = bus_.call(call, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw Failure{reply.errorMessage()};
    return reply;
}

QVariant Client::Call(const QString& interface, const QString& member, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, QLatin1String(kApplicationPath),
                                                       interface, member);
    call.setArguments(args);
    return Send(call).arguments().value(0);
}

QVariant Client::Property(const QString& interface, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        service_, QLatin1String(kApplicationPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call.setArguments({interface, name});
    return Send(call).arguments().value(0).value<QDBusVariant>().variant();
}

int Client::AppInt(const QString& member, const QVariantList& args) {
    return Call(Interface(kApplicationInterface), member, args).toInt();
}

std::optional<QString> Client::CardName(int cid) {
    if (const auto it = names_.find(cid); it != names_.end())
        return it->second;
    if (cardView_.isEmpty()) {
        cardView_ = Call(Interface(kApplicationInterface), QStringLiteral("CreateCardView"))
                        .value<QDBusObjectPath>()
                        .path();
    }
    QDBusMessage set = QDBusMessage::createMethodCall(
        service_, cardView_, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Set"));
    set.setArguments({Interface(kCardViewInterface), QStringLiteral("Cid"),
                      QVariant::fromValue(QDBusVariant(N(cid)))});
    Send(set);
    const QDBusMessage get = QDBusMessage::createMethodCall(
        service_, cardView_, Interface(kCardViewInterface), QStringLiteral("Name"));
    const QDBusMessage reply = bus_.call(get, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (reply.errorName() == QLatin1String(kErrorNoSuchCard))
            return std::nullopt;
        throw Failure{reply.errorMessage()};
    }
    const QString name = reply.arguments().value(0).toString();
    names_.emplace(cid, name);
    return name;
}

QJsonObject Client::Table() {
    const QString control = Interface(kControlInterface);
    QJsonObject table;
    table[QStringLiteral("program")] = service_;
    table[QStringLiteral("localPid")] = AppInt(QStringLiteral("LocalPID"));
    table[QStringLiteral("remotePid")] = AppInt(QStringLiteral("RemotePID"));
    table[QStringLiteral("turn")] = Property(control, QStringLiteral("TurnNumber")).toInt();
    table[QStringLiteral("gameMode")] = Property(control, QStringLiteral("GameMode")).toInt();

    QJsonArray players;
    for (int pid = 1; pid <= 2; ++pid) {
        players.append(QJsonObject{
            {QStringLiteral("pid"), pid},
            {QStringLiteral("name"),
             Call(Interface(kApplicationInterface), QStringLiteral("PlayerNames"), {N(pid)})
                 .toString()},
            {QStringLiteral("life"), AppInt(QStringLiteral("PlayerLife"), {N(pid)})}});
    }
    table[QStringLiteral("players")] = players;

    auto cardEntry = [this](int cid) {
        return QJsonObject{{QStringLiteral("cid"), cid},
                           {QStringLiteral("name"), CardName(cid).value_or(QString())}};
    };
    // The playing field is not listed by the Application interface; the dump has it.
    QJsonArray field;
    const QJsonDocument dump =
        QJsonDocument::fromJson(Call(control, QStringLiteral("Dump")).toString().toUtf8());
    for (const QJsonValue card : dump.object().value(QStringLiteral("cards")).toArray()) {
        if (card.toObject().value(QStringLiteral("location")).toInt(-1) == 0) {
            field.append(cardEntry(card.toObject().value(QStringLiteral("cid")).toInt()));
        }
    }
    QJsonArray locations;
    locations.append(QJsonObject{{QStringLiteral("lid"), 0},
                                 {QStringLiteral("name"), LocationLabel(0)},
                                 {QStringLiteral("cards"), field}});
    for (int lid = 1; lid <= 6; ++lid) {
        QJsonArray cards;
        const int count = AppInt(QStringLiteral("LocCardsCount"), {N(lid)});
        for (int ndx = 1; ndx <= count; ++ndx) {
            cards.append(cardEntry(AppInt(QStringLiteral("LocCardsCID"), {N(lid), N(ndx)})));
        }
        locations.append(QJsonObject{{QStringLiteral("lid"), lid},
                                     {QStringLiteral("name"), LocationLabel(lid)},
                                     {QStringLiteral("cards"), cards}});
    }
    table[QStringLiteral("locations")] = locations;
    return table;
}

QString LocationLabel(int lid) {
    static const char* const kKinds[] = {"graveyard", "hand", "deck"};
    if (lid == 0)
        return QStringLiteral("playing field");
    const int player = lid <= 3 ? 1 : 2;
    return QStringLiteral("player %1 %2").arg(player).arg(QLatin1String(kKinds[(lid - 1) % 3]));
}

QString TableText(const QJsonObject& table) {
    QString out;
    const int mode = table.value(QStringLiteral("gameMode")).toInt();
    const int turn = table.value(QStringLiteral("turn")).toInt();
    static const char* const kModes[] = {"no game set up", "game over a connection", "solitaire"};
    out += QStringLiteral("Game: %1\n")
               .arg(QLatin1String(mode >= 0 && mode <= 2 ? kModes[mode] : "?"));
    out += turn < 0 ? QStringLiteral("Turn: none\n") : QStringLiteral("Turn: %1\n").arg(turn);
    const int local = table.value(QStringLiteral("localPid")).toInt();
    for (const QJsonValue p : table.value(QStringLiteral("players")).toArray()) {
        const QJsonObject player = p.toObject();
        const int pid = player.value(QStringLiteral("pid")).toInt();
        const QString name = player.value(QStringLiteral("name")).toString();
        if (name.isEmpty()) {
            out += QStringLiteral("Player %1: none\n").arg(pid);
            continue;
        }
        out += QStringLiteral("Player %1: %2, life %3%4\n")
                   .arg(pid)
                   .arg(name)
                   .arg(player.value(QStringLiteral("life")).toInt())
                   .arg(pid == local ? QStringLiteral(" (local)") : QString());
    }
    for (const QJsonValue l : table.value(QStringLiteral("locations")).toArray()) {
        const QJsonObject location = l.toObject();
        const QJsonArray cards = location.value(QStringLiteral("cards")).toArray();
        out += QStringLiteral("%1 (%2): %3 card%4\n")
                   .arg(location.value(QStringLiteral("name")).toString())
                   .arg(location.value(QStringLiteral("lid")).toInt())
                   .arg(cards.size())
                   .arg(cards.size() == 1 ? QString() : QStringLiteral("s"));
        for (const QJsonValue c : cards) {
            out += QStringLiteral("  %1 %2\n")
                       .arg(c.toObject().value(QStringLiteral("cid")).toInt())
                       .arg(c.toObject().value(QStringLiteral("name")).toString());
        }
    }
    return out;
}

QList<ProgramEntry> ListPrograms(QDBusConnection bus) {
    QDBusConnectionInterface* daemon = bus.interface();
    const QDBusReply<QStringList> names = daemon->registeredServiceNames();
    if (!names.isValid())
        throw Failure{names.error().message()};
    const QString plain = QLatin1String(kServiceName);
    const QString plainOwner = daemon->serviceOwner(plain).value();
    QList<ProgramEntry> programs;
    for (const QString& name : names.value()) {
        if (!name.startsWith(QLatin1String(kServicePrefix)))
            continue;
        ProgramEntry entry;
        entry.name = name;
        entry.pid = daemon->servicePid(name).value();
        entry.isDefault = !plainOwner.isEmpty() && daemon->serviceOwner(name).value() == plainOwner;
        programs.append(entry);
    }
    std::sort(programs.begin(), programs.end(),
              [](const ProgramEntry& a, const ProgramEntry& b) { return a.name < b.name; });
    return programs;
}

}  // namespace tabctl
