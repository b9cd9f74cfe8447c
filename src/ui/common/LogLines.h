#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <deque>

namespace tabrillo {

// A place in the log: a line, numbered from the first line the log ever held (so dropping old
// lines moves no other place), and a column in that line's UTF-16 text.
struct LogPos {
    qint64 line = 0;
    qsizetype col = 0;
    auto operator<=>(const LogPos&) const = default;
};

// The log's text as lines, with the height each takes on the screen. Lines are added at the
// end and dropped at the front, each in constant time, so a log of any length costs the same
// per line. Heights are estimated from the length until the view measures a line it shows;
// the total is kept as lines come and go. There is always at least one line: the last is the
// one being written (empty after a line break).
class LogLines {
  public:
    LogLines();

    qint64 First() const { return first_; }
    qint64 End() const { return first_ + static_cast<qint64>(lines_.size()); }
    qsizetype Count() const { return static_cast<qsizetype>(lines_.size()); }
    // line must lie in First()..End()-1.
    const QString& Text(qint64 line) const { return At(line).text; }
    LogPos EndPos() const { return {End() - 1, lines_.back().text.size()}; }
    // The nearest place that exists.
    LogPos Clamp(LogPos pos) const;

    // Writes text at the end; a '\n' in it starts a new line.
    void Append(QStringView text);
    // Writes text at pos (a '\n' splits the line there); returns the place after it.
    LogPos Insert(LogPos pos, QStringView text);
    // Takes away the text from from up to to (from <= to, both existing places).
    void Remove(LogPos from, LogPos to);
    // Drops the count first lines (at most all but the last).
    void DropFront(qsizetype count);
    void Clear();

    // The text from from up to to, lines joined by '\n'.
    QString Between(LogPos from, LogPos to) const;
    QString All() const { return Between({first_, 0}, EndPos()); }
    // Characters from the start (each line break one) and back.
    qint64 Length() const { return chars_ + Count() - 1; }
    qint64 Offset(LogPos pos) const;
    LogPos AtOffset(qint64 offset) const;

    // Heights, in pixels: a line is rowHeight high per row it wraps into; a row holds about
    // width / charWidth characters. New values estimate every line again.
    void SetMetrics(int rowHeight, double charWidth, int width);
    int RowHeight() const { return rowHeight_; }
    int Height(qint64 line) const { return At(line).height; }
    bool Measured(qint64 line) const { return At(line).measured; }
    // The height the view measured for a line it laid out.
    void SetMeasured(qint64 line, int height);
    qint64 TotalHeight() const { return height_; }
    // The line at a height from the top, and that line's own top. y must be 0..TotalHeight()-1
    // (clamped otherwise).
    qint64 LineAt(qint64 y, qint64* lineTop) const;
    qint64 Top(qint64 line) const;

  private:
    struct Line {
        QString text;
        int height = 0;
        bool measured = false;
    };
    const Line& At(qint64 line) const { return lines_[static_cast<size_t>(line - first_)]; }
    Line& At(qint64 line) { return lines_[static_cast<size_t>(line - first_)]; }
    int Estimate(qsizetype chars) const;
    void SetText(Line& line, QString text);

    std::deque<Line> lines_;
    qint64 first_ = 0;
    qint64 chars_ = 0;   // characters in all lines, without the line breaks
    qint64 height_ = 0;  // every line's height
    int rowHeight_ = 1;
    double rowChars_ = 1e9;  // characters a row holds, about
};

}  // namespace tabrillo
