#include "ui/dialogs/PortMappingSetting.h"

#include <QSettings>

namespace tabrillo {

namespace {

// Organization and application "tabrillo": the file lands in $XDG_CONFIG_HOME/tabrillo/.
QSettings Settings() {
    return QSettings(QStringLiteral("tabrillo"), QStringLiteral("tabrillo"));
}

const QString kKey = QStringLiteral("internet/askRouterToOpenPort");

}  // namespace

bool LoadPortMappingWanted() {
    return Settings().value(kKey, true).toBool();
}

void SavePortMappingWanted(bool wanted) {
    QSettings settings = Settings();
    settings.setValue(kKey, wanted);
}

}  // namespace tabrillo
