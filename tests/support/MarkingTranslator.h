#pragma once

#include <string>

#include "core/text/Text.h"

namespace tabrillo::test {

// Marks every text it hands out with <...>, so a text that did not come through it shows, and
// so does a sentence glued from pieces.
class MarkingTranslator : public ITranslator {
public:
    std::string Translate(const Text& text, int n) const override {
        return std::string("<") + (n == 1 && text.singular ? text.singular : text.source) + ">";
    }
};

}  // namespace tabrillo::test
