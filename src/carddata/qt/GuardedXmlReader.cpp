/*
 * Feeds QXmlStreamReader by hand, turning a passed limit into an ordinary reader error. The other
 * reading methods are loops over Next(), the one place where data is added and depth_ changes.
 * depth_ rises before a start tag is returned and falls before an end tag is, so it is 1 at the
 * root's start, and an element has ended once depth_ is below its value at that element's start.
 * Invalid ends each of the loops, so callers must ask Failed() to tell a fault from a normal end.
 */
#include "carddata/qt/GuardedXmlReader.h"

#include <QIODevice>

namespace tabrillo {
namespace {

constexpr qint64 kSlice = 64 * 1024;

}  // namespace

GuardedXmlReader::GuardedXmlReader(QIODevice& device, Limits limits)
    : device_(device), limits_(limits) {
    reader_.setNamespaceProcessing(false);
}

// An earlier error is kept, so the message names the first fault. A premature end is overwritten,
// since Next() would otherwise take it as a request for more data.
void GuardedXmlReader::Fail(const QString& message) {
    // Running out of data is the reader's way of asking for more, not a fault of its own.
    if (!reader_.hasError() || reader_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        reader_.raiseError(message);
}

std::string GuardedXmlReader::Error() const {
    return "line " + std::to_string(reader_.lineNumber()) + ": " +
           reader_.errorString().toStdString();
}

QXmlStreamReader::TokenType GuardedXmlReader::Next() {
    while (true) {
        // After a fault the reader keeps answering Invalid.
        const QXmlStreamReader::TokenType token = reader_.readNext();
        // With the device at its end the premature-end error stands, so a document cut short comes
        // out as a fault.
        if (token == QXmlStreamReader::Invalid &&
            reader_.error() == QXmlStreamReader::PrematureEndOfDocumentError && !device_.atEnd()) {
            const QByteArray slice = device_.read(kSlice);
            // atEnd() said there was more, so an empty read means the device failed.
            if (slice.isEmpty()) {
                Fail(QStringLiteral("cannot read: ") + device_.errorString());
                return QXmlStreamReader::Invalid;
            }
            fed_ += slice.size();
            fedSincePiece_ += slice.size();
            // Checked before the slice is added, so data past the limit is never parsed. With a
            // limit of 8 MiB, 128 full slices of 64 KiB pass and the next one fails.
            if (fed_ > limits_.maxBytes) {
                Fail(QStringLiteral("the document is larger than %1 MiB")
                         .arg(limits_.maxBytes >> 20));
                return QXmlStreamReader::Invalid;
            }
            // The count restarts with each token, so this bounds one unfinished piece: 16 full
            // slices make exactly 1 MiB and pass, the 17th fails. Bytes of the piece that came
            // with an earlier slice are not counted.
            if (fedSincePiece_ > kMaxPieceBytes) {
                Fail(QStringLiteral("a text or tag is longer than %1 MiB")
                         .arg(kMaxPieceBytes >> 20));
                return QXmlStreamReader::Invalid;
            }
            reader_.addData(slice);
            continue;
        }
        fedSincePiece_ = 0;
        switch (token) {
            case QXmlStreamReader::DTD:
                Fail(QStringLiteral("a document type declaration is not accepted"));
                return QXmlStreamReader::Invalid;
            // Predefined references such as the one for an ampersand arrive as text; only
            // unresolved ones come here.
            case QXmlStreamReader::EntityReference:
                Fail(QStringLiteral("the entity reference &%1; is not accepted")
                         .arg(reader_.name()));
                return QXmlStreamReader::Invalid;
            case QXmlStreamReader::StartElement:
                if (++depth_ > limits_.maxDepth) {
                    Fail(QStringLiteral("elements nest deeper than %1").arg(limits_.maxDepth));
                    return QXmlStreamReader::Invalid;
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth_;
                break;
            default:
                break;
        }
        return token;
    }
}

bool GuardedXmlReader::ToRoot() {
    while (true) {
        const QXmlStreamReader::TokenType token = Next();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return false;
    }
}

// For a parent at depth 1, a child's end tag brings depth_ to 1 and is passed over, while the
// parent's own brings 0 and ends the loop. Whatever start tag comes next counts as the child, so
// the previous child must have been read to its end.
bool GuardedXmlReader::NextChild(int parentDepth) {
    while (true) {
        const QXmlStreamReader::TokenType token = Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return false;
        if (token == QXmlStreamReader::EndElement && depth_ < parentDepth)
            return false;
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
}

void GuardedXmlReader::Finish() {
    while (true) {
        const QXmlStreamReader::TokenType token = Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return;
    }
}

// *tooLong is set but never cleared, so the caller must start it at false.
QString GuardedXmlReader::ElementText(qsizetype maxChars, bool* tooLong) {
    QString text;
    const int depth = depth_;
    while (true) {
        const QXmlStreamReader::TokenType token = Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::EndElement && depth_ < depth)
            break;
        // Comments and child elements can split the text into several pieces; a child's own text
        // lies deeper and is left out.
        if (token == QXmlStreamReader::Characters && depth_ == depth) {
            const QStringView piece = reader_.text();
            // A piece that would pass the limit is dropped whole, not cut: with 65536 allowed and
            // 65000 held, a piece of 600 adds nothing.
            if (text.size() + piece.size() > maxChars) {
                *tooLong = true;
            } else {
                text += piece;
            }
        }
    }
    return text;
}

// An element written as a single empty tag still yields an end token, so the loop stops there and
// does not run into the next sibling.
void GuardedXmlReader::SkipElement() {
    const int depth = depth_;
    while (true) {
        const QXmlStreamReader::TokenType token = Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return;
        if (token == QXmlStreamReader::EndElement && depth_ < depth)
            return;
    }
}

}  // namespace tabrillo
