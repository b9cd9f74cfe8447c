/*
 * Works out where a friend can call this computer and puts it into words for the window, the bus
 * and the invitation. Follow is the one place that decides whether this side is serving; it notes
 * the port and local addresses and tells the workers to ask for a mapping or release it. The
 * workers' reports are queued to TakeStatus, which copies their status into members and emits
 * changed. The text methods build their answers from those members on each call, so they show the
 * state as of the last TakeStatus.
 */
#include "net/qt/NetReach.h"

#include <QCoreApplication>
#include <QNetworkInterface>

#include "comms/qt/frmNetComm.h"
#include "net/Reach.h"
#include "net/qt/IceLink.h"

namespace tabrillo {

namespace {

QString FromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// WhereToCall, Invitation and Advice all use this, so they agree on the addresses. It returns none
// when not serving, even if a status or address list from the last wait is still held.
std::vector<CallAddress> Addresses(bool serving, const PortMapPlan::Status& status,
                                   const std::vector<std::string>& local, quint16 port,
                                   const PortMapPlan::Status& pinhole = {}) {
    if (!serving)
        return {};
    std::optional<RouterAddress> router;
    if (status.open)
        router = RouterAddress{status.open->externalAddress, status.open->externalPort};
    // The pinhole gives only an address, and an empty string stands for no pinhole; its external
    // port is not passed on.
    return WhereToCall(router, local, port,
                       pinhole.open ? pinhole.open->externalAddress : std::string());
}

}  // namespace

std::vector<std::string> SystemAddresses() {
    constexpr std::size_t kMax = 64;
    std::vector<std::string> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            // The limit counts across all interfaces and is tested before each entry, so a 65th
            // address ends the listing.
            if (out.size() == kMax)
                return out;
            out.push_back(entry.ip().toString().toStdString());
        }
    }
    return out;
}

NetReach::NetReach(frmNetComm& net, std::unique_ptr<IPortMapper> mapper,
                   std::unique_ptr<IPortMapper> pinholes, QObject* parent)
    : QObject(parent), localAddresses(&SystemAddresses), net_(net) {
    // This must come before the block below, which moves mapper away and leaves it null. Pinholes
    // given without a mapper are not used.
    if (mapper && pinholes) {
        pinholeWorker_ = std::make_unique<MappingWorker>(std::move(pinholes), [this] {
            QMetaObject::invokeMethod(this, &NetReach::TakeStatus, Qt::QueuedConnection);
        });
    }
    if (mapper) {
        // The worker reports from its own thread; the status is read back on this one.
        worker_ = std::make_unique<MappingWorker>(std::move(mapper), [this] {
            QMetaObject::invokeMethod(this, &NetReach::TakeStatus, Qt::QueuedConnection);
        });
    }
    // Queued: a drop and a new wait in one turn of the event loop keep the mapping.
    connect(&net_, &frmNetComm::linkStateChanged, this, &NetReach::Follow, Qt::QueuedConnection);
    // Picks up a wait that was already running when this object was made, for which no signal
    // would come.
    Follow();
}

NetReach::~NetReach() {
    // First, while this object is whole: the worker removes the mapping and stops reporting.
    worker_.reset();
    pinholeWorker_.reset();
}

void NetReach::SetMappingWanted(bool wanted) {
    if (wanted == mappingWanted_)
        return;
    mappingWanted_ = wanted;
    // The code route has a mapper of its own, so the wish is passed on to it.
    if (ice_)
        ice_->SetMappingWanted(wanted);
    Follow();
}

void NetReach::Follow() {
    const bool listening = net_.IsListening();
    // A connection counts as served when it follows a wait: this side accepted it.
    const bool serving = listening || (serving_ && net_.IsConnected());
    // Updated only while listening, so the port of the wait is kept for the call that follows it.
    if (listening)
        port_ = net_.ListeningPort();
    // The addresses are read once, as serving begins; a change of network during the wait shows
    // only at the next one.
    if (serving && !serving_)
        addresses_ = localAddresses ? localAddresses() : std::vector<std::string>{};
    serving_ = serving;
    for (MappingWorker* w : {worker_.get(), pinholeWorker_.get()}) {
        if (w == nullptr)
            continue;
        if (serving_ && mappingWanted_) {
            w->Want(port_);
        } else {
            w->Release();
        }
    }
    // Called directly as well as by the workers: serving_ may have changed, and without a worker
    // nothing else would emit changed.
    TakeStatus();
}

void NetReach::TakeStatus() {
    if (worker_)
        status_ = worker_->Status();
    if (pinholeWorker_)
        pinholeStatus_ = pinholeWorker_->Status();
    emit changed();
}

QString NetReach::MappingLine(Language language) const {
    return serving_ ? FromUtf8(status_.Line(language)) : QString();
}

QStringList NetReach::WhereToCall(Language language) const {
    QStringList out;
    for (const CallAddress& a : Addresses(serving_, status_, addresses_, port_, pinholeStatus_))
        out << FromUtf8(CallAddressText(a, language));
    return out;
}

void NetReach::SetCodeRoute(IceLink* ice, std::function<bool()> haveServers) {
    ice_ = ice;
    haveServers_ = std::move(haveServers);
    if (!ice_)
        return;
    // IceLink starts with its own default of true, so a box unticked earlier has to be passed on
    // here.
    ice_->SetMappingWanted(mappingWanted_);
    connect(ice_, &IceLink::changed, this, &NetReach::changed);
}

QString NetReach::Invitation() const {
    const QString direct =
        FromUtf8(InvitationText(Addresses(serving_, status_, addresses_, port_, pinholeStatus_)));
    // CodeLines is empty while the code is still being gathered; the invitation then carries the
    // direct address alone, or is empty if there is none.
    const QStringList code =
        serving_ && ice_ && ice_->Waiting() ? ice_->CodeLines() : QStringList();
    if (code.isEmpty())
        return direct;
    const QString lines = code.join(QLatin1Char('\n'));
    // The code stands alone when no address can be reached; otherwise it follows the direct
    // address as the second choice.
    if (direct.isEmpty())
        return QStringLiteral("Call me in Tabrillo with this code (it works for %1 minutes):\n")
                   .arg(IceLink::kCodeMinutes) +
               lines;
    return direct +
           // The invitation is read by the friend's program and in the friend's language, so it
           // stays English, as the wire does.
           QStringLiteral("\nIf that call does not go through, use this code in Tabrillo (it "
                          "works for %1 minutes):\n")
               .arg(IceLink::kCodeMinutes) +
           lines;
}

// The cases are tested in order, from a direct address without a code, which needs no advice, down
// to having neither. The later branches rely on the earlier returns.
QString NetReach::Advice() const {
    if (!serving_)
        return QString();
    const bool direct =
        !InvitationText(Addresses(serving_, status_, addresses_, port_, pinholeStatus_)).empty();
    const bool code = ice_ && ice_->Waiting() && !ice_->CodeLines().isEmpty();
    // An unset function counts as having no servers.
    const bool servers = haveServers_ && haveServers_();
    if (direct && !code)
        return QString();
    if (direct)
        return QCoreApplication::translate("tabrillo::NetReach", "Your friend can call you at the address in the invitation. The code in it is for "
            "when that call does not go through: then your friend sends you a reply code to "
            "paste below.");
    if (code && servers)
        return QCoreApplication::translate("tabrillo::NetReach", "No address of yours can be reached from the internet, so use the code route: send "
            "the invitation with its code, and paste below the reply code your friend sends "
            "back. If no route works, add a relay in Settings.");
    if (code)
        return QCoreApplication::translate("tabrillo::NetReach", "No address of yours can be reached from the internet. Use the code route to reach "
            "a friend in your home network; to reach one across the internet, add a STUN "
            "server, and for the hardest routers a relay, in Settings. Or let your friend wait "
            "for the call and you call.");
    // Asking the router may still open the port, and the code may still come.
    if (status_.state == PortMapPlan::Status::State::Asking ||
        (ice_ && ice_->Waiting() && ice_->phase() == IceLink::Phase::Gathering))
        return QString();
    // Reached only while serving with no direct address, no code and neither of them still on its
    // way.
    return QCoreApplication::translate("tabrillo::NetReach", "No address of yours can be reached from the internet yet, so there is no invitation to "
        "send. Let your friend wait for the call and you call.");
}

}  // namespace tabrillo
