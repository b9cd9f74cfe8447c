#pragma once

namespace tabrillo {

// Whether waiting for a call asks the router to open the port: on until the user turns it off,
// and remembered between runs.
bool LoadPortMappingWanted();
void SavePortMappingWanted(bool wanted);

}  // namespace tabrillo
