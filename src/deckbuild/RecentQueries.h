#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabrillo {

// The searches used last, newest first: each at most once, at most kMax of them.
class RecentQueries {
  public:
    static constexpr std::size_t kMax = 20;
    // Longer searches are not kept: the list is read back from a settings file.
    static constexpr std::size_t kMaxBytes = 1000;

    // Blanks around query are left out; an empty or overlong query is not kept.
    void Remember(std::string_view query);
    // Replaces the list; what Remember would refuse, repeats and the surplus are left out.
    void Assign(const std::vector<std::string>& queries);
    const std::vector<std::string>& Queries() const { return queries_; }

  private:
    std::vector<std::string> queries_;
};

}  // namespace tabrillo
