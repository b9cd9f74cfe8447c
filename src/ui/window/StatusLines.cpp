#include "ui/window/StatusLines.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "core/table/Table.h"

namespace tabrillo {

namespace {

class StatusLabel : public QLabel {
  public:
    StatusLabel(QWidget* parent, const char* name, const QString& text) : QLabel(text, parent) {
        setObjectName(QString::fromLatin1(name));
        setTextFormat(Qt::PlainText);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&p, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), shown, foregroundRole());
    }
};

}  // namespace

StatusLines::StatusLines(const Table& table, QWidget& panel) : table_(table) {
    labels_[1] = new StatusLabel(&panel, "lblPlayerStatus1", QStringLiteral("lblPlayerStatus(1)"));
    labels_[2] = new StatusLabel(&panel, "lblPlayerStatus2", QStringLiteral("lblPlayerStatus(2)"));
    for (int index = 1; index <= 2; ++index) {
        QLabel* label = labels_[static_cast<size_t>(index)];
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(label, &QLabel::customContextMenuRequested, label,
                         [this, index, label](QPoint at) {
                             if (popupRequested) {
                                 popupRequested(index, label->mapToGlobal(at));
                             }
                         });
    }
}

void StatusLines::Set(int index, const QString& text) {
    if (index != 1 && index != 2) {
        return;
    }
    QLabel* label = labels_[static_cast<size_t>(index)];
    label->setText(text);
    // A player's counters make the line longer than the label; the tool tip shows it whole.
    // Escaped inside <qt>, since a tool tip would take a name that looks like markup as such.
    label->setToolTip(text.isEmpty() ? QString()
                                     : QStringLiteral("<qt>") + text.toHtmlEscaped() +
                                           QStringLiteral("</qt>"));
    // A change of life is told to assistive tools; card counts change too often to be.
    const Player& player = table_.Players[static_cast<size_t>(index)];
    std::optional<int>& last = lastLife_[static_cast<size_t>(index)];
    const std::optional<int> life =
        player.Name.empty() ? std::nullopt : std::optional<int>(player.Life);
    if (life != last) {
        last = life;
        if (life && !text.isEmpty() && announce) {
            announce(text);
        }
    }
}

}  // namespace tabrillo
