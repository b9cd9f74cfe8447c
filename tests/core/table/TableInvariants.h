/*
 * Walks a table and returns a sentence about the first broken rule, or an empty string when none
 * is found. The location lists come first and are counted per card id; then each card is checked
 * against that count, and last come the arrows and the phase. The table is only read, so a test
 * can call this after any run of commands.
 */
#pragma once

#include <string>
#include <vector>

#include "core/table/Table.h"

namespace tabrillo::test {

// Checks every location invariant of the table; "" when all hold, else what is wrong.
inline std::string CheckInvariants(const Table& t) {
    if (!t.Location(0).empty())
        return "the field's list is not empty";
    // Card ids start at 1, so slot 0 stays unused and 12 cards need 13 slots.
    std::vector<int> seen(static_cast<size_t>(t.CardCount()) + 1, 0);
    for (int lid = 1; lid < kLocationCount; ++lid) {
        for (Int16 cid : t.Location(lid)) {
            // Must come first, since the id is used as an index right after.
            if (!t.IsValidCid(cid))
                return "bad card id " + std::to_string(cid);
            if (t.CardAt(cid).Location != lid)
                return "card " + std::to_string(cid) + " listed in " + std::to_string(lid) +
                       " but lies in " + std::to_string(t.CardAt(cid).Location);
            ++seen[static_cast<size_t>(cid)];
        }
    }
    for (int cid = 1; cid <= t.CardCount(); ++cid) {
        const Card& c = t.CardAt(cid);
        const std::string id = "card " + std::to_string(cid);
        if (c.Cid != cid)
            return id + " has id " + std::to_string(c.Cid);
        if (c.Location < -1 || c.Location >= kLocationCount)
            return id + " lies in " + std::to_string(c.Location);
        // Cards on the field (0) or at -1 stand in no list, and those in 1 or higher in exactly
        // one. A card entered twice in its own list counts 2 and fails here.
        const int expected = c.Location >= 1 ? 1 : 0;
        if (seen[static_cast<size_t>(cid)] != expected)
            return id + " listed " + std::to_string(seen[static_cast<size_t>(cid)]) + " times";
        if (c.OwnerPID != 1 && c.OwnerPID != 2)
            return id + " has owner " + std::to_string(c.OwnerPID);
        if (c.ControllerPID != 1 && c.ControllerPID != 2)
            return id + " has controller " + std::to_string(c.ControllerPID);
        if (c.Location != kLidField &&
            (c.FaceDown || !c.Counters.Empty() || c.AttachedTo != 0 || c.NoUntap || !c.Note.empty()))
            return id + " is face down or has counters, an attachment, a mark or a note off the field";
        // The host must itself be unattached, which keeps attachments one level deep: with 5 on
        // 12, putting 13 on 5 fails.
        if (c.AttachedTo != 0) {
            if (!t.IsValidCid(c.AttachedTo) || c.AttachedTo == cid ||
                t.CardAt(c.AttachedTo).Location != kLidField || t.CardAt(c.AttachedTo).AttachedTo != 0)
                return id + " is attached to " + std::to_string(c.AttachedTo);
            // The column must match exactly, while the height may be equal or lower on the table:
            // under a host at 400,200 a card at 400,212 passes and one at 400,199 fails.
            if (c.LocationX != t.CardAt(c.AttachedTo).LocationX ||
                c.LocationY < t.CardAt(c.AttachedTo).LocationY)
                return id + " does not lie under its host";
        }
        if (CharacterCount(c.Note) > kMaxNoteCharacters)
            return id + " has too long a note";
        if (c.IsToken && c.Location != kLidField && c.Location != kLidNowhere)
            return id + " is a token in location " + std::to_string(c.Location);
        if (c.Counters.Entries().size() > CounterSet::kMaxNames)
            return id + " has too many counters";
        for (const auto& e : c.Counters.Entries()) {
            // A counter that drops to zero must lose its entry, not stay with count 0.
            if (e.count < 1 || !IsValidCounterName(e.name))
                return id + " has a bad counter";
        }
    }
    if (t.Arrows.size() > Table::kMaxArrows)
        return "too many arrows";
    for (size_t i = 0; i < t.Arrows.size(); ++i) {
        const Arrow& a = t.Arrows[i];
        const auto onField = [&](Int16 cid) {
            return t.IsValidCid(cid) && t.CardAt(cid).Location == kLidField;
        };
        // Strict order between neighbours catches duplicates too, as equal arrows are not less
        // than each other.
        if (i > 0 && !(t.Arrows[i - 1] < a))
            return "the arrows are not sorted and unique";
        // An arrow points at a card or a player, not both: a nonzero toCid requires toPid 0.
        if (!Table::IsValidPid(a.pid) || !onField(a.from) ||
            (a.toCid != 0 ? !onField(a.toCid) || a.toCid == a.from || a.toPid != 0
                          : !Table::IsValidPid(a.toPid)))
            return "arrow " + std::to_string(i) + " has an end off the field";
    }
    if (!t.PhasesShown && t.Phase != 0)
        return "a phase without the phase bar";
    // The upper bound is inclusive because 0 stands for no phase.
    if (t.Phase < 0 || t.Phase > kPhaseCount)
        return "phase " + std::to_string(t.Phase);
    return {};
}

}  // namespace tabrillo::test
