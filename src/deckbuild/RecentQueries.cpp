/*
 * Keeps a short list of past searches in which Remember does the trimming, refusing and ordering,
 * and Assign rebuilds the list through it.
 */
#include "deckbuild/RecentQueries.h"

#include <algorithm>

namespace tabrillo {
namespace {

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

void RecentQueries::Remember(std::string_view query) {
    const std::string_view q = Trimmed(query);
    if (q.empty() || q.size() > kMaxBytes)
        return;
    // An earlier copy goes first, so a repeated search moves to the front instead of appearing
    // twice.
    std::erase(queries_, q);
    queries_.insert(queries_.begin(), std::string(q));
    // Only the oldest drops off.
    if (queries_.size() > kMax)
        queries_.resize(kMax);
}

void RecentQueries::Assign(const std::vector<std::string>& queries) {
    queries_.clear();
    // Oldest first through Remember, so the newest ends up in front again.
    for (auto it = queries.rbegin(); it != queries.rend(); ++it) Remember(*it);
}

}  // namespace tabrillo
