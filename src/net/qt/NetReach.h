#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Text.h"
#include "net/MappingWorker.h"
#include "net/PortMap.h"

namespace tabrillo {

class frmNetComm;
class IceLink;

// Follows the internet link and, while this side waits for a call or holds the call it
// accepted, tells where a friend can call: the router's mapping (asked for when wanted, renewed
// while it lasts, removed when the wait or the call ends and at exit), this computer's
// addresses, and an invitation to send. net must outlive it.
class NetReach : public QObject {
    Q_OBJECT
  public:
    // mapper nullptr: the router is never asked. pinholes: asked for an IPv6 pinhole as well,
    // renewed and removed with the mapping.
    NetReach(frmNetComm& net, std::unique_ptr<IPortMapper> mapper,
             std::unique_ptr<IPortMapper> pinholes = nullptr, QObject* parent = nullptr);
    ~NetReach() override;

    bool CanMap() const { return worker_ != nullptr; }
    bool MappingWanted() const { return mappingWanted_; }
    // The internet dialog's checkbox; takes effect at once, also during a wait.
    void SetMappingWanted(bool wanted);

    // Waiting for a call, or connected to the caller it accepted.
    bool Serving() const { return serving_; }
    // "Asking the router to open port 5555...", "The router opened ...",
    // "The router did not open the port: ..."; "" when the router is not asked. The bus reads
    // it in English.
    QString MappingLine(Language language) const;
    // One line per address, best first; empty while not serving. In English for the bus, or
    // in the player's words for the window.
    QStringList WhereToCall(Language language = Language::English) const;
    // "Call me in Tabrillo: 203.0.113.7 port 5555"; "" while not serving or when no address can
    // be reached from the internet.
    QString Invitation() const;
    // While serving: what the player can do when no address can be reached; "" otherwise.
    QString Advice() const;

    // The code route's link, whose code joins the invitation while this side waits, and which
    // asks the router only while the checkbox is ticked; nullptr: no code route. ice must outlive
    // this object.
    void SetCodeRoute(IceLink* ice, std::function<bool()> haveServers);
    IceLink* CodeRoute() const { return ice_; }

    // This computer's addresses; the system's by default. Tests give their own.
    std::function<std::vector<std::string>()> localAddresses;

  signals:
    void changed();

  private:
    void Follow();
    void TakeStatus();

    frmNetComm& net_;
    IceLink* ice_ = nullptr;
    std::function<bool()> haveServers_;  // a STUN or relay server is set
    std::unique_ptr<MappingWorker> worker_;
    std::unique_ptr<MappingWorker> pinholeWorker_;
    PortMapPlan::Status pinholeStatus_;
    bool mappingWanted_ = true;
    bool serving_ = false;
    quint16 port_ = 0;
    std::vector<std::string> addresses_;
    PortMapPlan::Status status_;
};

// The addresses of the interfaces that are up, loopback left out; at most 64.
std::vector<std::string> SystemAddresses();

}  // namespace tabrillo
