#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for Qt's strings (found by argument-dependent lookup).
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
