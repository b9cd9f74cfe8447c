#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <optional>

#include "ui/arena/CardPainter.h"

namespace tabrillo::testing {

// The card painter over the border pictures the build puts beside the program.
inline const CardPainter& TestCardPainter() {
    static const std::optional<CardPainter> painter = [] {
        QString error;
        auto p = CardPainter::Load(qEnvironmentVariable("TABRILLO_RUNTIME_DIR"), &error);
        if (!p) {
            ADD_FAILURE() << error.toStdString();
            std::abort();
        }
        return p;
    }();
    return *painter;
}

}  // namespace tabrillo::testing
