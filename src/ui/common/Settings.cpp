/*
 * Holds the one settings store of the process in file-level variables, which the static methods
 * share. Open checks the file before QSettings sees it, then either sets store, moves the file
 * aside or leaves store null. A null store is the closed state: reads return their fallback and
 * writes do nothing. Reads check type and size or range, and both forms of Set end in one write.
 * Problems go through Warn, which holds them back until ShowWarningsIn supplies a place to show
 * them.
 */
#include "ui/common/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

namespace tabrillo {

namespace {

std::unique_ptr<QSettings> store;
// Shared by both warnings about saving: after either one, neither is given again until Close
// resets it.
bool writeWarned = false;
QString sampleDeckFolder;

// Where warnings are shown besides standard error, and those that wait for it.
std::function<void(const QString&)> shownIn;
QStringList waiting;

// Standard error gets the text at once in either case; only the second way of showing it can wait.
void Warn(const QString& text) {
    qWarning("tabrillo: %s", qPrintable(text));
    if (shownIn)
        shownIn(text);
    else
        waiting << text;
}

QString Under(QStandardPaths::StandardLocation location, const QString& tail) {
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + tail;
}

// A NUL is valid UTF-8, so it needs its own test.
bool IsSettingsText(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is turned into a QString, so this must come before
    // hasError is asked.
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

// Moves a damaged file out of the way, kept for whoever wants to look at it, and starts afresh.
void SetAside(const QString& path, const QString& fault) {
    const QString aside = path + QStringLiteral(".bad");
    // QFile::rename does not overwrite, so an earlier .bad file has to go first; only the latest
    // damaged file is kept.
    QFile::remove(aside);
    // On failure store stays null, so the damaged file is not written over.
    if (!QFile::rename(path, aside)) {
        Warn(QStringLiteral("the settings file %1 %2 and cannot be set aside; nothing is "
                            "remembered this run")
                 .arg(path, fault));
        return;
    }
    Warn(QCoreApplication::translate(
             "tabrillo::Settings",
             "the settings file %1 %2; it is kept as %3 and the settings start afresh")
             .arg(path, fault, aside));
    // The path is free now, so this store starts empty.
    store = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace

QString Settings::DefaultPath() {
    // The generic location adds no program name, so the tail carries the folder as well as the
    // file; arg fills both %1 places.
    return Under(QStandardPaths::GenericConfigLocation,
                 QStringLiteral("%1/%1.conf").arg(QLatin1String(kSettingsName)));
}

QString Settings::UserDataDir() {
    return Under(QStandardPaths::GenericDataLocation, QLatin1String(kSettingsName));
}

void Settings::Open(const QString& path) {
    // Closing first means that every early return below leaves the store closed, even if another
    // file was open before.
    Close();
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone, hence the second test.
    if (info.exists() || info.isSymLink()) {
        // Someone else's file, or one we may not touch: leave it be.
        QString problem;
        QFile file(path);
        // A link is never written through: the save would replace the file it points to.
        if (info.isSymLink())
            problem = QCoreApplication::translate("tabrillo::Settings",
                                                  "is a symbolic link, which is left as it is");
        else if (!info.isFile())
            problem = QCoreApplication::translate("tabrillo::Settings", "is not a regular file");
        else if (!file.open(QIODevice::ReadOnly))
            problem = QCoreApplication::translate("tabrillo::Settings", "cannot be read (%1)")
                          .arg(file.errorString());
        // In these cases the file is neither moved nor replaced, and the store stays closed.
        if (!problem.isEmpty()) {
            Warn(
                QCoreApplication::translate(
                    "tabrillo::Settings", "the settings file %1 %2; nothing is remembered this run")
                    .arg(path, problem));
            return;
        }
        // The size is checked before anything is read. A file of exactly 262144 bytes is still
        // accepted.
        if (info.size() > kMaxFileBytes) {
            SetAside(path,
                     QCoreApplication::translate("tabrillo::Settings", "is larger than %1 KiB")
                         .arg(kMaxFileBytes / 1024));
            return;
        }
        // QSettings takes most garbage for keys; what it writes is UTF-8 text without NULs.
        if (!IsSettingsText(file.read(kMaxFileBytes + 1))) {
            SetAside(path,
                     QCoreApplication::translate("tabrillo::Settings", "is not a settings file"));
            return;
        }
    }
    // A path with no file yet also gets here and gives an empty store.
    store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (store->status() != QSettings::NoError) {
        // The store on the damaged file must be gone before the file is moved and a new one is
        // made on the same path.
        store.reset();
        SetAside(path, QCoreApplication::translate("tabrillo::Settings", "is malformed"));
    }
}

void Settings::ShowWarningsIn(std::function<void(const QString& text)> show) {
    shownIn = std::move(show);
    if (shownIn) {
        // The list is emptied before the first text is shown, so no text is handed over twice,
        // even if show causes another warning.
        for (const QString& text : std::exchange(waiting, {})) shownIn(text);
    }
}

void Settings::Close() {
    // Warnings still waiting, the function that shows them and the sample deck folder outlast a
    // close.
    store.reset();
    writeWarned = false;
}

bool Settings::IsOpen() {
    return store != nullptr;
}

QString Settings::Text(const char* key, const QString& fallback, qsizetype maxLength) {
    if (!store)
        return fallback;
    const QVariant value = store->value(QLatin1String(key));
    // A missing key gives an invalid value, and an unquoted comma in the file makes a string list;
    // both end in the fallback. A stored empty text is returned as it is.
    if (value.typeId() != QMetaType::QString)
        return fallback;
    const QString text = value.toString();
    // Text that is too long is refused whole, not cut.
    return text.size() <= maxLength ? text : fallback;
}

int Settings::Number(const char* key, int fallback, int min, int max) {
    if (!store)
        return fallback;
    const QVariant value = store->value(QLatin1String(key));
    // A number read from the file arrives as text, while one set during this run is still an int;
    // toString below serves both.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Int)
        return fallback;
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    // A value out of range is not moved to the nearest limit: with 10 to 400 allowed, 500 gives
    // the fallback.
    return ok && n >= min && n <= max ? n : fallback;
}

QByteArray Settings::Bytes(const char* key, qsizetype maxLength) {
    if (!store)
        return {};
    const QVariant value = store->value(QLatin1String(key));
    // Plain text typed into the file is not a byte array and counts as absent. Callers cannot tell
    // a missing value from an empty one.
    if (value.typeId() != QMetaType::QByteArray)
        return {};
    const QByteArray bytes = value.toByteArray();
    return bytes.size() <= maxLength ? bytes : QByteArray();
}

void Settings::Set(const char* key, const QVariant& value) {
    Set({{key, value}});
}

void Settings::Set(std::initializer_list<std::pair<const char*, QVariant>> values) {
    if (!store)
        return;
    // Made a link since it was opened: saving would write into the link's target.
    if (QFileInfo(store->fileName()).isSymLink()) {
        if (!writeWarned) {
            writeWarned = true;
            Warn(QStringLiteral("the settings file %1 has become a symbolic link; nothing more "
                                "is saved this run")
                     .arg(store->fileName()));
        }
        // These values are dropped, but the store stays open and reads still give the earlier
        // ones.
        return;
    }
    // setValue changes only memory; the single sync after the loop writes all values together, and
    // status tells how that went.
    for (const auto& [key, value] : values) store->setValue(QLatin1String(key), value);
    store->sync();
    if (store->status() != QSettings::NoError && !writeWarned) {
        writeWarned = true;
        Warn(QCoreApplication::translate("tabrillo::Settings", "the settings cannot be saved to %1")
                 .arg(store->fileName()));
    }
}

QString Settings::DeckFolder() {
    const QString remembered = Text(setting::kDeckEditorFolder);
    // A folder since removed would open the dialog somewhere arbitrary.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    // Reached when nothing is remembered or the remembered folder is gone; the setting itself is
    // left unchanged.
    return sampleDeckFolder;
}

void Settings::RememberDeckFolder(const QString& deckFile) {
    // Stored as an absolute path, so it still holds when a later run starts in another directory.
    Set(setting::kDeckEditorFolder, QFileInfo(deckFile).absolutePath());
}

void Settings::SetSampleDeckFolder(const QString& folder) {
    sampleDeckFolder = folder;
}

}  // namespace tabrillo
