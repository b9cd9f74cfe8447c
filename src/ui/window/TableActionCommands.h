#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Display.h"
#include "core/table/TableActions.h"
#include "core/table/Types.h"

class QWidget;

namespace tabrillo {

class ArenaContext;
class ArenaField;
class CardPainter;
class dlgCounters;
class dlgCreateToken;
class frmLookAtTop;
class frmReveal;

// The table actions as command lines, with the windows they ask in and show in: counters on a
// card or a player, tokens, looking at the top of the deck, revealing, the mulligan, dice and
// the coin, exiling the deck's top card, arrows and notes. Each does nothing unless table actions can be made (ArenaContext::TableActionsOn).
// The windows are created on first use as children of parent. context, field, painter, parent
// and showCardInfo must outlive it; showCardInfo is read when used.
class TableActionCommands {
  public:
    TableActionCommands(const ArenaContext& context, const ArenaField& field,
                        const CardPainter& painter, QWidget& parent,
                        const std::function<void(const Card&)>& showCardInfo);
    TableActionCommands(const TableActionCommands&) = delete;
    TableActionCommands& operator=(const TableActionCommands&) = delete;

    void CreateToken() const;
    // The counters of player pid (the local player when 0).
    void PlayerCounters(Int16 pid = 0) const;
    // The counter dialog for a field card the local player controls, set to op.
    void CardCounters(Int16 cid, CounterOp op) const;
    // One counter of this name added (step > 0) or taken off card cid, without asking.
    void StepCardCounter(Int16 cid, const std::string& name, int step) const;
    void LookAtTop();
    void RevealHand() const;
    void RevealRandom() const;
    void Mulligan() const;
    void RollDie();
    void FlipCoin() const;
    // The top card of the local deck into the exile, face up or face down.
    void ExileTop(bool faceDown) const;
    // Every arrow the local player drew.
    void RemoveArrows() const;
    // Asks for the note of a field card the local player controls.
    void EditNote(Int16 cid) const;

    // What the core's display shows: the deck's top cards, cards revealed.
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids) const;
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) const;

    dlgCounters& CounterDialog() const;
    dlgCreateToken& TokenDialog() const;
    frmLookAtTop& LookAtTopWindow() const;
    frmReveal& RevealWindow() const;

  private:
    const ArenaContext& c_;
    const ArenaField& field_;
    const CardPainter& painter_;
    QWidget& parent_;
    const std::function<void(const Card&)>& showCardInfo_;
    mutable QPointer<dlgCounters> counterDialog_;
    mutable QPointer<dlgCreateToken> tokenDialog_;
    mutable QPointer<frmLookAtTop> lookAtTop_;
    mutable QPointer<frmReveal> reveal_;
    int lastDieSides_ = 6;
    int lastLookCount_ = 3;
};

}  // namespace tabrillo
