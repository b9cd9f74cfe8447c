#include "comms/LineBuffer.h"

namespace tabrillo {

std::string ExtractLine(std::string& buffer) {
    const size_t end = buffer.find("\r\n");
    if (end == std::string::npos)
        return {};
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end + 2);
    return line;
}

LineBuffer::Result LineBuffer::Append(std::string_view data) {
    Result result;
    in_buffer_.append(data);
    // Scan with an offset and erase once: a burst of many short lines stays linear.
    size_t pos = 0;
    while (true) {
        const size_t end = in_buffer_.find("\r\n", pos);
        if (discarding_) {
            if (end == std::string::npos)
                break;
            discarding_ = false;
            pos = end + 2;
            continue;
        }
        if (end == std::string::npos)
            break;
        if (end > pos)
            result.lines.emplace_back(in_buffer_, pos, end - pos);
        pos = end + 2;
    }
    in_buffer_.erase(0, pos);
    const bool trailingCr = !in_buffer_.empty() && in_buffer_.back() == '\r';
    if (discarding_) {
        // Keep only a CR that may be the first half of the CR LF that ends the long line.
        in_buffer_.assign(trailingCr ? "\r" : "");
    } else if (in_buffer_.size() - (trailingCr ? 1 : 0) > max_line_) {
        ++result.discarded;
        discarding_ = true;
        in_buffer_.assign(trailingCr ? "\r" : "");
    }
    return result;
}

}  // namespace tabrillo
