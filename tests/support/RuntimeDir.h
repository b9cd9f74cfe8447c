#pragma once

#include <QString>

// Where the build puts the generated runtime files.
inline QString RuntimeDir() {
    const QString dir = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
    return dir.isEmpty() ? QStringLiteral(TABRILLO_DEFAULT_RUNTIME_DIR) : dir;
}
