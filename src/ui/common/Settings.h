#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

namespace tabrillo {

// The program's identity: settings, icons, desktop entry and bus names all use it.
inline constexpr char kAppId[] = "org.tabrillo.Tabrillo";
// Organization and application name, so that a plain QSettings() lands in
// $XDG_CONFIG_HOME/tabrillo/tabrillo.conf as Settings does.
inline constexpr char kSettingsName[] = "tabrillo";

// Every remembered setting, one key each.
namespace setting {
// The language chosen in the settings window ("de", "en", ...); "" or unset: the system's.
inline constexpr char kLanguage[] = "General/Language";
inline constexpr char kPlayerName[] = "NewGame/PlayerName";
inline constexpr char kDeckFile[] = "NewGame/DeckFile";
inline constexpr char kDeckEditorFolder[] = "DeckEditor/Folder";
// The deck editor's searches used last (a JSON array of texts, newest first), how its deck
// list is sorted and grouped, the visual deck's zoom (percent) and grouping, the sample hand's
// zoom.
inline constexpr char kDeckEditorSearches[] = "DeckEditor/RecentSearches";
inline constexpr char kDeckEditorSort[] = "DeckEditor/Sort";
inline constexpr char kDeckEditorGroup[] = "DeckEditor/Group";
inline constexpr char kDeckEditorZoom[] = "DeckEditor/Zoom";
inline constexpr char kDeckEditorVisualGroup[] = "DeckEditor/VisualGroup";
inline constexpr char kDeckEditorHandZoom[] = "DeckEditor/HandZoom";
// The deck editor's size and place when it was last closed.
inline constexpr char kDeckEditorGeometry[] = "DeckEditor/Geometry";
inline constexpr char kModemPort[] = "Modem/Port";
// For the internet dialog and the table window.
inline constexpr char kInternetMode[] = "Internet/Mode";
inline constexpr char kInternetAddress[] = "Internet/Address";
inline constexpr char kInternetPort[] = "Internet/Port";
inline constexpr char kInternetPortMapping[] = "Internet/PortMapping";
inline constexpr char kArenaGeometry[] = "Arena/Geometry";
inline constexpr char kArenaPanelState[] = "Arena/PanelState";
inline constexpr char kArenaZoom[] = "Arena/Zoom";
// The tokens made lately, newest first (a JSON array of name, power, toughness, text).
inline constexpr char kRecentTokens[] = "Tokens/Recent";
// 1: entering one's own untap phase untaps one's permanents, entering the draw phase draws.
inline constexpr char kPhaseUntap[] = "Phases/Untap";
inline constexpr char kPhaseDraw[] = "Phases/Draw";
}  // namespace setting

// The settings remembered between runs: one INI file, written at once on every change. Only
// the program opens the store (at start-up); until then reads give the fallback and writes go
// nowhere, so tests and tools never touch the user's file. Values read back are checked: one of
// the wrong type, size or range gives the fallback. Problems with the file are told once each as
// a warning (qWarning, and where ShowWarningsIn says) and never stop the program. GUI thread
// only.
class Settings {
  public:
    // A file larger than this is not read.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;
    // Longest text and byte value read back.
    static constexpr qsizetype kMaxTextLength = 4096;
    static constexpr qsizetype kMaxBytesLength = 16 * 1024;

    // $XDG_CONFIG_HOME/tabrillo/tabrillo.conf.
    static QString DefaultPath();
    // $XDG_DATA_HOME/tabrillo: game records and the user's own card database.
    static QString UserDataDir();

    // Opens the store on path. A file that cannot be read (not a regular file, too large,
    // unreadable, malformed) is moved aside to path + ".bad" and the store starts empty; when it
    // cannot be moved, nothing is remembered this run.
    static void Open(const QString& path = DefaultPath());
    // Each warning is also handed to show, for someone who sees no standard error (started
    // from the menu); those told before show was given are handed to it at once. Unset: none.
    static void ShowWarningsIn(std::function<void(const QString& text)> show);
    // Back to the closed state; the file stays.
    static void Close();
    static bool IsOpen();

    static QString Text(const char* key, const QString& fallback = {},
                        qsizetype maxLength = kMaxTextLength);
    static int Number(const char* key, int fallback, int min, int max);
    static QByteArray Bytes(const char* key, qsizetype maxLength = kMaxBytesLength);

    // Stores value and writes the file.
    static void Set(const char* key, const QVariant& value);
    // Stores every value and writes the file once (the file is locked and written anew each
    // time it is written).
    static void Set(std::initializer_list<std::pair<const char*, QVariant>> values);

    // Where deck file dialogs start: the folder of the deck last opened or saved in the deck
    // editor, or, until there is one, the folder of the sample decks ("" when not set: the
    // current folder).
    static QString DeckFolder();
    static void RememberDeckFolder(const QString& deckFile);
    // Set once at start-up to the folder the program's sample decks lie in.
    static void SetSampleDeckFolder(const QString& folder);

    Settings() = delete;
};

}  // namespace tabrillo
