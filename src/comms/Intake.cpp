/*
 * Queues the complete lines cut from incoming bytes and hands them out one at a time, pausing when
 * sliceGoesOn says so.
 */
#include "comms/Intake.h"

namespace tabrillo {

int Intake::Feed(std::string_view data) {
    LineBuffer::Result received = buffer_.Append(data);
    for (std::string& line : received.lines) lines_.push_back(std::move(line));
    return received.discarded;
}

bool Intake::Drain(const std::function<void(std::string& line)>& handle) {
    if (draining_)
        return lines_.empty();  // the running Drain goes on with the rest
    draining_ = true;
    while (!lines_.empty()) {
        if (sliceGoesOn && !sliceGoesOn()) {
            draining_ = false;
            if (resumeLater)
                resumeLater();
            return false;
        }
        // Taken off the queue before handle runs, so a Reset from inside handle leaves this line
        // intact.
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        handle(line);
    }
    draining_ = false;
    return true;
}

void Intake::Reset() {
    lines_.clear();
    buffer_.Clear();
}

}  // namespace tabrillo
