#pragma once

#include <QListWidget>
#include <QStringList>
#include <memory>

#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/dlgDeckEditor.h"

namespace tabrillo::testing {

// A deck editor over the small test database, shown; Prepare sets its seams before it shows.
class DeckEditorFixture : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{DialogTestCards()};
    std::unique_ptr<dlgDeckEditor> editor;

    virtual void Prepare() {}
    void SetUp() override {
        editor = std::make_unique<dlgDeckEditor>(db, TestCardPainter());
        Prepare();
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }

    // The lines of the card list and of the deck list as they read.
    QStringList DBLines() const {
        QStringList lines;
        for (int i = 0; i < editor->DBLineCount(); ++i) lines << editor->DBLine(i);
        return lines;
    }
    QStringList DeckLines() const {
        QStringList lines;
        for (int i = 0; i < editor->listDeckCards->count(); ++i)
            lines << editor->listDeckCards->item(i)->text();
        return lines;
    }
};

}  // namespace tabrillo::testing
