#pragma once

#include <QObject>
#include <QPoint>
#include <array>

#include "core/table/Types.h"
#include "ui/window/ActionTable.h"

class QAction;
class QMenu;

namespace tabrillo {

class ArenaContext;
class ArenaView;
class CardCommands;
class FieldInput;
class GameCommands;
class PhaseCommands;
class TableActionCommands;
class frmArena;

// The table window's menus: the menu bar and the popups of a field card, the card list and the
// status lines, all built from one table of rows (caption, shortcut, when enabled, handler) into
// the window's named items. An item's enabled state is set from its row when its menu opens and
// when the window refreshes it. The menus' shortcuts come before a child's own keys. Every part
// it is handed must outlive it.
class ArenaMenus : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        const ArenaContext& context;
        GameCommands& game;
        CardCommands& cards;
        TableActionCommands& actions;
        PhaseCommands& phases;
        FieldInput& input;
        ArenaView& view;
    };

    ArenaMenus(frmArena& window, Parts parts);
    ~ArenaMenus() override;

    // The Game menu's enabled states, as on opening it.
    void PrepareGameMenu();
    // Every menu's enabled states that the game, the hold and the peer's offer decide, also those
    // of an open popup.
    void Refresh();
    // The View menu's zoom items.
    void RefreshView();
    // The popups, prepared for the card FieldInput::Work().PopupCid and opened at a screen point.
    void OpenCardPopup(QPoint globalPos);
    void OpenListPopup(Int16 lid, QPoint globalPos);
    // Player index's popup; nothing opens for a seat without a player.
    void OpenPlayerPopup(int index, QPoint globalPos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildFileMenu();
    void BuildGameMenu();
    void BuildViewMenu();
    void BuildToolsAndHelp();
    void BuildCardPopup();
    void BuildCounterMenu(QMenu* popup);
    void BuildListPopups();
    void PrepareCardPopup();
    void PrepareListPopups();
    void PrepareCounterMenu();
    bool Holds(When when) const;

    frmArena& w_;
    Parts p_;
    ActionTable table_;
    Int16 statusPopupPid_ = 0;
    std::array<QAction*, 2> pointAtPlayer_{};  // players 1 and 2
};

}  // namespace tabrillo
