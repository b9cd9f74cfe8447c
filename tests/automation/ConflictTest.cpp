// Two whole programs make conflicting lines at the same moment, round after round: over an
// internet path that delays each direction by 0 to 300 ms, and over a modem line that loses and
// spoils bytes. Both tables end alike and both game records hold the same lines in the same
// order; with "sync" off in one program the tables can drift, and nothing of it goes on the wire.
//
// The rounds are many in a full run and few by default, set by TABRILLO_E2E_TCP_ROUNDS (16),
// TABRILLO_E2E_MODEM_ROUNDS (8) and TABRILLO_E2E_PLAIN_ROUNDS (8).
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <iostream>
#include <map>
#include <optional>

#include "TwoPrograms.h"

namespace tabrillo::automation::test {
namespace {

int RoundsFrom(const char* variable, int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariable(variable).toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

int Lid(int pid, int kind) {
    return 3 * pid - kind + 1;  // kind: 1 deck, 2 hand, 3 graveyard
}

// The table as a program's Dump shows it.
class View {
  public:
    explicit View(const QString& dump) : root_(QJsonDocument::fromJson(dump.toUtf8()).object()) {}
    // Card ids of a hand, deck or graveyard, the top (the last drawn) last.
    QList<int> Location(int lid) const {
        QList<int> cids;
        for (const QJsonValue& v : root_[QStringLiteral("locations")].toArray()[lid].toArray())
            cids << v.toInt();
        return cids;
    }
    // The cards on the field, by id.
    QList<int> Field() const {
        QList<int> cids;
        for (const QJsonValue& v : root_[QStringLiteral("cards")].toArray()) {
            if (v[QStringLiteral("location")].toInt() == 0)
                cids << v[QStringLiteral("cid")].toInt();
        }
        return cids;
    }
    QJsonObject Card(int cid) const {
        for (const QJsonValue& v : root_[QStringLiteral("cards")].toArray()) {
            if (v[QStringLiteral("cid")].toInt() == cid)
                return v.toObject();
        }
        return {};
    }

  private:
    QJsonObject root_;
};

struct Seat {
    int pid = 0;
    int remote = 0;
};

QString Line(const char* format, std::initializer_list<int> numbers) {
    QString s = QLatin1String(format);
    for (int n : numbers) s = s.arg(n);
    return s;
}

QStringList Tail(const QStringList& log) {
    return log.mid(std::max<qsizetype>(0, log.size() - 6));
}

// Where two dumps part, with a little of each around it.
std::string FirstDifference(const QString& one, const QString& two) {
    qsizetype at = 0;
    while (at < one.size() && at < two.size() && one[at] == two[at]) ++at;
    if (at == one.size() && at == two.size())
        return "equal tables";
    const qsizetype from = std::max<qsizetype>(0, at - 120);
    return "tables differ at " + std::to_string(at) + ":\nAnn: ..." +
           one.mid(from, 240).toStdString() + "\nBob: ..." + two.mid(from, 240).toStdString();
}

// A card of the seat's own on the field, face up; set-up lines put one there when none is.
int FieldCard(const Seat& s, const View& v, QStringList* setUp) {
    for (int cid : v.Field()) {
        const QJsonObject c = v.Card(cid);
        if (c[QStringLiteral("controller")].toInt() == s.pid &&
            !c[QStringLiteral("faceDown")].toBool())
            return cid;
    }
    int cid = 0;
    for (int kind : {2, 1, 3}) {
        const QList<int> cards = v.Location(Lid(s.pid, kind));
        if (cid == 0 && !cards.isEmpty())
            cid = cards.last();
    }
    *setUp << Line("movecard %1 0 %2 %3", {cid, 50 + cid, 60 + cid % 7});
    return cid;
}

int HandCard(const Seat& s, const View& v, QStringList* setUp) {
    const QList<int> hand = v.Location(Lid(s.pid, 2));
    if (!hand.isEmpty())
        return hand.last();
    *setUp << Line("drawcard %1", {s.pid});
    return v.Location(Lid(s.pid, 1)).last();
}

// Game > Undo, reached as a user does with the keyboard: Alt+G opens the menu, O is Und&o (keys
// the window takes without a window manager to give it the focus).
const QString kUndo = QStringLiteral("undo");
const QStringList kUndoKeys = {QStringLiteral("alt+g"), QStringLiteral("o")};

// A pair of lines that touch the same card or deck, and what the actor does first to set it up.
struct Conflict {
    const char* name;
    std::function<QStringList(const Seat&, const View&)> prepare;
    // The actor's line, then the other program's, from the table once the set-up settled.
    std::function<std::pair<QString, QString>(const Seat&, const View&)> fire;
};

QStringList FieldCardSetUp(const Seat& s, const View& v) {
    QStringList setUp;
    FieldCard(s, v, &setUp);
    return setUp;
}

int SettledFieldCard(const Seat& s, const View& v) {
    QStringList none;
    return FieldCard(s, v, &none);
}

const std::vector<Conflict>& Conflicts() {
    static const std::vector<Conflict> kConflicts = {
        {"movecard against movecard of the same card", FieldCardSetUp,
         [](const Seat& s, const View& v) {
             const int cid = SettledFieldCard(s, v);
             return std::pair{Line("movecard %1 0 300 200", {cid}),
                              Line("movecard %1 %2 -1 -1", {cid, Lid(s.pid, 3)})};
         }},
        {"tapcard against untapcard", FieldCardSetUp,
         [](const Seat& s, const View& v) {
             const int cid = SettledFieldCard(s, v);
             return std::pair{Line("tapcard %1", {cid}), Line("untapcard %1", {cid})};
         }},
        {"setcardcontroller against movecard", FieldCardSetUp,
         [](const Seat& s, const View& v) {
             const int cid = SettledFieldCard(s, v);
             return std::pair{Line("setcardcontroller %1 %2", {cid, s.remote}),
                              Line("movecard %1 0 120 300", {cid})};
         }},
        {"playfacedown against movecard",
         [](const Seat& s, const View& v) {
             QStringList setUp;
             HandCard(s, v, &setUp);
             return setUp;
         },
         [](const Seat& s, const View& v) {
             QStringList none;
             const int cid = HandCard(s, v, &none);
             return std::pair{Line("playfacedown %1 200 40", {cid}),
                              Line("movecard %1 %2 -1 -1", {cid, Lid(s.pid, 1)})};
         }},
        {"addcounter against a move to the graveyard", FieldCardSetUp,
         [](const Seat& s, const View& v) {
             const int cid = SettledFieldCard(s, v);
             return std::pair{Line("addcounter %1 \"+1/+1\" 2", {cid}),
                              Line("movecard %1 %2 -1 -1", {cid, Lid(s.pid, 3)})};
         }},
        {"drawcard against shuffledeck of the same deck",
         [](const Seat&, const View&) { return QStringList(); },
         [](const Seat& s, const View& v) {
             const int seed = static_cast<int>(v.Location(Lid(s.pid, 1)).size()) * 7919;
             return std::pair{Line("drawcard %1", {s.pid}),
                              Line("shuffledeck %1 %2", {s.pid, seed})};
         }},
        {"mulligan against drawcard", [](const Seat&, const View&) { return QStringList(); },
         [](const Seat& s, const View& v) {
             const int seed = static_cast<int>(v.Location(Lid(s.pid, 1)).size()) * 104729;
             return std::pair{Line("mulligan %1 %2", {s.pid, seed}), Line("drawcard %1", {s.pid})};
         }},
        {"an undo against the opponent's action on the same card",
         [](const Seat& s, const View& v) {
             QStringList setUp;
             const int cid = FieldCard(s, v, &setUp);
             // The action to take back: a move of the card on the field, to a new place.
             const int x = setUp.isEmpty() ? v.Card(cid)[QStringLiteral("x")].toInt() : 50 + cid;
             setUp << Line("movecard %1 0 %2 100", {cid, 400 + (x + 37) % 200});
             return setUp;
         },
         [](const Seat& s, const View& v) {
             return std::pair{kUndo, Line("tapcard %1", {SettledFieldCard(s, v)})};
         }},
    };
    return kConflicts;
}

// Ann and Bob on one virtual display, each with a data folder of their own.
class ConflictTest : public RelayedFixture {
  protected:
    // The programs end before their display does.
    void TearDown() override {
        a.reset();
        b.reset();
    }
    void StartBoth(const QStringList& envA, const QStringList& envB) {
        ASSERT_TRUE(display_.ok()) << "Xvfb could not be started";
        ASSERT_TRUE(recA_.ok() && recB_.ok());
        Start(display_.Env() + QStringList{recA_.Env()} + envA,
              display_.Env() + QStringList{recB_.Env()} + envB);
        if (HasFatalFailure())
            return;
        windowA_ = display_.TableWindow(a->pid());
        windowB_ = display_.TableWindow(b->pid());
        ASSERT_FALSE(windowA_.isEmpty() || windowB_.isEmpty());
    }
    void ConnectOverModem(PtyLine& line) {
        hold_ = [&line](bool held) { line.SetHeld(held); };
        ASSERT_EQ(a->Ctl("OpenModem", {N(1)}).type(), QDBusMessage::ReplyMessage);
        ASSERT_EQ(b->Ctl("OpenModem", {N(2)}).type(), QDBusMessage::ReplyMessage);
        ASSERT_EQ(a->Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
        ASSERT_EQ(b->Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
    }

    // A head-to-head game from both sides; its records found, its opening run on both tables.
    void NewGame() {
        StartGame();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Program::Until([&] { return !recA_.Newest().isEmpty(); }));
        ASSERT_TRUE(Program::Until([&] { return !recB_.Newest().isEmpty(); }));
        seatA_ = {a->App("LocalPID").toInt(), a->App("RemotePID").toInt()};
        logA_ = static_cast<int>(a->LogLines().size());
        logB_ = static_cast<int>(b->LogLines().size());
        seatB_ = {b->App("LocalPID").toInt(), b->App("RemotePID").toInt()};
        ++games_;
    }

    // One round; with ordered, a round whose tables or records do not agree fails the test.
    // Returns whether the two tables are equal after it.
    bool Round(int round, bool ordered) {
        const auto& all = Conflicts();
        const Conflict& c = all[static_cast<std::size_t>(round) % all.size()];
        // Either program makes the first line of the pair, so the leader and the follower both do.
        const bool annActs = (round / static_cast<int>(all.size())) % 2 == 0;
        Program& actor = annActs ? *a : *b;
        Program& other = annActs ? *b : *a;
        const Seat& seat = annActs ? seatA_ : seatB_;
        last_ = c.name;

        const QStringList setUp = c.prepare(seat, View(actor.Dump()));
        for (const QString& line : setUp) actor.Execute(line);
        if (!Settle(setUp, QString(), ordered) && ordered)
            return false;
        const auto [first, second] = c.fire(seat, View(actor.Dump()));
        // The same moment: both lines are made before either reaches the other program.
        hold_(true);
        const int logged = static_cast<int>(actor.LogLines().size());
        QProcess press;
        std::optional<QDBusPendingCall> one;
        if (first == kUndo)
            display_.Press(press, annActs ? windowA_ : windowB_, kUndoKeys);
        else
            one = actor.ExecuteAsync(first);
        QDBusPendingCall two = other.ExecuteAsync(second);
        for (QDBusPendingCall* call : {one ? &*one : nullptr, &two}) {
            if (call == nullptr)
                continue;
            call->waitForFinished();
            EXPECT_FALSE(call->isError()) << call->error().message().toStdString();
        }
        if (first == kUndo) {
            EXPECT_TRUE(press.waitForFinished(20000));
            EXPECT_EQ(press.exitCode(), 0) << press.readAllStandardError().toStdString();
            EXPECT_TRUE(Program::Until([&] {
                const QStringList log = actor.LogLines().mid(logged);
                return std::any_of(log.begin(), log.end(), [](const QString& l) {
                    return l.contains(QLatin1String(" takes back: "));
                });
            })) << "Game > Undo took nothing back; windows: "
                << display_.Titles().toStdString();
        }
        hold_(false);
        QStringList fired = {second};
        if (first != kUndo)
            fired << first;
        return Settle(
            fired,
            first == kUndo ? QStringLiteral("msg %1 takes back: ").arg(actor.player()) : QString(),
            ordered);
    }

    // Waits until both records hold lines (and a line starting with also, unless ""), each
    // after the round began. Ordered: the records must then be equal and so must the tables;
    // a failure is told. Unordered: whether the tables are equal.
    bool Settle(const QStringList& lines, const QString& also, bool ordered) {
        const auto holds = [&](const QStringList& record) {
            QStringList rest = record.mid(roundStart_);
            for (const QString& l : lines) {
                // Shared chance records a random line drawn: its words, then the draw's token.
                const QString drawn = l.section(QLatin1Char(' '), 0, 1) + QStringLiteral(" #");
                const bool random = QRegularExpression(QStringLiteral("^(shuffledeck|mulligan) "))
                                        .match(l)
                                        .hasMatch();
                qsizetype at = rest.indexOf(l);
                for (qsizetype i = 0; at < 0 && random && i < rest.size(); ++i) {
                    if (rest[i].startsWith(drawn))
                        at = i;
                }
                if (at < 0)
                    return false;
                rest.removeAt(at);
            }
            return also.isEmpty() || std::any_of(rest.begin(), rest.end(), [&](const QString& l) {
                       return l.startsWith(also);
                   });
        };
        bool equal = false;
        if (ordered) {
            equal = Program::Until([&] {
                const QStringList ra = recA_.Lines();
                return holds(ra) && ra == recB_.Lines() && a->Dump() == b->Dump();
            });
            const QStringList ra = recA_.Lines(), rb = recB_.Lines();
            EXPECT_TRUE(equal) << "game " << games_ << ", " << last_ << ": waiting for "
                               << lines.join(" | ").toStdString() << " " << also.toStdString()
                               << "\nAnn's record: "
                               << ra.mid(roundStart_).join(" | ").toStdString()
                               << "\nBob's record: "
                               << rb.mid(roundStart_).join(" | ").toStdString()
                               << "\nAnn's log: " << Tail(a->LogLines()).join(" | ").toStdString()
                               << "\nBob's log: " << Tail(b->LogLines()).join(" | ").toStdString()
                               << "\nWindows: " << display_.Titles().toStdString() << "\n"
                               << FirstDifference(a->Dump(), b->Dump());
            roundStart_ = static_cast<int>(ra.size());
            return equal;
        }
        // Without one order each record holds every line of both sides, each in the order its
        // table ran them.
        EXPECT_TRUE(Program::Until([&] {
            QStringList ra = recA_.Lines(), rb = recB_.Lines();
            if (!holds(ra) || ra.size() != rb.size())
                return false;
            ra.sort();
            rb.sort();
            return ra == rb;
        })) << last_;
        roundStart_ = static_cast<int>(recA_.Lines().size());
        return a->Dump() == b->Dump();
    }

    // The follower's notes in this game that its action came after the leader's or was
    // ignored; the leader, whose lines are never run again, has none.
    void TallyNotes() {
        const bool annLeads = seatA_.pid == 1;
        const QStringList follower = (annLeads ? b : a)->LogLines().mid(annLeads ? logB_ : logA_);
        const QStringList leader = (annLeads ? a : b)->LogLines().mid(annLeads ? logA_ : logB_);
        const QLatin1String note(" acted at the same moment and went first; ");
        for (const QString& l : follower) notes_ += l.contains(note);
        for (const QString& l : leader) EXPECT_FALSE(l.contains(note)) << l.toStdString();
    }

    void ExpectRecordsReplayToTheTables() {
        int status = -1;
        EXPECT_EQ(ReplayedRecordDump(recA_.current(), &status), a->Dump());
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReplayedRecordDump(recB_.current(), &status), b->Dump());
        EXPECT_EQ(status, 0);
    }

    // Rounds with one order on both sides, a fresh game now and then (decks run dry).
    void PlayOrderedRounds(int rounds) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < rounds; ++i) {
            if (i > 0 && i % 48 == 0) {
                TallyNotes();
                NewGame();
                roundStart_ = 0;
                ASSERT_FALSE(HasFatalFailure());
            }
            ASSERT_TRUE(Round(i, true)) << "round " << i;
        }
        ExpectRecordsReplayToTheTables();
        TallyNotes();
        RecordProperty("rounds", rounds);
        RecordProperty("follower_notes", notes_);
        RecordProperty("seconds", static_cast<int>(clock.elapsed() / 1000));
        std::cout << rounds << " rounds in " << games_ << " games, " << clock.elapsed() / 1000.0
                  << " s; the follower's log told " << notes_ << " of them\n";
    }

    XDisplay display_;
    RecordFolder recA_, recB_;
    QString windowA_, windowB_;
    // Holds what either program sends, or lets it go (the relay's or the modem line's).
    std::function<void(bool)> hold_;
    Seat seatA_, seatB_;
    int games_ = 0;
    int roundStart_ = 0;
    int logA_ = 0, logB_ = 0;  // where this game's log lines begin
    int notes_ = 0;
    std::string last_;
};

TEST_F(ConflictTest, OverASlowInternetPathBothTablesAndRecordsAgreeAfterEveryRound) {
    StartBoth({}, {});
    ConnectThroughRelay(300);
    hold_ = [this](bool held) { relay->SetHeld(held); };
    NewGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(a->Prop("Extensions").toString(), "resume checked actions sync codes chance");
    PlayOrderedRounds(RoundsFrom("TABRILLO_E2E_TCP_ROUNDS", 16));
    // The leader's counts went over the wire.
    const bool annLeads = a->App("LocalPID").toInt() == 1;
    EXPECT_NE(
        relay->Sent(annLeads ? PathRelay::kListener : PathRelay::kCaller).find("oppmsg ext seen "),
        std::string::npos);
}

TEST_F(ConflictTest, OverALossyModemLineBothTablesAndRecordsAgreeAfterEveryRound) {
    // Once the game is set up, every 25th chunk loses a byte, gains one, or is lost whole, in
    // turn: the link repeats the frame (each repeat waits 2 s, so the set-up goes unspoilt).
    std::atomic<bool> lossy{false};
    int chunks = 0;
    PtyLine line([&](int, const std::string& chunk) {
        if (!lossy || ++chunks % 25 != 0 || chunk.size() < 3)
            return chunk;
        std::string out = chunk;
        const std::size_t at = static_cast<std::size_t>(chunks) % (chunk.size() - 2);
        switch (chunks / 25 % 3) {
            case 0:
                out.erase(at, 1);
                break;
            case 1:
                out.insert(at, 1, 'x');
                break;
            default:
                out.clear();
        }
        return out;
    });
    ASSERT_TRUE(line.ok()) << "no pseudo-terminals";
    StartBoth({QStringLiteral("TABRILLO_COMM1=") + line.slave(0)},
              {QStringLiteral("TABRILLO_COMM2=") + line.slave(1)});
    ConnectOverModem(line);
    NewGame();
    ASSERT_FALSE(HasFatalFailure());
    const auto errors = [&] {
        return a->Prop("CommErrorCount").toInt() + b->Prop("CommErrorCount").toInt();
    };
    const int before = errors();
    lossy = true;
    PlayOrderedRounds(RoundsFrom("TABRILLO_E2E_MODEM_ROUNDS", 8));
    RecordProperty("comm_errors", errors() - before);
    EXPECT_GT(errors(), before) << "the line spoilt nothing: the test did not show the repeats";
}

// With "sync" off in Bob's program the rounds run as they always did: the tables can end
// different (counted, and a fresh game then), and none of the ordering, checking, keep-alive or
// secret messages goes over the wire either way.
TEST_F(ConflictTest, WithSyncOffInOneProgramTheRoundsRunAsBeforeAndNothingNewIsSent) {
    StartBoth({}, {QStringLiteral("TABRILLO_EXTENSIONS=-sync")});
    ConnectThroughRelay(300);
    hold_ = [this](bool held) { relay->SetHeld(held); };
    NewGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(a->Prop("Extensions").toString(), "resume checked actions codes");
    const int rounds = RoundsFrom("TABRILLO_E2E_PLAIN_ROUNDS", 8);
    int differ = 0;
    std::map<std::string, int> byPair;
    for (int i = 0; i < rounds; ++i) {
        if (!Round(i, false)) {
            ++differ;
            ++byPair[last_];
            NewGame();  // so every round starts from equal tables
            roundStart_ = 0;
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    RecordProperty("rounds_that_differ", differ);
    std::cout << differ << " of " << rounds << " rounds left the two tables different\n";
    for (const auto& [pair, n] : byPair) std::cout << "  " << n << " x " << pair << "\n";
    for (int from : {PathRelay::kCaller, PathRelay::kListener}) {
        const std::string wire = relay->Sent(from);
        for (const char* word : {"seen", "check", "ping", "secret", "challenge", "proof", "differ",
                                 "parts", "nogame"}) {
            EXPECT_EQ(wire.find(std::string("oppmsg ext ") + word), std::string::npos)
                << word << " from " << (from == PathRelay::kCaller ? "Bob" : "Ann");
        }
    }
    // The offers went out, and only Ann's names the extension.
    EXPECT_NE(relay->Sent(PathRelay::kListener).find(" actions sync codes chance\r\n"), std::string::npos);
    EXPECT_NE(relay->Sent(PathRelay::kCaller).find(" resume actions codes chance\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tabrillo::automation::test
