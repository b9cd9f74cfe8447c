#pragma once

#include <string>
#include <utility>

namespace tabrillo {

// Success, or a failure with a message meant for the user.
class Result {
  public:
    static Result Ok() { return Result(); }
    static Result Error(std::string message) { return Result(std::move(message)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return message_; }

  private:
    Result() = default;
    explicit Result(std::string message) : failed_(true), message_(std::move(message)) {}
    bool failed_ = false;
    std::string message_;
};

}  // namespace tabrillo
