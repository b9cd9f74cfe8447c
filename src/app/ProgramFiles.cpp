#include "app/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include "ui/common/Settings.h"

namespace tabrillo {

namespace {

const QString kCardDatabase = QStringLiteral("cardinfo.dat");

bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

}  // namespace

ProgramFiles FindProgramFiles(const QString& appDir, const QString& userDataDir) {
    ProgramFiles files;
    // The build tree marks itself by the bundled database beside the executable.
    files.dataDir =
        IsFile(appDir + QLatin1Char('/') + kCardDatabase)
            ? appDir
            : QDir::cleanPath(appDir + QLatin1Char('/') + QLatin1String(TABRILLO_DATA_FROM_BIN));
    const QString own = userDataDir + QLatin1Char('/') + kCardDatabase;
    files.ownCardDatabase = !userDataDir.isEmpty() && IsFile(own);
    files.cardDatabase =
        files.ownCardDatabase ? own : files.dataDir + QLatin1Char('/') + kCardDatabase;
    return files;
}

QIcon ProgramIcon(const QString& appDir) {
    const QString theme =
        QDir::cleanPath(appDir + QLatin1Char('/') + QLatin1String(TABRILLO_ICONS_FROM_BIN));
    const QString name = QLatin1String(kAppId) + QStringLiteral(".png");
    QIcon icon;
    // The window system is sent every size at start-up; desktops take larger ones from the
    // desktop entry's icon, so the largest two would only slow the first window down.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QString file = QStringLiteral("%1/%2x%2/apps/%3").arg(theme).arg(size).arg(name);
        if (!IsFile(file))
            continue;
        // Read as PNG by Qt's own reader: guessing the format, as QIcon::addFile does, loads
        // every image format plugin before the first window maps.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void ApplyProgramIdentity() {
    QCoreApplication::setOrganizationName(QLatin1String(kSettingsName));
    QCoreApplication::setApplicationName(QLatin1String(kSettingsName));
    QCoreApplication::setApplicationVersion(QStringLiteral(TABRILLO_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
}

}  // namespace tabrillo
