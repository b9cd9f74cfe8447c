#pragma once

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comms/Router.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"
#include "ui/arena/CardPainter.h"
#include "ui/window/ArenaDisplay.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

// The table window on a table of its own, wired as the program wires it, for the benchmarks.
// The border pictures are read from beside the benchmark.
struct BenchWindow {
    explicit BenchWindow(std::vector<CardInfoRecord> cards) : db(std::move(cards)) {}

    // Shows the window with a solitaire game for Ann, her deck count copies of card; false when
    // the pictures are missing or the window does not show.
    bool Open(int count, const std::string& card) {
        QString error;
        painter = CardPainter::Load(QCoreApplication::applicationDirPath(), &error);
        if (!painter) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        arena = std::make_unique<frmArena>(table, router, *painter, QString());
        display = std::make_unique<ArenaDisplay>(*arena);
        display->SetBeepEnabled(false);
        table.SetDisplay(*display);
        table.InitTable();
        table.GameMode = kModeSolitaire;
        table.LocalPID = 1;
        table.RemotePID = 2;
        std::string deck = QuoteText("Ann");
        for (int i = 0; i < count; ++i) deck += " " + QuoteText(card);
        table.LoadDecks(deck);
        table.TurnNumber = 1;
        arena->show();
        return QTest::qWaitForWindowExposed(arena.get());
    }

    InMemoryCardDatabase db;
    NullDisplay none;
    Table table{db, none};
    Router router{table};
    std::optional<CardPainter> painter;
    std::unique_ptr<frmArena> arena;
    std::unique_ptr<ArenaDisplay> display;
};

}  // namespace tabrillo
