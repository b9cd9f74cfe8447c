/*
 * Copies a counter set into the name-to-count map sent over the bus, and registers that map type
 * with Qt D-Bus.
 */
#include "automation/CounterMap.h"

#include <QDBusMetaType>

#include "ui/common/ByteText.h"

namespace tabrillo::automation {

CounterMap ToCounterMap(const CounterSet& counters) {
    CounterMap map;
    for (const CounterSet::Entry& e : counters.Entries()) map.insert(FromBytes(e.name), e.count);
    return map;
}

void RegisterBusTypes() {
    qDBusRegisterMetaType<CounterMap>();
}

}  // namespace tabrillo::automation
