#pragma once

// The conventions every Tabrillo command-line tool keeps, as GNU programs do: --help and -h
// on standard output with status 0, --version, status 2 for misuse (found before any file is
// read or any connection made), status 1 for a file or runtime failure, and every message in
// one form, "PROGRAM: what went wrong".

#include <cstdio>
#include <string>

namespace tabrillo::tool {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// "PROGRAM VERSION" on standard output.
inline int Version(const char* program) {
    std::printf("%s %s\n", program, TABRILLO_VERSION);
    return 0;
}

// A wrong command line: the reason and where to read the right one.
inline int Misuse(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program, why.c_str(),
                 program);
    return kExitUsage;
}

// A file that cannot be used or a failure while running.
inline int Failure(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program, why.c_str());
    return kExitFailure;
}

}  // namespace tabrillo::tool
