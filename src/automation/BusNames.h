#pragma once

// The fixed names of the automation interface on the session bus. They never change between
// versions: a client written today must find a program built tomorrow.
namespace tabrillo::automation {

// Every running program owns kServicePrefix + "p" + its process id; the first one also owns
// kServiceName.
inline constexpr char kServiceName[] = "org.tabrillo.Tabrillo";
inline constexpr char kServicePrefix[] = "org.tabrillo.Tabrillo.";

inline constexpr char kApplicationPath[] = "/org/tabrillo/Application";
inline constexpr char kCardViewPathPrefix[] = "/org/tabrillo/CardView/";

inline constexpr char kApplicationInterface[] = "org.tabrillo.Application1";
inline constexpr char kCardViewInterface[] = "org.tabrillo.CardView1";
inline constexpr char kControlInterface[] = "org.tabrillo.Control1";

// Error names.
inline constexpr char kErrorNoSuchCard[] = "org.tabrillo.Error.NoSuchCard";
inline constexpr char kErrorOverflow[] = "org.tabrillo.Error.Overflow";
inline constexpr char kErrorInvalidArgs[] = "org.tabrillo.Error.InvalidArgs";
inline constexpr char kErrorFailed[] = "org.tabrillo.Error.Failed";
inline constexpr char kErrorAccessDenied[] = "org.tabrillo.Error.AccessDenied";
inline constexpr char kErrorNotAvailable[] = "org.tabrillo.Error.NotAvailable";
// A line was refused: the game waits for its lost link to come back.
inline constexpr char kErrorHeld[] = "org.tabrillo.Error.Held";
// A table-action line was refused: the peer's program did not offer the table actions.
inline constexpr char kErrorNotOffered[] = "org.tabrillo.Error.NotOffered";

}  // namespace tabrillo::automation
