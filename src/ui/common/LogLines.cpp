/*
 * Keeps a growing text as a deque of lines, with running totals of characters and pixel heights,
 * so the length and full height need no walk over the lines. Text changes go through SetText,
 * which corrects both totals; code that adds or removes whole lines adjusts them itself. Line
 * numbers are absolute, first_ being the number of lines_.front(). Lookups by offset or height
 * walk from the nearer end. The deque must never become empty, since lines_.back() is used without
 * a check.
 */
#include "ui/common/LogLines.h"

#include <algorithm>
#include <cmath>

namespace tabrillo {

LogLines::LogLines() {
    lines_.emplace_back();
    lines_.back().height = Estimate(0);
    height_ = lines_.back().height;
}

// A place in a dropped line becomes the start of the first line left, whatever its column: with
// first_ at 5, {3, 7} gives {5, 0}.
LogPos LogLines::Clamp(LogPos pos) const {
    if (pos.line < first_)
        return {first_, 0};
    if (pos.line >= End())
        return EndPos();
    return {pos.line, std::clamp<qsizetype>(pos.col, 0, Text(pos.line).size())};
}

int LogLines::Estimate(qsizetype chars) const {
    // An empty line still takes one row. With 100 characters to a row and rows 16 high, 250
    // characters give 3 rows, so 48. The cap keeps the result within int.
    const double rows = std::max(1.0, std::ceil(static_cast<double>(chars) / rowChars_));
    return static_cast<int>(std::min(rows * rowHeight_, 1e9));
}

void LogLines::SetText(Line& line, QString text) {
    chars_ += text.size() - line.text.size();
    line.text = std::move(text);
    // The old height leaves the total before the new one enters. A measured height is given up, as
    // it belonged to the old text.
    height_ -= line.height;
    line.height = Estimate(line.text.size());
    line.measured = false;
    height_ += line.height;
}

void LogLines::Append(QStringView text) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const QStringView piece = text.mid(start, (end < 0 ? text.size() : end) - start);
        if (!piece.isEmpty()) {
            Line& last = lines_.back();
            SetText(last, last.text.isEmpty() ? piece.toString() : last.text + piece.toString());
        }
        if (end < 0)
            return;
        // Writing "a\nb" to a last line "x" leaves "xa" and "b"; text ending in a break leaves an
        // empty last line.
        lines_.emplace_back();
        lines_.back().height = Estimate(0);
        height_ += lines_.back().height;
        start = end + 1;
    }
}

LogPos LogLines::Insert(LogPos pos, QStringView text) {
    pos = Clamp(pos);
    // The rest of the line must be copied before the line is cut.
    const QString tail = Text(pos.line).mid(pos.col);
    SetText(At(pos.line), Text(pos.line).left(pos.col));
    // The lines after pos move down by the lines text holds.
    std::deque<Line> after(lines_.begin() + (pos.line - first_ + 1), lines_.end());
    lines_.erase(lines_.begin() + (pos.line - first_ + 1), lines_.end());
    // Append writes only to the last line, so the later lines are out of the deque and the totals
    // while it runs.
    for (const Line& l : after) {
        chars_ -= l.text.size();
        height_ -= l.height;
    }
    Append(text);
    // Read before tail goes back: "X\nY" put at column 2 of "abcd" gives "abX" and "Ycd", and done
    // is column 1 of the second line.
    const LogPos done = EndPos();
    Append(tail);
    // These lines keep their heights and measured flags; only their numbers may differ.
    for (Line& l : after) {
        chars_ += l.text.size();
        height_ += l.height;
        lines_.push_back(std::move(l));
    }
    return done;
}

void LogLines::Remove(LogPos from, LogPos to) {
    from = Clamp(from);
    to = Clamp(to);
    if (!(from < to))
        return;
    const QString joined = Text(from.line).left(from.col) + Text(to.line).mid(to.col);
    // from.line is left out here, because SetText takes its old size and height off the totals
    // below.
    for (qint64 l = from.line + 1; l <= to.line; ++l) {
        chars_ -= Text(l).size();
        height_ -= Height(l);
    }
    lines_.erase(lines_.begin() + (from.line - first_ + 1),
                 lines_.begin() + (to.line - first_ + 1));
    SetText(At(from.line), joined);
}

void LogLines::DropFront(qsizetype count) {
    count = std::min(count, Count() - 1);
    for (qsizetype i = 0; i < count; ++i) {
        chars_ -= lines_.front().text.size();
        height_ -= lines_.front().height;
        lines_.pop_front();
    }
    first_ += count;
}

void LogLines::Clear() {
    // The last line survives with its number, so numbering goes on after a clear instead of
    // restarting at 0.
    DropFront(Count());
    SetText(lines_.back(), QString());
}

QString LogLines::Between(LogPos from, LogPos to) const {
    from = Clamp(from);
    to = Clamp(to);
    if (!(from < to))
        return {};
    if (from.line == to.line)
        return Text(from.line).mid(from.col, to.col - from.col);
    qsizetype size = Text(from.line).size() - from.col + to.col;
    // Each later line adds its break, and those before the last their whole text. For "abc", "de",
    // "fgh" from {0, 1} to {2, 2} that is 4 + 3 + 1 = 8, the size of "bc\nde\nfg".
    for (qint64 l = from.line + 1; l <= to.line; ++l)
        size += 1 + (l < to.line ? Text(l).size() : 0);
    QString out;
    out.reserve(size);
    out += QStringView(Text(from.line)).mid(from.col);
    for (qint64 l = from.line + 1; l < to.line; ++l) {
        out += QLatin1Char('\n');
        out += Text(l);
    }
    out += QLatin1Char('\n');
    out += QStringView(Text(to.line)).left(to.col);
    return out;
}

qint64 LogLines::Offset(LogPos pos) const {
    pos = Clamp(pos);
    qint64 offset = pos.col;
    if (pos.line - first_ < End() - pos.line) {
        for (qint64 l = first_; l < pos.line; ++l) offset += Text(l).size() + 1;
        return offset;
    }
    // From the back: the total length less what follows pos. In "abc", "de", "f" the length is 8,
    // so the start of "f" is 8 - 1 = 7.
    offset = Length() - (Text(pos.line).size() - pos.col);
    for (qint64 l = pos.line + 1; l < End(); ++l) offset -= Text(l).size() + 1;
    return offset;
}

LogPos LogLines::AtOffset(qint64 offset) const {
    offset = std::clamp<qint64>(offset, 0, Length());
    if (offset * 2 < Length()) {
        for (qint64 l = first_;; ++l) {
            // An offset equal to the line's size is the end of that line, before its break: with
            // "abc" first, 3 gives column 3 and 4 the start of the next line.
            if (offset <= Text(l).size() || l == End() - 1)
                return Clamp({l, static_cast<qsizetype>(offset)});
            offset -= Text(l).size() + 1;
        }
    }
    qint64 fromEnd = Length() - offset;
    for (qint64 l = End() - 1;; --l) {
        if (fromEnd <= Text(l).size() || l == first_)
            return Clamp({l, static_cast<qsizetype>(Text(l).size() - fromEnd)});
        fromEnd -= Text(l).size() + 1;
    }
}

void LogLines::SetMetrics(int rowHeight, double charWidth, int width) {
    rowHeight_ = std::max(1, rowHeight);
    // The two floors keep the divisors here and in Estimate above zero.
    rowChars_ = std::max(1.0, width / std::max(0.1, charWidth));
    height_ = 0;
    for (Line& l : lines_) {
        l.height = Estimate(l.text.size());
        l.measured = false;
        height_ += l.height;
    }
}

void LogLines::SetMeasured(qint64 line, int height) {
    Line& l = At(line);
    // The total moves by the difference only. The line must exist, as At does not check.
    height_ += height - l.height;
    l.height = height;
    l.measured = true;
}

qint64 LogLines::LineAt(qint64 y, qint64* lineTop) const {
    y = std::clamp<qint64>(y, 0, std::max<qint64>(0, height_ - 1));
    if (y * 2 < height_) {
        qint64 top = 0;
        for (qint64 l = first_;; ++l) {
            if (y < top + Height(l) || l == End() - 1) {
                *lineTop = top;
                return l;
            }
            top += Height(l);
        }
    }
    qint64 top = height_;
    for (qint64 l = End() - 1;; --l) {
        // With heights 10, 20, 10 and y 35, the last line's top is 40 - 10 = 30, so y falls in it.
        top -= Height(l);
        if (y >= top || l == first_) {
            *lineTop = top;
            return l;
        }
    }
}

qint64 LogLines::Top(qint64 line) const {
    line = std::clamp(line, first_, End() - 1);
    qint64 top = 0;
    if (line - first_ < End() - line) {
        for (qint64 l = first_; l < line; ++l) top += Height(l);
        return top;
    }
    top = height_;
    // The line's own height is taken off too, which leaves its top.
    for (qint64 l = End() - 1; l >= line; --l) top -= Height(l);
    return top;
}

}  // namespace tabrillo
