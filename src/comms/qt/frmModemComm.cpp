#include "comms/qt/frmModemComm.h"

namespace tabrillo {

frmModemComm::frmModemComm(Router& router, QObject* parent)
    : QObject(parent), port_(this), timer_(this), link_(router, port_, timer_) {
    link_.onCommError = [this](int count, const std::string&) { emit commErrorSignalled(count); };
    link_.onTerminal = [this](const std::string& chars) {
        emit terminalReceived(QByteArray(chars.data(), static_cast<qsizetype>(chars.size())));
    };
}

}  // namespace tabrillo
