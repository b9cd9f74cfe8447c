#pragma once

#include <QString>
#include <mutex>
#include <string>
#include <map>
#include <utility>

#include "core/text/Text.h"

namespace tabrillo {

// The plain C++ layers' texts through the translations installed in the application
// (QCoreApplication::translate). Texts without a count are kept once looked up.
class QtTexts : public ITranslator {
public:
    std::string Translate(const Text& text, int n) const override;

private:
    mutable std::mutex mutex_;
    // By the addresses of context and source: a literal has one address (two equal ones may
    // share it, so both are the key).
    mutable std::map<std::pair<const char*, const char*>, std::string> cache_;
};

}  // namespace tabrillo
