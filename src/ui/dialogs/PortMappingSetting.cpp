/*
 * Keeps the port mapping choice as the number 1 or 0; only 1 reads as wanted.
 */
#include "ui/dialogs/PortMappingSetting.h"

#include "ui/common/Settings.h"

namespace tabrillo {

bool LoadPortMappingWanted() {
    return Settings::Number(setting::kInternetPortMapping, 1, 0, 1) == 1;
}

void SavePortMappingWanted(bool wanted) {
    Settings::Set(setting::kInternetPortMapping, wanted ? 1 : 0);
}

}  // namespace tabrillo
