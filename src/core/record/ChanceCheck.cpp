/*
 * Judges whether a recorded random result follows from the commitments stored beside it. Judge
 * parses the line, reads the commitments with ReadEvidence, recomputes each player's commitment
 * from the contribution in the line and compares the two. CheckChance does this for a single
 * entry. ChanceAudit adds memory across entries, so it must be given them in recorded order.
 */
#include "core/record/ChanceCheck.h"

#include <charconv>
#include <string_view>

namespace tabrillo {

namespace {

struct Evidence {
    Int16 stream = 0;
    std::uint64_t index = 0;
    std::string c1;
    std::string c2;
};

// Cuts the first word off text and moves text past one space. Two spaces in a row therefore yield
// an empty word.
std::string_view Word(std::string_view& text) {
    const size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return word;
}

std::optional<Evidence> ReadEvidence(std::string_view text) {
    Evidence e;
    const std::string_view stream = Word(text);
    const std::string_view index = Word(text);
    e.c1 = std::string(Word(text));
    e.c2 = std::string(Word(text));
    // Nineteen decimal digits always fit in 64 bits. Text left after the fourth word makes the
    // evidence unreadable.
    if ((stream != "1" && stream != "2") || !text.empty() || e.c1.size() != 64 ||
        e.c2.size() != 64 || index.empty() || index.size() > 19)
        return std::nullopt;
    e.stream = static_cast<Int16>(stream[0] - '0');
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), e.index);
    // Index 0 is refused because ChanceAudit uses 0 for "no draw yet".
    if (ec != std::errc() || end != index.data() + index.size() || e.index == 0)
        return std::nullopt;
    return e;
}

ChanceVerdict Broken(RandomWord word, std::string why) {
    return {ChanceVerdict::Kind::DoesNotFollow, word, std::move(why)};
}

ChanceVerdict Judge(const RecordSetup& setup, const RecordEntry& entry, Evidence* evidence) {
    const std::optional<RandomLine> random = ParseRandomLine(entry.line);
    const bool shared = setup.chance == kChanceShared;
    if (!random || random->form == RandomLine::Form::Purpose) {
        if (!entry.chance.empty())
            return Broken(RandomWord::Shuffle, "commitments stand beside a line that draws nothing");
        return {};
    }
    const RandomWord word = random->action.word;
    // Without commitments the setup decides: a game that did not share chance gives NotShared, one
    // that did gives DoesNotFollow.
    if (entry.chance.empty()) {
        if (!shared)
            return {ChanceVerdict::Kind::NotShared, word, {}};
        return Broken(word, random->form == RandomLine::Form::Plain
                                ? "its result was chosen by one program"
                                : "it has no commitments: it was not drawn by both programs");
    }
    if (random->form != RandomLine::Form::Drawn)
        return Broken(word, "its result was chosen by one program");
    const std::optional<Evidence> e = ReadEvidence(entry.chance);
    if (!e)
        return Broken(word, "its commitments cannot be read");
    for (Int16 pid : {Int16{1}, Int16{2}}) {
        const std::string& committed = pid == 1 ? e->c1 : e->c2;
        // The stream and index go into the commitment too, so commitments copied from another draw
        // do not match even if the contribution is the same.
        if (CommitmentHex(pid, e->stream, e->index, random->draw->Of(pid)) != committed) {
            return Broken(word, "player " + std::to_string(pid) +
                                    "'s contribution does not match its commitment");
        }
    }
    // Filled only for a Fair verdict; the caller must not use it after any other.
    if (evidence != nullptr)
        *evidence = *e;
    return {ChanceVerdict::Kind::Fair, word, {}};
}

}  // namespace

ChanceVerdict CheckChance(const RecordSetup& setup, const RecordEntry& entry) {
    return Judge(setup, entry, nullptr);
}

ChanceVerdict ChanceAudit::Check(const RecordEntry& entry) {
    Evidence e;
    ChanceVerdict v = Judge(setup_, entry, &e);
    if (v.kind == ChanceVerdict::Kind::Fair) {
        std::uint64_t& last = last_[static_cast<std::size_t>(e.stream - 1)];
        // Indexes must rise within a stream but may skip: 3 then 7 passes, a second 7 or a later 5
        // does not. A refused entry changes neither last nor the counters.
        if (e.index <= last) {
            return Broken(v.word, "it is draw " + std::to_string(e.index) + " of player " +
                                      std::to_string(e.stream) + "'s actions, after draw " +
                                      std::to_string(last));
        }
        last = e.index;
        ++fair_;
    } else if (v.kind == ChanceVerdict::Kind::NotShared) {
        ++not_shared_;
    }
    return v;
}

std::string ChanceMarkText(const ChanceVerdict& verdict) {
    switch (verdict.kind) {
        case ChanceVerdict::Kind::NotRandom:
            return {};
        case ChanceVerdict::Kind::Fair:
            return "Fair: both programs drew it, and it checks.";
        case ChanceVerdict::Kind::NotShared:
            return "Not shared: one program chose it.";
        case ChanceVerdict::Kind::DoesNotFollow:
            break;
    }
    // The period is added here, so a reason in why must be written without one.
    return "Not fair: " + verdict.why + ".";
}

}  // namespace tabrillo
