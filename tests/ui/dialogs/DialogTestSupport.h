/*
 * Helpers for tests that drive Qt dialogs and check the outcome. A modal dialog blocks its caller
 * in a nested event loop, so the answer is armed beforehand as a polling timer that runs inside
 * that loop. The rest supplies a link double that records traffic, a small fixed card set, and raw
 * file reading and writing.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comms/Router.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "support/QtPrinters.h"
#include "support/TestCardPainter.h"

namespace tabrillo::testing {

// Acts on the next modal widget of type T as soon as it is shown (message boxes, file
// dialogs, our own modal dialogs), from the event loop that shows it. Gives up after timeoutMs.
template <class T>
void WhenModal(std::function<void(T*)> action, int timeoutMs = 5000) {
    auto* timer = new QTimer(qApp);
    // Shared because the lambda is const and may be copied; the count has to survive from one tick
    // to the next.
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, elapsed, action, timeoutMs] {
        *elapsed += 5;
        // A modal of another type is left alone while the ticks keep counting.
        if (T* widget = qobject_cast<T*>(QApplication::activeModalWidget());
            widget != nullptr && widget->isVisible()) {
            // Stopped before the action runs: an action that opens its own event loop would
            // otherwise let this timer fire again and act twice.
            timer->stop();
            timer->deleteLater();
            action(widget);
            return;
        }
        // Counts nominal 5 ms ticks, not real time: with 5000 the failure comes on tick 1001, at
        // 5005. It only records the failure; a blocking dialog stays open.
        if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " appeared";
        }
    });
    timer->start(5);
}

// The text of the next message box, answered with button.
inline void AnswerMessageBox(QString* text, QMessageBox::StandardButton button,
                             QMessageBox::Icon* icon = nullptr) {
    // Returns at once, so text and icon must stay valid until the box has been answered.
    WhenModal<QMessageBox>([text, button, icon](QMessageBox* box) {
        if (text)
            *text = box->text();
        if (icon)
            *icon = box->icon();
        // Clicked last, since this ends the dialog. The box must offer this button, as button()
        // returns null for one it lacks.
        box->button(button)->click();
    });
}

// A link that records what it is given.
class RecordingLink : public ILink {
  public:
    explicit RecordingLink(Router& router) : router_(router) {}
    void txtSend(const std::string& line) override { sent.push_back(line); }
    void cmdDisconnect() override {
        ++disconnects;
        // Updates the router as well as the count, so code under test sees the connection type
        // change.
        router_.SetConnectType(kConnectNone);
    }
    std::vector<std::string> sent;
    int disconnects = 0;

  private:
    Router& router_;
};

// Records are in name order. Absent values are nullopt, and power is text so that "*" fits.
inline std::vector<CardInfoRecord> DialogTestCards() {
    auto card = [](std::string name, Int16 border, std::string type, NullableText cost,
                   NullableText power, NullableText toughness, std::string text) {
        return CardInfoRecord{std::move(name),  border,
                              std::move(type),  std::move(cost),
                              std::move(power), std::move(toughness),
                              std::move(text),  ""};
    };
    return {
        card("Alpha Wolf", 5, "Summon Wolf", "1G", "2", "3", "Runs.\r\nBites.\r\n"),
        card("Beta Ray", 2, "Instant", "U", std::nullopt, std::nullopt, "Zap.\r\n"),
        card("Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt, ""),
        card("Island", 7, "Land", std::nullopt, std::nullopt, std::nullopt, ""),
        card("Mountain", 7, "Land", std::nullopt, std::nullopt, std::nullopt, ""),
        card("Plains", 7, "Land", std::nullopt, std::nullopt, std::nullopt, ""),
        card("Star Beast", 3, "Summon Beast", "2B", "*", "1", ""),
        card("Swamp", 7, "Land", std::nullopt, std::nullopt, std::nullopt, ""),
    };
}


inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure this returns from the helper only; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// An unopenable file and an empty one both give an empty array. Without text mode, "\r\n" arrives
// unchanged.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

}  // namespace tabrillo::testing
