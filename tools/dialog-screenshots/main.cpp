// Makes the README pictures of the deck editor, of the internet dialog waiting for a call, of a
// head-to-head game, of two actions at the same moment and of tables that differ: two copies of the
// program in this process, connected over loopback TCP through the internet connect dialog and
// set up through the New Game dialog, exactly as two players would.
//
//   tabrillo-dialog-screenshots <output folder>
//
// With QT_SCALE_FACTOR=2 it makes the deck editor's pictures of a dense screen only.
//
// Runs on any Qt platform; offscreen is used when none is set.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "DeckPictures.h"
#include "app/ProgramLanguage.h"
#include "app/ProgramStart.h"
#include "comms/qt/frmNetComm.h"
#include "core/table/TableDump.h"
#include "net/qt/IceLink.h"
#include "net/qt/NetReach.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/frmCommMgr.h"

namespace {

using namespace tabrillo;

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A router for the picture: it opens every port at a documentation address. The program's
// real one is never asked here, so making the pictures sends nothing to the network.
class PictureRouter : public IPortMapper {
  public:
    MapOutcome Add(std::uint16_t port, std::uint32_t lease) override {
        MapOutcome out;
        out.ok = true;
        out.map =
            PortMap{PortMap::Method::Upnp, port, port, "203.0.113.7", "192.168.1.20", lease, {}};
        return out;
    }
    MapOutcome Renew(const PortMap& map, std::uint32_t lease) override {
        return Add(map.internalPort, lease);
    }
    void Remove(const PortMap&) override {}
};

// A router behind the provider's shared address: it opens nothing.
class SharedAddressRouter : public IPortMapper {
  public:
    MapOutcome Add(std::uint16_t, std::uint32_t) override {
        MapOutcome out;
        out.failure = MapFailure::NoPublicAddress;
        return out;
    }
    MapOutcome Renew(const PortMap& map, std::uint32_t lease) override {
        return Add(map.internalPort, lease);
    }
    void Remove(const PortMap&) override {}
};

struct Side {
    std::unique_ptr<Program> program;
    TableDialogs* dialogs = nullptr;
    bool finished = false;

    // opens: whether the router opens the port; a carrier-grade NAT's does not.
    explicit Side(const QString& dir, bool opens = true) {
        program = ProgramStart(
            dir, [](const QString& why) { std::fprintf(stderr, "%s\n", qPrintable(why)); });
        if (!program)
            return;
        dialogs = program->dialogs.get();
        if (opens)
            dialogs->SetPortMapper(std::make_unique<PictureRouter>());
        else
            dialogs->SetPortMapper(std::make_unique<SharedAddressRouter>());
        dialogs->Reach().localAddresses = [] {
            return std::vector<std::string>{"192.168.1.20", "2001:db8::7"};
        };
    }

    void NewGame(const QString& name, const QString& deck) {
        dlgNewGame& dlg = dialogs->NewGame();
        dlg.showMessage = [this](const QString&) { finished = true; };
        dlg.show();
        dlg.optH2H->setChecked(true);
        dlg.txtPlayerName->setText(name);
        dlg.txtDeckFilename->setText(deck);
        dlg.btnOK->click();
    }
};

std::vector<Int16> FieldCards(const Table& table) {
    std::vector<Int16> cids;
    for (int cid = 1; cid <= table.CardCount(); ++cid) {
        if (table.CardAt(cid).Location == kLidField)
            cids.push_back(static_cast<Int16>(cid));
    }
    return cids;
}

bool Save(QWidget& widget, const QString& path) {
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

bool TablesPictures(Side& first, Side& second, const QString& out);

// The code route: the waiting side behind a router that opens nothing shows the code alone; the
// caller pastes it and shows the reply code.
bool CodeRoutePictures(Side& waiting, Side& calling, const QString& out) {
    dlgConnectNet& server = waiting.dialogs->ConnectNet();
    dlgConnectNet& client = calling.dialogs->ConnectNet();
    // Another usual port: the head-to-head picture waits on 5555 afterwards.
    server.StartServer(QStringLiteral("5556"));
    if (!waiting.dialogs->NetComm().IsListening() &&
        !server.StartServer(QStringLiteral("0")).isEmpty())
        return false;
    server.show();
    if (!WaitFor([&] {
            return waiting.dialogs->Reach()
                       .MappingLine(tabrillo::Language::English)
                       .startsWith("The router did not") &&
                   waiting.dialogs->Reach().Invitation().contains("TABRILLO");
        }))
        return false;
    QCoreApplication::processEvents();
    bool ok = Save(server, out + "/internet-dialog-code.png");
    if (!client.StartClient(waiting.dialogs->Reach().Invitation(), QString()).isEmpty())
        return false;
    client.show();
    if (!WaitFor([&] { return !calling.dialogs->IceComm().CodeLines().isEmpty(); }))
        return false;
    QCoreApplication::processEvents();
    ok = Save(client, out + "/internet-dialog-reply.png") && ok;
    client.Command2_Click();
    client.hide();
    server.Command2_Click();
    server.hide();
    return ok;
}

bool HeadToHeadPicture(Side& a, Side& b, const QString& dir, const QString& out) {
    dlgConnectNet& server = a.dialogs->ConnectNet();
    dlgConnectNet& client = b.dialogs->ConnectNet();
    // The usual port reads best in the picture; any free one does when it is taken.
    server.StartServer(QStringLiteral("5555"));
    if (!a.dialogs->NetComm().IsListening() && !server.StartServer(QStringLiteral("0")).isEmpty())
        return false;
    const QString port = QString::number(a.dialogs->NetComm().ListeningPort());
    server.show();
    if (!WaitFor([&] {
            return a.dialogs->Reach()
                       .MappingLine(tabrillo::Language::English)
                       .startsWith("The router opened") &&
                   a.dialogs->Reach().Invitation().contains("TABRILLO");
        }))
        return false;
    QCoreApplication::processEvents();
    bool shown = Save(server, out + "/internet-dialog.png");
    server.hide();
    if (!client.StartClient(QStringLiteral("localhost"), port).isEmpty())
        return false;
    if (!WaitFor([&] {
            return a.program->router->ConnectType() == kConnectInternet &&
                   b.program->router->ConnectType() == kConnectInternet;
        })) {
        return false;
    }
    a.NewGame(QStringLiteral("Ann"), dir + "/Emberfall.dec");
    b.NewGame(QStringLiteral("Bob"), dir + "/Tidewatch.dec");
    if (!WaitFor([&] { return a.finished && b.finished; }))
        return false;
    Side& first = a.program->table->LocalPID == 1 ? a : b;
    Side& second = &first == &a ? b : a;
    frmArena& arena1 = *first.program->arena;
    frmArena& arena2 = *second.program->arena;
    arena1.menuPlayRandomCard_Click();
    arena1.menuPlayRandomCard_Click();
    arena1.menuSendInterrupt_Click();
    arena1.menuNextTurn_Click();
    WaitFor([&] { return second.program->table->TurnNumber == first.program->table->TurnNumber; });
    arena2.menuDrawCard_Click();
    arena2.menuPlayRandomCard_Click();
    arena2.menuPlayRandomCard_Click();
    WaitFor(
        [&] { return FieldCards(*first.program->table) == FieldCards(*second.program->table); });
    // Spread the cards on the field so the picture shows each one, and tap one.
    int x = 30;
    for (Int16 cid : FieldCards(*second.program->table)) {
        second.program->router->SendCommand("movecard " + std::to_string(cid) + " 0 " +
                                            std::to_string(x) + " " + std::to_string(40 + x / 3));
        x += 110;
    }
    const std::vector<Int16> field = FieldCards(*second.program->table);
    if (!field.empty())
        second.program->router->SendCommand("tapcard " + std::to_string(field[0]));
    WaitFor([] { return true; }, 200);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    arena2.resize(760, 460);
    QCoreApplication::processEvents();
    bool ok = Save(arena2, out + "/head-to-head.png") && shown;
    frmCommMgr& mgr = second.dialogs->CommMgr();
    mgr.show();
    QCoreApplication::processEvents();
    ok = Save(mgr, out + "/connection-manager.png") && ok;
    mgr.hide();
    return TablesPictures(first, second, out) && ok;
}

// Both players move the same card at the same moment: the second player's log tells that the
// first went first. Then a fault makes the tables differ, and both are asked how to go on.
bool TablesPictures(Side& first, Side& second, const QString& out) {
    const std::vector<Int16> field = FieldCards(*first.program->table);
    if (field.empty())
        return false;
    const std::string cid = std::to_string(field.back());
    first.program->router->SendCommand("movecard " + cid + " 0 420 60");
    second.program->router->SendCommand("movecard " + cid + " 0 520 200");
    if (!WaitFor([&] {
            return CanonicalDump(*first.program->table, false) ==
                   CanonicalDump(*second.program->table, false);
        }))
        return false;
    frmArena& arena2 = *second.program->arena;
    QCoreApplication::processEvents();
    bool ok = Save(arena2, out + "/same-moment.png");
    second.program->table->Players[1].Life = 3;  // a fault on one side alone
    first.program->router->SendCommand("msg Ready?");
    QMessageBox* box = nullptr;
    if (!WaitFor([&] {
            box = arena2.findChild<QMessageBox*>(QStringLiteral("tablesDifferBox"));
            return box != nullptr && box->isVisible();
        }))
        return false;
    QCoreApplication::processEvents();
    return Save(*box, out + "/tables-differ.png") && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TABRILLO_PORT_MAPPING", "0");
    QApplication app(argc, argv);
    // In the system's language (LANGUAGE=de ...), as the program would speak.
    tabrillo::LanguageSetup language;
    tabrillo::StartLanguage(language, QString(), QString());
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Games staged for pictures are no games to keep records of.
    QTemporaryDir records;
    qputenv("XDG_DATA_HOME", QFile::encodeName(records.path()));
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QString dir = QCoreApplication::applicationDirPath();
    Side a(dir), b(dir);
    if (!a.program || !b.program)
        return 1;
    bool ok = DeckEditorPictures(*a.program->CardDB, *a.program->painter, dir, out);
    // The other pictures are made at one device pixel per pixel only.
    if (qApp->devicePixelRatio() < 1.5) {
        Side c(dir, false), d(dir);
        ok = c.program && d.program && CodeRoutePictures(c, d, out) && ok;
        ok = HeadToHeadPicture(a, b, dir, out) && ok;
    }
    return ok ? 0 : 1;
}
