#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <string>

class QIODevice;

namespace tabrillo {

// A QXmlStreamReader fed from a device in slices, refusing what could make a document costly:
// a document type declaration (so no entity is ever declared, let alone expanded), nesting
// deeper than maxDepth, more than maxBytes in all, and any one piece the reader holds whole (a
// text, a tag with its attributes) that does not complete within kMaxPieceBytes. device must
// outlive the reader.
class GuardedXmlReader {
  public:
    static constexpr qint64 kMaxPieceBytes = 1 << 20;
    // Deeper than any file of ours nests.
    static constexpr int kMaxDepth = 16;
    struct Limits {
        qint64 maxBytes;
        int maxDepth;
    };

    GuardedXmlReader(QIODevice& device, Limits limits);
    GuardedXmlReader(const GuardedXmlReader&) = delete;
    GuardedXmlReader& operator=(const GuardedXmlReader&) = delete;

    // The next token; Invalid at a fault, EndDocument at the end.
    QXmlStreamReader::TokenType Next();
    bool Failed() const { return reader_.hasError(); }
    // "line N: what is wrong".
    std::string Error() const;

    // The element just started: its local name, an attribute, the line it stands on.
    QStringView Name() const { return reader_.name(); }
    QString Attribute(const char* name) const {
        return reader_.attributes().value(QLatin1String(name)).toString();
    }
    int Line() const { return static_cast<int>(reader_.lineNumber()); }
    int Depth() const { return depth_; }

    // Moves to the root element; false at a fault or a document without one.
    bool ToRoot();
    // Moves to the next child element of the element last started (at its depth); false at its
    // end or a fault.
    bool NextChild(int parentDepth);
    // Reads the rest of the document, so that what follows the root is checked too.
    void Finish();

    // Reads the text of the element just started up to its end, skipping child elements; text
    // beyond maxChars is not kept and sets *tooLong.
    QString ElementText(qsizetype maxChars, bool* tooLong);
    // Reads to the end of the element just started.
    void SkipElement();

  private:
    void Fail(const QString& message);

    QXmlStreamReader reader_;
    QIODevice& device_;
    Limits limits_;
    qint64 fed_ = 0;
    qint64 fedSincePiece_ = 0;
    int depth_ = 0;
};

}  // namespace tabrillo
