/*
 * Turns an XML deck into the cards, comments and problem notes of an ImportedDeck. ReadDeckXml
 * wraps the text in a buffer, picks Cod or Dek by the root element and lets DeckXmlReader walk the
 * children, handing the cards of a deck to AddImportedCard. A false return from that call climbs
 * through the loops and stops the reading. XML faults do not show in those returns; they stay in
 * the reader until ReadDeckXml asks for them.
 */
#include "carddata/qt/DeckXml.h"

#include <QBuffer>
#include <QByteArray>

#include "carddata/qt/GuardedXmlReader.h"

namespace tabrillo {
namespace {

// Deck names and comments are short; a longer text is cut with a note.
constexpr qsizetype kMaxCommentChars = 64 * 1024;

std::string Utf8(const QString& s) {
    return s.toStdString();
}

std::string Trimmed(const QString& s) {
    return s.trimmed().toStdString();
}

class DeckXmlReader {
  public:
    DeckXmlReader(GuardedXmlReader& xml, ImportedDeck* out) : xml_(xml), out_(out) {}

    // The children of the root element; false once past the entry limit.
    bool Cod() {
        while (Child()) {
            if (xml_.Name() == u"deckname" || xml_.Name() == u"comments") {
                Comment();
            } else if (xml_.Name() == u"zone") {
                if (!Zone())
                    return false;
            } else {
                xml_.SkipElement();
            }
        }
        return true;
    }

    // Here each Cards element is an entry that carries its own sideboard mark, where Cod goes by
    // the zone around the card. Returns false as Cod does.
    bool Dek() {
        while (Child()) {
            if (xml_.Name() != u"Cards") {
                xml_.SkipElement();
                continue;
            }
            // Line and attributes belong to the start tag, so they are taken before SkipElement
            // moves the reader on.
            const int line = xml_.Line();
            const std::string name = Trimmed(xml_.Attribute("Name"));
            const std::string count = Trimmed(xml_.Attribute("Quantity"));
            const bool side =
                xml_.Attribute("Sideboard").trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
            // Without a name the report still has something to show: CatID 123 gives "catalogue
            // number 123".
            std::string shown = name;
            if (name.empty())
                shown = "catalogue number " + Trimmed(xml_.Attribute("CatID"));
            xml_.SkipElement();
            if (!AddImportedCard(out_, name, count, line, side, shown))
                return false;
        }
        return true;
    }

  private:
    // The next child of the element just started.
    bool Child() { return xml_.NextChild(xml_.Depth()); }

    // Serves deck names and comments alike, so both end up among the deck's comments; blank text
    // adds nothing. The line is taken first so that the note on a cut text points to the start of
    // the element.
    void Comment() {
        const int line = xml_.Line();
        bool tooLong = false;
        const QString text = xml_.ElementText(kMaxCommentChars, &tooLong);
        if (!text.trimmed().isEmpty())
            out_->AddComment(Utf8(text.trimmed()));
        if (tooLong) {
            out_->report.Add({DeckProblem::Kind::Unreadable, line, "comments",
                              "longer than 64 KiB; the rest is not read"});
        }
    }

    // Zone names are compared exactly: main and side are taken, while a zone called Main, or one
    // without a name, has each of its cards reported and left out. Such a card does not stop the
    // reading.
    bool Zone() {
        const std::string zone = Trimmed(xml_.Attribute("name"));
        const bool side = zone == "side";
        while (Child()) {
            if (xml_.Name() != u"card") {
                xml_.SkipElement();
                continue;
            }
            const int line = xml_.Line();
            const std::string name = Trimmed(xml_.Attribute("name"));
            const std::string count = Trimmed(xml_.Attribute("number"));
            xml_.SkipElement();
            if (zone != "main" && !side) {
                out_->report.Add({DeckProblem::Kind::Unreadable, line, name,
                                  "in the zone \"" + zone + "\", which is no part of a deck"});
                continue;
            }
            if (!AddImportedCard(out_, name, count, line, side, name))
                return false;
        }
        return true;
    }

    GuardedXmlReader& xml_;
    ImportedDeck* out_;
};

}  // namespace

Result ReadDeckXml(std::string_view content, ImportedDeck* out) {
    // Wraps content without copying it, so content has to stay alive and unchanged until the
    // reading ends.
    QByteArray bytes =
        QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    GuardedXmlReader xml(buffer, {static_cast<qint64>(deckimport::kMaxFileBytes), GuardedXmlReader::kMaxDepth});
    if (!xml.ToRoot()) {
        return Result::Error("this is no deck: " +
                             (xml.Failed() ? xml.Error() : std::string("no XML element")));
    }
    DeckXmlReader reader(xml, out);
    bool withinLimit = true;
    if (xml.Name() == u"cockatrice_deck") {
        out->format = DeckFormat::Cod;
        withinLimit = reader.Cod();
    } else if (xml.Name() == u"Deck") {
        out->format = DeckFormat::Dek;
        withinLimit = reader.Dek();
    } else {
        return Result::Error("this is no deck: an XML document whose root element is <" +
                             Utf8(xml.Name().toString()) + ">, not <cockatrice_deck> or <Deck>");
    }
    if (withinLimit) {
        // Whatever follows the root element must still be well formed.
        xml.Finish();
    }
    // Asked before CheckLimits, since a fault ends Cod or Dek with true, just as a normal end
    // does.
    if (xml.Failed()) {
        return Result::Error("the " + std::string(DeckFormatName(out->format)) +
                             " is not well-formed XML: " + xml.Error());
    }
    return out->CheckLimits();
}

}  // namespace tabrillo
