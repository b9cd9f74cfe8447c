#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <optional>

#include "support/RuntimeDir.h"
#include "ui/arena/CardPainter.h"

namespace tabrillo {

// The card painter over the border pictures the build put in the runtime folder; a test cannot
// go on without it.
inline const CardPainter& RuntimePainter() {
    static const std::optional<CardPainter> painter = [] {
        QString error;
        auto p = CardPainter::Load(RuntimeDir(), &error);
        if (!p) {
            ADD_FAILURE() << error.toStdString();
            std::abort();
        }
        return p;
    }();
    return *painter;
}

}  // namespace tabrillo
