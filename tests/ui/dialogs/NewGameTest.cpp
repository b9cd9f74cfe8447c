/*
 * Drives the New Game dialog through its own buttons and fields and checks the table, the status
 * line, the notices and the lines sent over the link. No second program runs: the other player is
 * a handful of protocol lines handed to the router, and what this side sends piles up in a
 * recording link. The dialog's boxes are swapped for callbacks that record their text, so a click
 * returns without anyone answering. Order matters: connect before opening if head to head is to be
 * preselected, fix the lot after opening but before OK, and let the event loop run before checking
 * deferred notices.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "core/table/Tokenizer.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/ImportTestSupport.h"

namespace tabrillo::testing {
namespace {

// Compared for exact equality, so the line break must stay a carriage return plus line feed.
const QString kQuestion =
    "A critical operation is in progress. Cancelling now may result in Tabrillo becoming "
    "unstable.\r\nAre you sure you wish to continue?";
const QString kCancelledCritically =
    "The new game was cancelled during a critical operation. Tabrillo may now be in an unstable "
    "state and should be restarted before continuing.";

// Members are destroyed in reverse order, so the dialog goes before the link, router and table
// declared above it. Keep that order, because the dialog is built on the router and the router on
// the table.
class NewGameTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    RecordingLink link{router};
    std::unique_ptr<dlgNewGame> dlg;
    std::vector<QString> messages, critical;
    std::vector<FileDialogRequest> fileDialogs;
    QString nextPath;
    // False stands for the user answering No to the critical question.
    bool criticalAnswer = false;
    QTemporaryDir dir;
    QString deckPath;

    // The deck holds 4 + 3 + 3 = 10 cards, enough for an opening hand of seven with three left
    // over, which the tests count on.
    void SetUp() override {
        deckPath = dir.filePath("ten.dec");
        WriteFile(deckPath, "// ten cards\r\n4 Forest\r\n3 Alpha Wolf\r\n3 Island\r\n");
        table.InitTable();
    }
    // The dialog is created here and not in SetUp, so that a test can first decide whether a
    // connection exists. The assertion at the end leaves this helper only; the calling test goes
    // on after a failure.
    void Open() {
        dlg = std::make_unique<dlgNewGame>(router);
        dlg->showMessage = [this](const QString& text) { messages.push_back(text); };
        dlg->showCritical = [this](const QString& text) { critical.push_back(text); };
        // Questions and notices share one list in the order they appear, so a test that answers a
        // question and then gets a notice must count both.
        dlg->askCritical = [this](const QString& question) {
            critical.push_back(question);
            return criticalAnswer;
        };
        // Returns whatever path the test put in nextPath; an empty one plays the user cancelling
        // the file dialog.
        dlg->fileDialog = [this](QWidget*, const FileDialogRequest& request) {
            fileDialogs.push_back(request);
            return nextPath;
        };
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
    void Connect() { router.SetConnection(kConnectInternet, &link); }
    // Chooses a file of that name and content with Load Deck....
    void LoadDeck(const QString& name, const QByteArray& content) {
        // The file is written before the click because the dialog reads the deck as soon as it has
        // the path. A list from another program opens the real report dialog, so a test must
        // either arm an answer for it or replace showImportReport first.
        nextPath = dir.filePath(name);
        WriteFile(nextPath, content);
        QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    }
    // Card names on the table, counted.
    std::map<std::string, int> TableCards() const {
        // Card numbers start at 1 and run up to and including CardCount().
        std::map<std::string, int> cards;
        for (int cid = 1; cid <= table.CardCount(); ++cid) ++cards[table.CardAt(cid).Name];
        return cards;
    }
    // Hands the line straight to the router, as if it had just arrived over the link.
    void Peer(const std::string& line) { router.HandleIncoming(line); }
    // Runs the deferred notices.
    void Settle() { QTest::qWait(20); }
    // Head to head up to the critical phase, this program drawing 1 and the peer 2.
    void UpToSettingUp() {
        // Plays the peer's half of the handshake one line at a time: greeting, lot, then deck. The
        // status is checked after each line, so a step that stops advancing is caught where it
        // happens.
        Connect();
        Open();
        // Fixes the lot, which would otherwise leave the player numbers open. It has to be set
        // after Open() has made the dialog and before OK starts the handshake.
        dlg->handshake().drawLot = [] { return 1; };
        dlg->txtPlayerName->setText("Ann");
        dlg->txtDeckFilename->setText(deckPath);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        EXPECT_EQ(dlg->lblStatus->text(), "Waiting for opponent...");
        EXPECT_FALSE(dlg->btnOK->isEnabled());
        Peer("oppmsg 4 iamhere");
        EXPECT_EQ(dlg->lblStatus->text(), "Handshaking...");
        Peer("oppmsg 2 2");
        EXPECT_EQ(dlg->lblStatus->text(), "Sending deck...");
        // The peer's deck line carries the player name first and then one quoted name per card,
        // eight cards here, with a space after each item.
        Peer(
            "oppmsg 1 \"Bob\" \"Swamp\" \"Swamp\" \"Plains\" \"Plains\" \"Plains\" "
            "\"Swamp\" \"Swamp\" \"Swamp\" ");
        EXPECT_EQ(dlg->lblStatus->text(), "Setting up...");
        EXPECT_TRUE(dlg->CriticalPhase());
    }
};

TEST_F(NewGameTest, WithoutAConnectionOnlySolitaireIsOffered) {
    Open();
    EXPECT_EQ(dlg->windowTitle(), "New Game");
    EXPECT_FALSE(dlg->optH2H->isEnabled());
    EXPECT_TRUE(dlg->optSolitaire->isChecked());
    EXPECT_EQ(dlg->txtPlayerName->text(), "Player");
    // This call does not go through the disabled radio button, so it must refuse by itself. It
    // returns the reason as text; an empty string means the setup has started.
    EXPECT_EQ(dlg->StartHeadToHead("Ann", deckPath), "Establish a connection first.");

    // A name already typed is kept.
    dlg->hide();
    dlg->txtPlayerName->setText("Ann");
    dlg->show();
    EXPECT_EQ(dlg->txtPlayerName->text(), "Ann");
}

TEST_F(NewGameTest, WithAConnectionHeadToHeadIsSelected) {
    Connect();
    Open();
    EXPECT_TRUE(dlg->optH2H->isEnabled());
    EXPECT_TRUE(dlg->optH2H->isChecked());
    // With a connection the name starts empty, whereas solitaire fills in "Player".
    EXPECT_EQ(dlg->txtPlayerName->text(), "");
}

TEST_F(NewGameTest, OkNeedsAReadableDeck) {
    Open();
    // No path, a path to nothing, and a path that exists but is a directory: a mere test for
    // existence would let the last one through.
    for (const QString& path : {QString(), dir.filePath("missing.dec"), dir.path()}) {
        messages.clear();
        dlg->txtDeckFilename->setText(path);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        EXPECT_EQ(messages, std::vector<QString>{"Open a deck first."}) << path.toStdString();
        EXPECT_EQ(table.GameMode, kModeNone);
        EXPECT_TRUE(dlg->isVisible());
    }
}

// A deck refused for what it holds says why, through OK and through the bus's calls alike.
TEST_F(NewGameTest, ARefusedDeckSaysWhy) {
    Connect();
    Open();
    // Writes the bytes and returns the full path. A size of zero or more then stretches the file
    // to that length, so a huge deck needs only a few real bytes.
    auto write = [&](const QString& name, const QByteArray& bytes, qint64 size = -1) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        if (size >= 0)
            f.resize(size);  // sparse: no disk is used
        return f.fileName();
    };
    QByteArray lines;
    // Counting from 0 through 10000 gives 10001 lines, one more than the limit.
    for (int i = 0; i <= 10000; ++i) lines += "1 Forest\n";
    // The first two cases lie just past their limits: 8 * 1024 * 1024 + 1 is 8388609 bytes, one
    // over 8 MiB, and the list has one card line too many. The third is short but carries a
    // document type declaration.
    const std::vector<std::pair<QString, QString>> cases = {
        {write("big.dec", "4 Forest\r\n", 8 * 1024 * 1024 + 1), "larger than 8 MiB"},
        {write("long.txt", lines), "holds more than 10000 card lines"},
        {write("dtd.cod", "<!DOCTYPE x [<!ENTITY a \"b\">]><cockatrice_deck/>"),
         "document type declaration"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path.toStdString());
        // Both calls return the refusal as text, with the path in front of the reason.
        for (const QString& said :
             {dlg->StartSolitaire("Ann", path), dlg->StartHeadToHead("Ann", path)}) {
            EXPECT_TRUE(said.startsWith("The deck could not be read: " + path + ": "))
                << said.toStdString();
            EXPECT_TRUE(said.contains(why)) << said.toStdString();
        }
        messages.clear();
        dlg->txtDeckFilename->setText(path);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        // Stops the test here if nothing was shown, since the next check reads the first message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(why)) << messages[0].toStdString();
        EXPECT_EQ(table.GameMode, kModeNone);
    }
}

TEST_F(NewGameTest, LoadDeckAsksForAnExistingDeckFile) {
    Open();
    nextPath = deckPath;
    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].title, "Open deck");
    EXPECT_EQ(fileDialogs[0].defaultSuffix, "dec");
    EXPECT_EQ(fileDialogs[0].filters, (std::vector<FileFilter>{{"Deck files (*.dec)", {"*.dec"}},
                                                               {"All files (*.*)", {"*"}}}));
    EXPECT_FALSE(fileDialogs[0].save);
    EXPECT_EQ(dlg->txtDeckFilename->text(), deckPath);
    nextPath.clear();  // cancelled
    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    // Cancelling the file dialog leaves the earlier choice in place.
    EXPECT_EQ(dlg->txtDeckFilename->text(), deckPath);
}

TEST_F(NewGameTest, SolitaireSetsUpAndStarts) {
    Open();
    dlg->txtPlayerName->setText("Ann");
    dlg->txtDeckFilename->setText(deckPath);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    // Tells two ways of disappearing apart: a started game hides the dialog with Closed() still
    // false, while Cancel on an idle dialog makes it true.
    EXPECT_FALSE(dlg->Closed());
    EXPECT_EQ(table.GameMode, kModeSolitaire);
    EXPECT_EQ(table.LocalPID, 1);
    EXPECT_EQ(table.RemotePID, 2);
    EXPECT_EQ(table.Players[1].Name, "Ann");
    EXPECT_EQ(table.CardCount(), 10);
    EXPECT_EQ(table.Location(GetLID(1, kKindHand)).size(), 7u);
    // Ten cards less the opening hand of seven.
    EXPECT_EQ(table.Location(GetLID(1, kKindDeck)).size(), 3u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(NewGameTest, CancelWhileWaitingForTheOpponent) {
    Connect();
    Open();
    dlg->txtDeckFilename->setText(deckPath);
    dlg->txtPlayerName->setText("Ann");
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    // Only the greeting has gone out; the lot and the deck wait until the peer has greeted back.
    EXPECT_EQ(link.sent, std::vector<std::string>{"oppmsg 4 iamhere"});
    EXPECT_TRUE(dlg->SetupBusy());
    EXPECT_FALSE(dlg->close());  // refused while the setup runs
    EXPECT_TRUE(dlg->isVisible());
    QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    Settle();
    // The same message without "iamhere" tells the peer that the setup is off.
    EXPECT_EQ(link.sent.back(), "oppmsg 4");
    EXPECT_EQ(messages, std::vector<QString>{"New game cancelled."});
    // No critical phase had been reached, so there is neither a question nor a warning.
    EXPECT_TRUE(critical.empty());
    EXPECT_EQ(dlg->lblStatus->text(), "");
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_TRUE(dlg->isVisible());
    // Idle again: Cancel closes the dialog.
    QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(dlg->Closed());
}

TEST_F(NewGameTest, CancelInTheCriticalPhaseAsksFirst) {
    UpToSettingUp();
    // The table already counts as a connected game although the setup has not finished.
    EXPECT_EQ(table.GameMode, kModeConnected);
    criticalAnswer = false;
    QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    ASSERT_EQ(critical.size(), 1u);
    EXPECT_EQ(critical[0], kQuestion);
    EXPECT_TRUE(dlg->SetupBusy());  // No: the setup goes on
    EXPECT_FALSE(dlg->CancelRequested);

    criticalAnswer = true;
    QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_EQ(link.sent.back(), "oppmsg 4");
    EXPECT_EQ(messages, std::vector<QString>{"New game cancelled."});
    // Three entries: the question answered No, the question answered Yes, and then the warning
    // that the program may be unstable.
    ASSERT_EQ(critical.size(), 3u);
    EXPECT_EQ(critical[2], kCancelledCritically);
}

// The question and the notice are standard message boxes with a critical-stop icon: Yes and No
// for the question, OK for the notice.
TEST_F(NewGameTest, TheCriticalQuestionAndNoticeAreRealMessageBoxes) {
    UpToSettingUp();
    // With these two callbacks empty the dialog falls back to real message boxes. showMessage
    // keeps its recorder, so "New game cancelled." opens no box that the second handler could
    // mistake for the warning.
    dlg->askCritical = nullptr;
    dlg->showCritical = nullptr;
    // Copies of what each box showed, because the boxes may be gone by the time the checks run.
    struct Seen {
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString title;
    };
    std::vector<Seen> seen;
    auto record = [&seen](QMessageBox* box) {
        seen.push_back({box->text(), box->icon(), box->standardButtons(), box->windowTitle()});
    };
    // Armed before Cancel is clicked, since the question is modal and needs someone to answer it.
    // The handler for the notice is armed inside this one, before Yes is clicked, so that it meets
    // the second box and not the first.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        record(box);
        // The notice follows from the event loop once the cancel went through.
        WhenModal<QMessageBox>([&](QMessageBox* notice) {
            record(notice);
            notice->button(QMessageBox::Ok)->click();
        });
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    // The notice comes later from the event loop, so wait for both boxes before reading either
    // entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, 5000));
    EXPECT_EQ(seen[0].text, kQuestion);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen[1].text, kCancelledCritically);
    EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen[1].title, "Tabrillo");
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_EQ(messages, std::vector<QString>{"New game cancelled."});
}

// The warning about an unstable program is for this user's own choice only.
TEST_F(NewGameTest, ThePeerCancellingCancelsHere) {
    UpToSettingUp();
    // The bare message is the same one this program sends when its own user cancels.
    Peer("oppmsg 4");
    Settle();
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_EQ(messages, std::vector<QString>{"New game cancelled."});
    EXPECT_TRUE(critical.empty());
}

TEST_F(NewGameTest, AFinishedSetupHidesAndNamesTheFirstPlayer) {
    UpToSettingUp();
    // This side reports its table ready without waiting for the peer. The peer's "setupok" then
    // brings out "started" here, and the peer's "started" ends the setup and hides the dialog.
    EXPECT_EQ(link.sent.back(), "oppmsg 1 setupok");
    Peer("oppmsg 1 setupok");
    EXPECT_EQ(dlg->lblStatus->text(), "Starting game...");
    EXPECT_EQ(link.sent.back(), "oppmsg 1 started");
    Peer("oppmsg 1 started");
    Settle();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_EQ(dlg->lblStatus->text(), "");
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    // The lots were 1 here and 2 at the peer, which makes this side player 1 and the one to begin.
    EXPECT_EQ(messages, std::vector<QString>{"You are the first player."});
    EXPECT_EQ(table.LocalPID, 1);
    EXPECT_EQ(table.Players[1].Name, "Ann");
    EXPECT_EQ(table.Players[2].Name, "Bob");
    EXPECT_EQ(table.Location(GetLID(1, kKindHand)).size(), 7u);
    // The next opening keeps the name, the deck and the mode.
    dlg->show();
    EXPECT_EQ(dlg->txtPlayerName->text(), "Ann");
    EXPECT_EQ(dlg->txtDeckFilename->text(), deckPath);
    EXPECT_TRUE(dlg->optH2H->isChecked());
}

TEST_F(NewGameTest, LoadDeckReportsAndTheGameDealsTheMainDeckByTheDatabaseNames) {
    Open();
    ShownReport shown;
    // Must be armed before the deck is loaded, because the report dialog opens during that click.
    WhenReportShown(&shown);
    LoadDeck("wolves.cod", kCod);
    ASSERT_TRUE(shown.seen);
    // "Moon Hare" stands on the seventh line of the file, counting the XML declaration as the
    // first.
    EXPECT_EQ(shown.lines, (QStringList{"line 7: \"Moon Hare\" - not in the card database; kept "
                                        "as an unknown card"}));
    EXPECT_EQ(dlg->txtDeckFilename->text(), dir.filePath("wolves.cod"));

    dlg->txtPlayerName->setText("Ann");
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(table.GameMode, kModeSolitaire);
    // The main zone gives 3 + 4 + 1 = 8 cards; the two Swamps in the side zone stay out. "alpha
    // wolf" in the file has taken the database's spelling.
    EXPECT_EQ(TableCards(),
              (std::map<std::string, int>{{"Alpha Wolf", 3}, {"Forest", 4}, {"Moon Hare", 1}}));
    for (int cid = 1; cid <= table.CardCount(); ++cid) {
        if (table.CardAt(cid).Name == "Alpha Wolf") {
            // The card type comes from the database, which shows that the respelled name really
            // found its card.
            EXPECT_EQ(table.CardAt(cid).CardType, "Summon Wolf");
        }
    }
}

TEST_F(NewGameTest, HeadToHeadSendsTheImportedMainDeck) {
    Connect();
    Open();
    // An empty callback keeps the modal report from opening and holding up the click.
    dlg->showImportReport = [](const QString&, const DeckFileRead&) {};
    LoadDeck("burn.txt", kList);
    dlg->txtPlayerName->setText("Ann");
    dlg->handshake().drawLot = [] { return 1; };
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    router.HandleIncoming("oppmsg 4 iamhere");
    router.HandleIncoming("oppmsg 2 2");
    ASSERT_FALSE(link.sent.empty());
    std::string expected = "oppmsg 1 " + QuoteText("Ann") + " ";
    // The names are in the database's spelling and in the order of the list. In "STAR BEAST (TST)
    // 12 *F*" the 12 is not a count, so one copy is sent, and the Islands listed under the
    // sideboard are absent.
    for (const auto& [name, n] : std::vector<std::pair<std::string, int>>{
             {"Forest", 4}, {"Alpha Wolf", 3}, {"Star Beast", 1}, {"Frost Titan", 2}}) {
        for (int i = 0; i < n; ++i) expected += QuoteText(name) + " ";
    }
    // The deck text is sent once, in the deck step of the handshake.
    const auto deckLine =
        std::find_if(link.sent.begin(), link.sent.end(),
                     [](const std::string& l) { return l.rfind("oppmsg 1 ", 0) == 0; });
    // The search matches only lines that begin with the deck prefix and stops at the first one.
    // Without this check a missing line would be dereferenced below.
    ASSERT_NE(deckLine, link.sent.end()) << ::testing::PrintToString(link.sent);
    EXPECT_EQ(*deckLine, expected);
}

TEST_F(NewGameTest, ADeckFileGivesNoReportAndABrokenImportSaysWhy) {
    Open();
    // Here the callback fails the test if it is called at all.
    dlg->showImportReport = [](const QString&, const DeckFileRead&) {
        ADD_FAILURE() << "no report expected";
    };
    LoadDeck("mine.dec", "//\r\n4 frost titan\r\n2 Forest\r\n");
    EXPECT_TRUE(messages.empty());
    // The XML breaks off with its zone still open, so the reader's own error text has to reach the
    // user.
    LoadDeck("broken.cod", "<cockatrice_deck><zone name=\"main\">");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("The deck could not be read: "));
    EXPECT_TRUE(messages[0].contains("Premature end of document")) << messages[0].toStdString();
    // OK then refuses it for the same reason.
    const std::vector<QString> loaded = messages;
    // Emptied after the copy was taken, so the comparison sees just what OK adds.
    messages.clear();
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    EXPECT_EQ(messages, loaded);
}

// A link that drops during the setup ends it and says so, without the warning about an unstable
// program (a fresh setup works at once), and the next New Game runs.
TEST_F(NewGameTest, ADropDuringTheSetupEndsItAsACancelDoes) {
    UpToSettingUp();
    // Setting the connection type to none is how the router learns here that the link is gone.
    router.SetConnectType(kConnectNone);
    Settle();
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_EQ(messages,
              std::vector<QString>{"The connection was lost; the new game was cancelled."});
    EXPECT_TRUE(critical.empty());
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    EXPECT_EQ(dlg->lblStatus->text(), "");
    Connect();
    // Forgets the first setup's lines, so the check below proves that the new setup starts again
    // from the greeting.
    link.sent.clear();
    EXPECT_EQ(dlg->StartHeadToHead("Ann", deckPath), "");
    EXPECT_EQ(link.sent, std::vector<std::string>{"oppmsg 4 iamhere"});
}

// A step that waits long says what for; Cancel stays available all along.
TEST_F(NewGameTest, AStalledSetupSaysWhatItWaitsFor) {
    Connect();
    Open();
    // Shortens the stall time so that it passes within the test. The 80 ms wait is longer than
    // that, yet the first status must not change, as waiting for the other player to open the
    // dialog is no stall.
    dlg->stallMs = 30;
    dlg->handshake().drawLot = [] { return 1; };
    dlg->txtDeckFilename->setText(deckPath);
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    QTest::qWait(80);
    EXPECT_EQ(dlg->lblStatus->text(), "Waiting for opponent...");  // the other player decides
    Peer("oppmsg 4 iamhere");
    Peer("oppmsg 2 2");
    EXPECT_EQ(dlg->lblStatus->text(), "Sending deck...");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dlg->lblStatus->text() == "Still waiting for the opponent's deck..."; }));
    EXPECT_TRUE(dlg->Command3->isEnabled());
    QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(dlg->SetupBusy());
    EXPECT_EQ(messages, std::vector<QString>{"New game cancelled."});
}

// A deck the link cannot carry in one line ends nothing in a wait: it is refused at once.
TEST_F(NewGameTest, ADeckTooLongForTheLinkIsRefusedWithAClearMessage) {
    // Differs from the recording link only in the longest line it accepts.
    class ShortLink : public RecordingLink {
      public:
        using RecordingLink::RecordingLink;
        std::size_t MaxLineLength() const override { return 9986; }
    } modem(router);
    router.SetConnection(kConnectModem, &modem);
    Open();
    QString big = "// many cards\r\n";
    // Each card takes 13 bytes on the line, ten letters and spaces plus two quotes and a
    // separating space, so 1100 of them need about 14300. That is far over the link's limit, while
    // 1100 card lines stay well under the 10000 a deck file may hold.
    for (int i = 0; i < 1100; ++i) big += "1 Alpha Wolf\r\n";
    const QString bigPath = dir.filePath("big.dec");
    WriteFile(bigPath, big.toLatin1());
    dlg->txtDeckFilename->setText(bigPath);
    dlg->txtPlayerName->setText("Ann");
    QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("The deck is too long to send over this connection ("))
        << messages[0].toStdString();
    // The link takes 9986 bytes and the prefix "oppmsg 1 " uses 9 of them, which leaves 9977 for
    // the name and the cards.
    EXPECT_TRUE(messages[0].endsWith("bytes; at most 9977).")) << messages[0].toStdString();
    EXPECT_FALSE(dlg->SetupBusy());
    // Not even the greeting has gone out, so the peer is not drawn into a setup that cannot
    // finish.
    EXPECT_TRUE(modem.sent.empty());
    EXPECT_TRUE(dlg->btnOK->isEnabled());
}

}  // namespace
}  // namespace tabrillo::testing
