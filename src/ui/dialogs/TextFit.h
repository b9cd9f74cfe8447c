#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <algorithm>

namespace tabrillo {

// Texts of the internet dialog that must always show whole, at any width, scale and language.

// A plain-text label that wraps its words and grows downwards.
inline QLabel* WrappedLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Shown only while it has something to say.
inline void SetShownText(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A read-only box of lines that can be selected and copied.
inline QPlainTextEdit* ReadOnlyBox(QWidget* parent, const QString& name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

// The box shows text, as tall as its lines need (between minLines and maxLines).
inline void SetBoxLines(QPlainTextEdit* box, const QString& text, int minLines, int maxLines) {
    if (box->toPlainText() != text)
        box->setPlainText(text);
    const int lines =
        std::clamp(static_cast<int>(text.count(QLatin1Char('\n'))) + 1, minLines, maxLines);
    const int margin = static_cast<int>(box->document()->documentMargin());
    box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() +
                        2 * margin + box->contentsMargins().top() +
                        box->contentsMargins().bottom());
}

}  // namespace tabrillo
