#pragma once

// One program's internet side for the dialog tests: a table, a router, the internet link, the
// reach with a router in memory, and the internet dialog shown.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>
#include <mutex>

#include "comms/qt/frmNetComm.h"
#include "net/FakeRouter.h"
#include "net/qt/IceLink.h"
#include "net/qt/NetReach.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/ReachPanel.h"
#include "ui/dialogs/dlgConnectNet.h"

namespace tabrillo::testing {

inline bool SpinUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) QTest::qWait(5);
    return done();
}

// A router in memory unless told otherwise.
struct ReachSide {
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    frmNetComm net{router};
    FakeRouter::Shared home;
    FakeRouter::Shared firewall;  // the router's IPv6 firewall: no pinholes unless told
    FakeRouter::Shared udp;       // the router again, for the code route's UDP port
    NetReach reach;
    IceLink ice{router};
    bool servers = false;  // whether the settings name a STUN or relay server
    dlgConnectNet dlg{router, net};
    std::vector<QString> messages;

    // codes: the code route on (the extension "codes"); off, the dialog is the address route's.
    explicit ReachSide(bool withRouter = true, bool codes = false)
        : reach(net, withRouter ? std::make_unique<FakeRouter>(home) : nullptr,
                withRouter ? std::make_unique<FakeRouter>(firewall) : nullptr) {
        firewall.answer = FakeRouter::Refused(MapFailure::NoRouter);
        reach.localAddresses = [] {
            return std::vector<std::string>{"192.168.1.20", "fe80::1%eth0", "2001:db8::7"};
        };
        home.answer = FakeRouter::Opened(0, "203.0.113.7");
        udp.answer = FakeRouter::Opened(0, "203.0.113.7");
        if (withRouter)
            ice.SetPortMapper(std::make_unique<FakeRouter>(udp));
        dlg.showMessage = [this](const QString& text) { messages.push_back(text); };
        ExtensionSet extensions = ExtensionSet::All();
        if (!codes)
            extensions.Remove(Extension::Codes);
        router.SetLocalExtensions(extensions);
        // The code route over loopback only: no traffic leaves the machine.
        reach.SetCodeRoute(&ice, [this] { return servers; });
        dlg.AttachReach(reach);
        dlg.AttachCodeRoute(ice, [] {
            IceConfig config;
            config.localAddresses = {"127.0.0.1"};
            return config;
        });
        dlg.show();
    }
    ~ReachSide() { dlg.Command2_Click(); }
    ReachPanel& panel() { return *dlg.reachPanel; }
    quint16 Listen() {
        EXPECT_EQ(dlg.StartServer(QStringLiteral("0")), QString());
        return net.ListeningPort();
    }
    QString Where() { return panel().txtWhereToCall->toPlainText(); }
    QString Line() { return panel().lblPortMapping->text(); }
    std::vector<std::string> Calls() {
        std::lock_guard lock(home.mutex);
        return home.calls;
    }
    std::vector<std::string> UdpCalls() {
        std::lock_guard lock(udp.mutex);
        return udp.calls;
    }
    void Hold(bool on, FakeRouter::Shared* router = nullptr) {
        FakeRouter::Shared& r = router != nullptr ? *router : home;
        {
            std::lock_guard lock(r.mutex);
            r.hold = on;
        }
        r.changed.notify_all();
    }
};

}  // namespace tabrillo::testing
