#pragma once

#include <QMap>
#include <QString>

#include "core/table/Counters.h"

namespace tabrillo::automation {

// The counters of a card or a player on the bus: a{sn}, name to count, by name.
using CounterMap = QMap<QString, qint16>;

CounterMap ToCounterMap(const CounterSet& counters);

// Makes CounterMap known to the bus layer; idempotent. Called before any object is published
// and by clients before they read a reply holding one.
void RegisterBusTypes();

}  // namespace tabrillo::automation
