// What the dialogs remember between runs, through the real settings file.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTcpServer>

#include "comms/qt/frmModemComm.h"
#include "comms/qt/frmNetComm.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/PtyPair.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/VisualDeckPanel.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgDeckEditor.h"
#include "ui/dialogs/dlgNewGame.h"

namespace tabrillo::testing {
namespace {

// Drives the dialogs, closes and reopens the settings store in place of a program restart, and
// checks what newly built dialogs offer. The store is reached through static Settings calls and is
// what one dialog leaves for the next; table and router live on across a restart. A dialog
// therefore has to be built after Restart() to show what came back from the file. Prompts, message
// boxes and file dialogs are mostly replaced by lambdas that record the request and answer at
// once, so no test waits for a person. Some tests write bad values straight into the store to
// check the fallbacks.
class RememberedSettingsTest : public ::testing::Test {
  protected:
    // Declared first because settingsFile is initialised from it; it is also destroyed last, so
    // the folder outlives the members below.
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("config/tabrillo/tabrillo.conf"));
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    // Table keeps to the order db, display, table, router: each is built from the ones before it.
    Table table{db, display};
    Router router{table};

    // GoogleTest builds a new fixture for each test, so the file starts out absent in a new folder
    // and the tests can expect defaults such as port 5555.
    void SetUp() override {
        table.InitTable();
        Settings::Open(settingsFile);
    }
    // Runs before the fixture's members are destroyed, so the store is closed while its folder
    // still exists.
    void TearDown() override { Settings::Close(); }
    // What a new run of the program finds: the store read afresh from the file.
    void Restart() {
        Settings::Close();
        Settings::Open(settingsFile);
    }
    // Writes a small seven-card deck and returns its full path. The name may include folders,
    // which are created first; tests use that to tell the remembered folders apart.
    QString Deck(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        WriteFile(path, "4 Forest\r\n3 Island\r\n");
        return path;
    }
};

// The dialog keeps the messages pointer, so the vector must outlive it. Waiting for exposure
// ensures the window is up before the tests send it mouse clicks.
std::unique_ptr<dlgNewGame> NewGame(Router& router, std::vector<QString>* messages) {
    auto dlg = std::make_unique<dlgNewGame>(router);
    dlg->showMessage = [messages](const QString& text) { messages->push_back(text); };
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    return dlg;
}

TEST_F(RememberedSettingsTest, NewGameOffersTheNameAndDeckOfTheLastGameStarted) {
    const QString deck = Deck(QStringLiteral("decks/ten.dec"));
    std::vector<QString> messages;
    {
        auto dlg = NewGame(router, &messages);
        EXPECT_EQ(dlg->txtPlayerName->text(), "Player");
        EXPECT_EQ(dlg->txtDeckFilename->text(), "");
        // The non-ASCII letter also checks that the name survives the trip through the file's
        // encoding.
        dlg->txtPlayerName->setText(QStringLiteral("Ann Ö"));
        dlg->txtDeckFilename->setText(deck);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        // An assertion, since the later runs mean nothing unless this game really started and so
        // stored its name and deck.
        ASSERT_EQ(table.GameMode, kModeSolitaire);
    }
    Restart();
    {
        auto dlg = NewGame(router, &messages);
        EXPECT_EQ(dlg->txtPlayerName->text(), QStringLiteral("Ann Ö"));
        EXPECT_EQ(dlg->txtDeckFilename->text(), deck);
        // A game that does not start is not remembered.
        dlg->txtPlayerName->setText(QStringLiteral("Zed"));
        dlg->txtDeckFilename->setText(dir.filePath(QStringLiteral("missing.dec")));
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        // The vector is shared by all runs, so exact equality also shows that the first,
        // successful start gave no message.
        EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Open a deck first.")});
    }
    Restart();
    ASSERT_TRUE(QFile::remove(deck));
    {
        // A deck that is gone is not offered; the name still is.
        auto dlg = NewGame(router, &messages);
        // This is also where the failed start is checked: had it been stored, the name would now
        // be Zed.
        EXPECT_EQ(dlg->txtPlayerName->text(), QStringLiteral("Ann Ö"));
        EXPECT_EQ(dlg->txtDeckFilename->text(), "");
    }
}

TEST_F(RememberedSettingsTest, DeckEditorDialogsStartInTheFolderOfTheLastDeck) {
    std::vector<FileDialogRequest> requests;
    std::vector<QString> errors;
    auto editor = [&] {
        auto e = std::make_unique<dlgDeckEditor>(db, TestCardPainter());
        e->showError = [&](const QString& text) { errors.push_back(text); };
        e->fileDialog = [&](QWidget*, const FileDialogRequest& request) {
            requests.push_back(request);
            // An empty path counts as a cancelled dialog: the request is recorded and no deck is
            // opened or saved.
            return QString();
        };
        return e;
    };
    const QString opened = Deck(QStringLiteral("opened/ten.dec"));
    {
        auto e = editor();
        e->menuFileOpen_Click();
        ASSERT_TRUE(e->OpenDeck(opened));
        // Fails because the file was never written. It must add one error and leave the remembered
        // folder at "opened".
        EXPECT_FALSE(e->OpenDeck(dir.filePath(QStringLiteral("elsewhere/none.dec"))));
    }
    Restart();
    {
        auto e = editor();
        e->menuFileOpen_Click();
        e->menuFileSaveAs_Click();
        // Saving moves the remembered folder too, here from "opened" up to the temporary folder
        // itself.
        ASSERT_TRUE(e->SaveDeckAs(dir.filePath(QStringLiteral("saved.dec"))));
    }
    Restart();
    editor()->menuFileOpen_Click();
    ASSERT_EQ(requests.size(), 4u);
    // Requests in order: Open before anything is remembered, Open and Save As after the first
    // restart, and Open after the second.
    EXPECT_EQ(requests[0].directory, "");
    EXPECT_EQ(requests[1].directory, dir.filePath(QStringLiteral("opened")));
    EXPECT_EQ(requests[2].directory, dir.filePath(QStringLiteral("opened")));
    EXPECT_TRUE(requests[2].save);
    EXPECT_EQ(requests[3].directory, dir.path());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RememberedSettingsTest, DeckEditorKeepsItsSearchesAndHowItShowsTheDeck) {
    QSize left;
    {
        dlgDeckEditor editor(db, TestCardPainter());
        editor.txtDBSearch->setText(QStringLiteral("t:land"));
        editor.RememberSearch();
        editor.txtDBSearch->setText(QStringLiteral("c:green cmc<3"));
        editor.RememberSearch();
        editor.SetSort(DeckSort::Name);
        editor.SetGrouping(DeckGrouping::Type);
        editor.tabTools->setCurrentIndex(3);
        // Zoom entries carry percentages as data, so 150 here is read back below as a factor of
        // 1.5.
        editor.Visual().cmbZoom->setCurrentIndex(editor.Visual().cmbZoom->findData(150));
        editor.Visual().cmbGroupBy->setCurrentIndex(1);
        editor.show();
        left = editor.size() + QSize(0, 120);
        editor.resize(left);
        // A window system may apply a resize later, so the test waits for the new size before
        // closing; otherwise the old height could be the one kept.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.size() == left; }));
        editor.close();
    }
    Restart();
    {
        dlgDeckEditor editor(db, TestCardPainter());
        // Newest first: "t:land" was remembered before "c:green cmc<3" and so comes second.
        EXPECT_EQ(editor.RecentSearches().Queries(),
                  (std::vector<std::string>{"c:green cmc<3", "t:land"}));
        EXPECT_EQ(editor.Sort(), DeckSort::Name);
        EXPECT_EQ(editor.Grouping(), DeckGrouping::Type);
        EXPECT_TRUE(editor.menuSortBy->actions()[1]->isChecked());
        EXPECT_TRUE(editor.menuGroupBy->actions()[2]->isChecked());
        EXPECT_EQ(editor.Visual().viewDeck->Zoom(), 1.5);
        EXPECT_EQ(editor.Visual().cmbGroupBy->currentIndex(), 1);
        EXPECT_EQ(editor.height(), left.height());  // as tall as it was left
    }
    // What no run of the program wrote is read back with care: a list that is no list, or
    // entries that are no text or are too long, leave what is sound.
    Settings::Set(setting::kDeckEditorSearches,
                  QByteArray("[\"t:land\", 7, \"") + QByteArray(1001, 'x') + "\", \"o:draw\"]");
    Settings::Set(setting::kDeckEditorSort, 99);
    Restart();
    {
        dlgDeckEditor editor(db, TestCardPainter());
        // Of the four entries, the number 7 and the 1001-character text are dropped; the two sound
        // ones keep their order. The sort value 99 falls back to deck order.
        EXPECT_EQ(editor.RecentSearches().Queries(),
                  (std::vector<std::string>{"t:land", "o:draw"}));
        EXPECT_EQ(editor.Sort(), DeckSort::DeckOrder);
    }
    // Text that does not parse as a list at all gives an empty history, and the editor still
    // opens.
    Settings::Set(setting::kDeckEditorSearches, QByteArray("{ not json"));
    Restart();
    EXPECT_TRUE(dlgDeckEditor(db, TestCardPainter()).RecentSearches().Queries().empty());
}

// Started from the desktop's menu the current folder is the home folder: until a deck folder is
// remembered, the deck dialogs open where the sample decks lie.
TEST_F(RememberedSettingsTest, DeckDialogsStartAtTheSampleDecksUntilADeckFolderIsRemembered) {
    const QString samples = dir.filePath(QStringLiteral("share"));
    QDir().mkpath(samples);
    Settings::SetSampleDeckFolder(samples);
    std::vector<FileDialogRequest> requests;
    auto record = [&](QWidget*, const FileDialogRequest& request) {
        requests.push_back(request);
        return QString();
    };
    std::vector<QString> messages;
    auto newGame = NewGame(router, &messages);
    newGame->fileDialog = record;
    QTest::mouseClick(newGame->Command1, Qt::LeftButton);
    auto editor = std::make_unique<dlgDeckEditor>(db, TestCardPainter());
    editor->fileDialog = record;
    editor->menuFileOpen_Click();
    // Once the editor opened a deck, both start in its folder; New Game beside its own deck.
    const QString opened = Deck(QStringLiteral("mine/ten.dec"));
    ASSERT_TRUE(editor->OpenDeck(opened));
    // The New Game dialog was built before this deck was opened, yet its next click must start in
    // "mine": the folder is looked up when the button is pressed, not when the dialog is built.
    editor->menuFileOpen_Click();
    QTest::mouseClick(newGame->Command1, Qt::LeftButton);
    newGame->txtDeckFilename->setText(Deck(QStringLiteral("other/five.dec")));
    QTest::mouseClick(newGame->Command1, Qt::LeftButton);
    // A remembered folder since removed counts as none.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("mine"))).removeRecursively());
    // Falls back to the samples, not to "other": typing a deck path into New Game does not change
    // the remembered folder.
    editor->menuFileOpen_Click();
    // Cleared again because the sample folder is shared static state, and another test expects its
    // first request to name no folder.
    Settings::SetSampleDeckFolder(QString());

    std::vector<QString> folders;
    for (const FileDialogRequest& r : requests) folders.push_back(r.directory);
    EXPECT_EQ(folders, (std::vector<QString>{samples, samples, dir.filePath(QStringLiteral("mine")),
                                             dir.filePath(QStringLiteral("mine")),
                                             dir.filePath(QStringLiteral("other")), samples}));
}

TEST_F(RememberedSettingsTest, TheRealFileDialogOpensInTheFolderAsked) {
    const QString folder = QFileInfo(Deck(QStringLiteral("start/here.dec"))).path();
    QString shown;
    // Has to be set up before RunFileDialog, which does not return until the dialog is closed;
    // rejecting it gives the empty result expected below.
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_EQ(RunFileDialog(nullptr, {QStringLiteral("Open Deck"),
                                      QStringLiteral("dec"),
                                      {{QStringLiteral("Deck files"), {QStringLiteral("*.dec")}}},
                                      false,
                                      folder}),
              "");
    EXPECT_EQ(shown, folder);
}

TEST_F(RememberedSettingsTest, ModemPortQuestionOffersThePortLastOpened) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // Port 1 leads to the pseudo-terminal and can be opened; port 2 names a device that does not
    // exist, so opening it fails.
    qputenv("TABRILLO_COMM1", pty.slaveName().toLocal8Bit());
    qputenv("TABRILLO_COMM2", "/nonexistent/tty-for-test");
    frmModemComm modem(router);
    std::vector<QString> offers;
    // Each run answers the port question once, with answer.
    auto run = [&](QString answer) {
        dlgConnectModem dlg(router, modem);
        dlg.inputPrompt = [&](const QString&, const QString& def) {
            offers.push_back(def);
            // Hands out the answer once and leaves an empty string behind, so a question repeated
            // after a failure is cancelled instead of being answered the same way forever.
            return std::exchange(answer, QString());
        };
        dlg.showMessage = [](const QString&) {};
        dlg.menuConnectSetup_Click();
        // Read before reject(), while the dialog is still in use.
        const bool open = dlg.PortOpen();
        dlg.reject();
        return open;
    };
    EXPECT_TRUE(run(QStringLiteral("1")));
    Restart();
    EXPECT_FALSE(run(QStringLiteral("2")));  // does not open: not remembered
    Restart();
    EXPECT_FALSE(run(QString()));
    // Offers per run: nothing at first, then 1, and 1 again because the failed port 2 did not
    // replace it.
    EXPECT_EQ(offers, (std::vector<QString>{"", "1", "1"}));
    // Environment variables belong to the whole process and would otherwise reach later tests.
    qunsetenv("TABRILLO_COMM1");
    qunsetenv("TABRILLO_COMM2");
}

TEST_F(RememberedSettingsTest, TheInternetDialogOffersTheLastModeAddressAndPort) {
    {
        frmNetComm net(router);
        dlgConnectNet dlg(router, net);
        EXPECT_TRUE(dlg.optServer->isChecked());
        EXPECT_EQ(dlg.txtPort->text(), "5555");
        // A refused call is an attempt all the same: what was typed is what the user wants
        // next time.
        QTcpServer probe;
        // Listening without a port number lets the system pick a free one. Closing the probe
        // leaves that port without a listener, so the call below is refused quickly.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        const QString port = QString::number(probe.serverPort());
        probe.close();
        ASSERT_EQ(dlg.StartClient(QStringLiteral("127.0.0.1"), port), "");
        // StartClient returns an empty string once the attempt is under way; the refusal arrives
        // later through the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.Connecting; }));
        // The first dialog is still alive here, so the values must already have been stored by the
        // attempt, not by closing the dialog.
        Restart();
        frmNetComm net2(router);
        dlgConnectNet again(router, net2);
        EXPECT_TRUE(again.optClient->isChecked());
        EXPECT_TRUE(again.txtServerAddress->isEnabled());
        EXPECT_EQ(again.txtServerAddress->text(), "127.0.0.1");
        EXPECT_EQ(again.txtPort->text(), port);
    }
    // A server keeps the last address typed for calling, and its own port.
    {
        frmNetComm net(router);
        dlgConnectNet dlg(router, net);
        // Port 0 asks the system for any free port. What is remembered is the "0" that was given,
        // not the number the system picked.
        ASSERT_EQ(dlg.StartServer(QStringLiteral("0")), "");
        dlg.Command2_Click();
    }
    Restart();
    frmNetComm net(router);
    dlgConnectNet dlg(router, net);
    EXPECT_TRUE(dlg.optServer->isChecked());
    EXPECT_FALSE(dlg.txtServerAddress->isEnabled());
    // The address comes from the earlier client attempt; it is kept through the server run
    // although its field is disabled in server mode.
    EXPECT_EQ(dlg.txtServerAddress->text(), "127.0.0.1");
    EXPECT_EQ(dlg.txtPort->text(), "0");
}

TEST_F(RememberedSettingsTest, OutOfRangeInternetSettingsAreNotOffered) {
    Settings::Set(setting::kInternetMode, QStringLiteral("sideways"));
    // Above 65535, the highest TCP port, so the default 5555 is offered instead. The unknown mode
    // falls back to server, and the 5000-character address is left out.
    Settings::Set(setting::kInternetPort, 70000);
    Settings::Set(setting::kInternetAddress, QString(5000, QLatin1Char('a')));
    Restart();
    frmNetComm net(router);
    dlgConnectNet dlg(router, net);
    EXPECT_TRUE(dlg.optServer->isChecked());
    EXPECT_EQ(dlg.txtPort->text(), "5555");
    EXPECT_EQ(dlg.txtServerAddress->text(), "");
}

}  // namespace
}  // namespace tabrillo::testing
