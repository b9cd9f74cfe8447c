/*
 * Speaks to one running program over D-Bus and turns its answers into JSON and then into text.
 * Method calls and property reads go through Send, which blocks and throws Failure on an error
 * reply, while card reads go through a card view object that the program creates on first use.
 * Table joins the results of many single calls with the program's JSON dump; TableText and
 * CardText then work on that JSON alone and never touch the bus. The client remembers the view's
 * path, the card it points at and the names already read, so a name once read is not asked for
 * again. ListPrograms needs no client and asks only the bus daemon.
 */
#include "TabctlClient.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "automation/BusNames.h"
#include "core/table/Types.h"

namespace tabctl {

using namespace tabrillo::automation;

namespace {

// D-Bus arguments are typed: a qint16 goes out as a 16-bit integer, where a plain int would go out
// as a 32-bit one and give the call another signature. The cast checks nothing, so the value must
// already lie in -32768..32767.
QVariant N(int v) {
    return QVariant::fromValue(static_cast<qint16>(v));
}

QString Interface(const char* name) {
    return QLatin1String(name);
}

}  // namespace

// Nothing is sent here; whether the service answers shows at the first call. Copies of a
// QDBusConnection share one connection, so taking it by value opens no second one.
Client::Client(QDBusConnection bus, QString service) : bus_(bus), service_(std::move(service)) {}

// Blocks for at most 10 seconds (10000 ms).
QDBusMessage Client::Send(const QDBusMessage& call) {
    const QDBusMessage reply = bus_.call(call, QDBus::Block, 10000);
    // Qt also hands back a timeout or an absent service as an error message, so this one test
    // covers those as well as errors the program itself returns.
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw Failure{reply.errorMessage()};
    return reply;
}

QVariant Client::Call(const QString& interface, const QString& member, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, QLatin1String(kApplicationPath),
                                                       interface, member);
    call.setArguments(args);
    // Only the first return value is kept. A method that returns nothing gives an invalid QVariant
    // instead of an out-of-range access, so commands without a result can use the same path.
    return Send(call).arguments().value(0);
}

QVariant Client::Property(const QString& interface, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        service_, QLatin1String(kApplicationPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call.setArguments({interface, name});
    // Get returns its value boxed in a D-Bus variant. Without the unboxing the caller would hold a
    // QDBusVariant, on which toInt and toString find nothing.
    return Send(call).arguments().value(0).value<QDBusVariant>().variant();
}

// A reply that does not convert to a number reads as 0, just like a real 0; only an error reply
// throws.
int Client::AppInt(const QString& member, const QVariantList& args) {
    return Call(Interface(kApplicationInterface), member, args).toInt();
}

// The view is stateful: it must exist, then be pointed at the card, and only then be read, so the
// order of the three steps is fixed.
std::optional<QVariant> Client::CardRead(int cid, const QString& member) {
    if (cardView_.isEmpty()) {
        cardView_ = Call(Interface(kApplicationInterface), QStringLiteral("CreateCardView"))
                        .value<QDBusObjectPath>()
                        .path();
    }
    // Two reads of one card in a row, such as its name and then its face-down flag, need only one
    // Set.
    if (viewCid_ != cid) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            service_, cardView_, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
        set.setArguments({Interface(kCardViewInterface), QStringLiteral("Cid"),
                          QVariant::fromValue(QDBusVariant(N(cid)))});
        Send(set);
        // Recorded only after Send has returned. If the Set throws, the old id stays, and the next
        // read of the card sends the Set again.
        viewCid_ = cid;
    }
    const QDBusMessage get =
        QDBusMessage::createMethodCall(service_, cardView_, Interface(kCardViewInterface), member);
    // Goes round Send on purpose: Send keeps only the error's text, and the error's name is needed
    // here to tell a missing card from a real failure.
    const QDBusMessage reply = bus_.call(get, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (reply.errorName() == QLatin1String(kErrorNoSuchCard))
            return std::nullopt;
        throw Failure{reply.errorMessage()};
    }
    return reply.arguments().value(0);
}

// Names are cached per card, the empty ones too. A missing card is not cached, so asking for it
// again goes to the bus again.
std::optional<QString> Client::CardName(int cid) {
    if (const auto it = names_.find(cid); it != names_.end())
        return it->second;
    const std::optional<QVariant> name = CardRead(cid, QStringLiteral("Name"));
    if (!name)
        return std::nullopt;
    names_.emplace(cid, name->toString());
    return name->toString();
}

// A card that does not exist counts as not face down; a caller that must tell the two apart asks
// CardName first.
bool Client::CardFaceDown(int cid) {
    return CardRead(cid, QStringLiteral("FaceDown")).value_or(QVariant(false)).toBool();
}

// A Failure from any of the calls leaves at once, so the caller gets the whole table or none.
QJsonObject Client::Table() {
    const QString control = Interface(kControlInterface);
    QJsonObject table;
    table[QStringLiteral("program")] = service_;
    table[QStringLiteral("localPid")] = AppInt(QStringLiteral("LocalPID"));
    table[QStringLiteral("remotePid")] = AppInt(QStringLiteral("RemotePID"));
    table[QStringLiteral("turn")] = Property(control, QStringLiteral("TurnNumber")).toInt();
    table[QStringLiteral("gameMode")] = Property(control, QStringLiteral("GameMode")).toInt();

    // The dump has what the Application interface does not list: the playing field, and the
    // counters, token data and face-down flags. Names come from the card views, which name a
    // face-down card only on its controller's table.
    const QJsonDocument dump =
        QJsonDocument::fromJson(Call(control, QStringLiteral("Dump")).toString().toUtf8());
    // A dump that does not parse gives an empty object and thus two empty arrays: the playing
    // field is then empty, while players and the other locations still come from their own calls.
    const QJsonArray dumpCards = dump.object().value(QStringLiteral("cards")).toArray();
    const QJsonArray dumpPlayers = dump.object().value(QStringLiteral("players")).toArray();

    QJsonArray players;
    // Player ids count from 1 and the dump's array from 0, so player 2 is element 1. An element
    // past the end reads as undefined and simply adds no counters.
    for (int pid = 1; pid <= 2; ++pid) {
        QJsonObject player{
            {QStringLiteral("pid"), pid},
            {QStringLiteral("name"),
             Call(Interface(kApplicationInterface), QStringLiteral("PlayerNames"), {N(pid)})
                 .toString()},
            {QStringLiteral("life"), AppInt(QStringLiteral("PlayerLife"), {N(pid)})}};
        const QJsonValue counters =
            dumpPlayers.at(pid - 1).toObject().value(QStringLiteral("counters"));
        // A player without a name is an empty seat, which TableText prints as "none", so counters
        // are left off.
        if (counters.isObject() && !player.value(QStringLiteral("name")).toString().isEmpty())
            player[QStringLiteral("counters")] = counters;
        players.append(player);
    }
    table[QStringLiteral("players")] = players;

    auto cardEntry = [this, &dumpCards](int cid) {
        QJsonObject entry{{QStringLiteral("cid"), cid},
                          {QStringLiteral("name"), CardName(cid).value_or(QString())}};
        // The dump is expected to hold card 5 at index 4, which saves a search for each card. The
        // id is compared below before the element is used; on a mismatch the entry keeps just its
        // id and name.
        const QJsonObject known = dumpCards.at(cid - 1).toObject();
        if (known.value(QStringLiteral("cid")).toInt() == cid) {
            for (const char* key : {"faceDown", "token", "counters", "attachedTo", "noUntap", "note"}) {
                const QJsonValue v = known.value(QLatin1String(key));
                // Keys the dump lacks stay absent from the entry, and CardText reads an absent key
                // as "nothing to tell".
                if (!v.isUndefined())
                    entry[QLatin1String(key)] = v;
            }
        }
        return entry;
    };
    QJsonArray field;
    for (const QJsonValue card : dumpCards) {
        // The default of -1 matters: toInt() alone would give 0 for a card without a location and
        // so put it on the playing field.
        if (card.toObject().value(QStringLiteral("location")).toInt(-1) == 0) {
            field.append(cardEntry(card.toObject().value(QStringLiteral("cid")).toInt()));
        }
    }
    QJsonArray locations;
    locations.append(QJsonObject{{QStringLiteral("lid"), 0},
                                 {QStringLiteral("name"), LocationLabel(0)},
                                 {QStringLiteral("cards"), field}});
    // Starts at 1 because location 0, the playing field, was filled from the dump above. Empty
    // locations are added too; leaving some out is up to TableText.
    for (int lid = 1; lid < tabrillo::kLocationCount; ++lid) {
        QJsonArray cards;
        const int count = AppInt(QStringLiteral("LocCardsCount"), {N(lid)});
        // Positions within a location count from 1 up to and including the count.
        for (int ndx = 1; ndx <= count; ++ndx) {
            cards.append(cardEntry(AppInt(QStringLiteral("LocCardsCID"), {N(lid), N(ndx)})));
        }
        locations.append(QJsonObject{{QStringLiteral("lid"), lid},
                                     {QStringLiteral("name"), LocationLabel(lid)},
                                     {QStringLiteral("cards"), cards}});
    }
    table[QStringLiteral("locations")] = locations;
    // The turn phase and the arrows, as the dump has them, when there are any.
    for (const char* key : {"phase", "arrows"}) {
        const QJsonValue v = dump.object().value(QLatin1String(key));
        if (!v.isUndefined())
            table[QLatin1String(key)] = v;
    }
    return table;
}

// Ids 1-3 are player 1's graveyard, hand and deck, and 4-6 are player 2's. From 7 on, odd ids
// belong to player 1 and even ones to player 2: 7 and 8 are the exiles, 9 and 10 the face-down
// exiles. Callers pass 0 or more.
QString LocationLabel(int lid) {
    static const char* const kKinds[] = {"graveyard", "hand", "deck"};
    if (lid == 0)
        return QStringLiteral("playing field");
    if (lid >= 7)
        return QStringLiteral("player %1 %2")
            .arg(lid % 2 == 1 ? 1 : 2)
            .arg(lid >= 9 ? QStringLiteral("face-down exile") : QStringLiteral("exile"));
    const int player = lid <= 3 ? 1 : 2;
    // For lid 5 the player is 2 and (5 - 1) % 3 = 1 picks "hand".
    return QStringLiteral("player %1 %2").arg(player).arg(QLatin1String(kKinds[(lid - 1) % 3]));
}

namespace {

// ", 3 poison, 1 energy" in the order the program lists them.
QString CountersText(const QJsonObject& counters) {
    QString out;
    // Each counter brings its own leading comma, so the text can follow a life total directly and
    // is empty when there are none.
    for (auto it = counters.begin(); it != counters.end(); ++it)
        out += QStringLiteral(", %1 %2").arg(it.value().toInt()).arg(it.key());
    return out;
}

}  // namespace

// Parts appear only when they have something to tell, so a plain card is just its id and name. The
// note comes last because it is free text.
QString CardText(const QJsonObject& card) {
    QString out = QString::number(card.value(QStringLiteral("cid")).toInt());
    const QString name = card.value(QStringLiteral("name")).toString();
    if (!name.isEmpty())
        out += QLatin1Char(' ') + name;
    if (card.value(QStringLiteral("faceDown")).toBool())
        out += QStringLiteral(" (face down)");
    const QJsonValue token = card.value(QStringLiteral("token"));
    if (token.isObject()) {
        const QJsonObject t = token.toObject();
        const QString power = t.value(QStringLiteral("power")).toString();
        const QString toughness = t.value(QStringLiteral("toughness")).toString();
        // One missing half still prints as a pair: power "2" without toughness gives "(token 2/)".
        // The two-argument arg() fills both places in one pass, so a percent sign in the power
        // text is not taken for a place.
        out += power.isEmpty() && toughness.isEmpty()
                   ? QStringLiteral(" (token)")
                   : QStringLiteral(" (token %1/%2)").arg(power, toughness);
    }
    // CountersText gives ", 2 charge"; mid(2) drops the leading comma and space to leave "[2
    // charge]".
    const QString counters = CountersText(card.value(QStringLiteral("counters")).toObject());
    if (!counters.isEmpty())
        out += QStringLiteral(" [") + counters.mid(2) + QLatin1Char(']');
    // An absent key reads as 0, which stands for "attached to nothing".
    const int host = card.value(QStringLiteral("attachedTo")).toInt();
    if (host != 0)
        out += QStringLiteral(" (attached to %1)").arg(host);
    if (card.value(QStringLiteral("noUntap")).toBool())
        out += QStringLiteral(" (doesn't untap)");
    const QString note = card.value(QStringLiteral("note")).toString();
    if (!note.isEmpty())
        out += QStringLiteral(" note: ") + note;
    return out;
}

QString TableText(const QJsonObject& table) {
    QString out;
    const int mode = table.value(QStringLiteral("gameMode")).toInt();
    const int turn = table.value(QStringLiteral("turn")).toInt();
    static const char* const kModes[] = {"no game set up", "game over a connection", "solitaire"};
    // The range test comes before the index, so a mode outside 0-2 prints "?" instead of reading
    // past the array.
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
        // The counters bring their own comma, so a full line ends like "life 20, 3 poison
        // (local)".
        out += QStringLiteral("Player %1: %2, life %3%4%5\n")
                   .arg(pid)
                   .arg(name)
                   .arg(player.value(QStringLiteral("life")).toInt())
                   .arg(CountersText(player.value(QStringLiteral("counters")).toObject()))
                   .arg(pid == local ? QStringLiteral(" (local)") : QString());
    }
    // Table copies the phase only when the dump has one; without it the line is left out, which
    // differs from phase 0, printed as "none".
    const QJsonValue phase = table.value(QStringLiteral("phase"));
    if (!phase.isUndefined()) {
        static const char* const kPhases[] = {"none", "untap",  "upkeep",      "draw",
                                              "main", "combat", "second main", "end"};
        const int n = phase.toInt();
        out += QStringLiteral("Phase: %1\n").arg(QLatin1String(n >= 0 && n <= 7 ? kPhases[n] : "?"));
    }
    for (const QJsonValue a : table.value(QStringLiteral("arrows")).toArray()) {
        const QJsonObject arrow = a.toObject();
        // An arrow without "to" points at a player: by 1, from 12 and toPlayer 2 give "Arrow of
        // player 1: card 12 to player 2".
        const QJsonValue to = arrow.value(QStringLiteral("to"));
        out += QStringLiteral("Arrow of player %1: card %2 to %3\n")
                   .arg(arrow.value(QStringLiteral("by")).toInt())
                   .arg(arrow.value(QStringLiteral("from")).toInt())
                   .arg(to.isUndefined()
                            ? QStringLiteral("player %1").arg(arrow.value(QStringLiteral("toPlayer")).toInt())
                            : QStringLiteral("card %1").arg(to.toInt()));
    }
    for (const QJsonValue l : table.value(QStringLiteral("locations")).toArray()) {
        const QJsonObject location = l.toObject();
        const QJsonArray cards = location.value(QStringLiteral("cards")).toArray();
        // The exiles are told once a card lies in one, so a plain game reads as before.
        if (location.value(QStringLiteral("lid")).toInt() >= tabrillo::kBaseLocationCount && cards.isEmpty())
            continue;
        // Only a count of exactly 1 drops the "s", so an empty location reads "0 cards".
        out += QStringLiteral("%1 (%2): %3 card%4\n")
                   .arg(location.value(QStringLiteral("name")).toString())
                   .arg(location.value(QStringLiteral("lid")).toInt())
                   .arg(cards.size())
                   .arg(cards.size() == 1 ? QString() : QStringLiteral("s"));
        for (const QJsonValue c : cards)
            out += QStringLiteral("  %1\n").arg(CardText(c.toObject()));
    }
    return out;
}

QList<ProgramEntry> ListPrograms(QDBusConnection bus) {
    QDBusConnectionInterface* daemon = bus.interface();
    const QDBusReply<QStringList> names = daemon->registeredServiceNames();
    if (!names.isValid())
        throw Failure{names.error().message()};
    const QString plain = QLatin1String(kServiceName);
    // The owner is the unique connection name behind a bus name. It is empty when no program holds
    // the plain name.
    const QString plainOwner = daemon->serviceOwner(plain).value();
    QList<ProgramEntry> programs;
    for (const QString& name : names.value()) {
        if (!name.startsWith(QLatin1String(kServicePrefix)))
            continue;
        ProgramEntry entry;
        entry.name = name;
        // A program that quits after the names were listed makes this reply fail; value() then
        // gives 0 and the entry stays in the list.
        entry.pid = daemon->servicePid(name).value();
        // Two bus names held by one connection have the same owner, which is how the default
        // program is found. The empty test keeps a program that has just quit, whose owner is
        // empty too, from matching when nobody holds the plain name.
        entry.isDefault = !plainOwner.isEmpty() && daemon->serviceOwner(name).value() == plainOwner;
        programs.append(entry);
    }
    // Sorted as text, not by process id: a name ending in p1000 comes before one ending in p200.
    std::sort(programs.begin(), programs.end(),
              [](const ProgramEntry& a, const ProgramEntry& b) { return a.name < b.name; });
    return programs;
}

}  // namespace tabctl
