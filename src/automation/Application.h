#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

#include "automation/CounterMap.h"
#include "core/table/Types.h"

namespace tabrillo {
class Router;
class Table;
}  // namespace tabrillo

namespace tabrillo::automation {

class CardViewRegistry;
class IControlBackend;

// The object at /org/tabrillo/Application: org.tabrillo.Application1 reads the live table and
// takes command lines; org.tabrillo.Control1 drives the connect and new-game dialogs. It keeps
// no state of its own, so one object serves every client. Calls arrive on the GUI thread, one at
// a time. table, router, views and the backend must outlive it.
class Application : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(qint16 LocalPID READ LocalPID)
    Q_PROPERTY(qint16 RemotePID READ RemotePID)
    Q_PROPERTY(qint16 ConnectType READ ConnectType)
    Q_PROPERTY(QString ConnectionText READ ConnectionText)
    Q_PROPERTY(QString ConnectStatus READ ConnectStatus)
    Q_PROPERTY(ushort ListenPort READ ListenPort)
    Q_PROPERTY(QStringList WhereToCall READ WhereToCall)
    Q_PROPERTY(QString Invitation READ Invitation)
    Q_PROPERTY(QString PortMapping READ PortMapping)
    Q_PROPERTY(QStringList Code READ Code)
    Q_PROPERTY(QString RouteStatus READ RouteStatus)
    Q_PROPERTY(QString SetupStatus READ SetupStatus)
    Q_PROPERTY(QString LastMessage READ LastMessage)
    Q_PROPERTY(bool SetupBusy READ SetupBusy)
    Q_PROPERTY(qint16 GameMode READ GameMode)
    Q_PROPERTY(qint16 TurnNumber READ TurnNumber)
    Q_PROPERTY(qint16 CardCount READ CardCount)
    Q_PROPERTY(int CommErrorCount READ CommErrorCount)
    Q_PROPERTY(bool Held READ Held)
    Q_PROPERTY(QString LinkStatus READ LinkStatus)
    Q_PROPERTY(QString Peer READ Peer)
    Q_PROPERTY(QString Extensions READ Extensions)
    Q_PROPERTY(bool Drawing READ Drawing)
    Q_PROPERTY(QString Tables READ Tables)
    Q_PROPERTY(qint16 Phase READ Phase)
  public:
    Application(Table& table, Router& router, CardViewRegistry& views, QObject* parent = nullptr);

    // nullptr (the default) makes the dialog actions fail with org.tabrillo.Error.NotAvailable.
    void SetControlBackend(IControlBackend* backend) { control_ = backend; }

    // --- org.tabrillo.Application1 ---
    // Runs the line through SendCommand: executed here, then sent to the peer. A line holding
    // CR or LF is refused, since the peer would split it into several commands; every line is
    // refused (org.tabrillo.Error.Held) while a lost link holds the game, and a table-action
    // line (org.tabrillo.Error.NotOffered) while the peer's program does not take them.
    void Execute(const QString& cmd);
    // The lines in order, each through SendCommand as Execute runs it. Checked whole first: a
    // line holding CR or LF, more than kMaxBatchLines lines or more than kMaxBatchChars
    // characters in all, or a table-action line Execute would refuse, refuse the call and
    // nothing runs.
    void ExecuteLines(const QStringList& lines);
    static constexpr qsizetype kMaxBatchLines = 10000;
    static constexpr qsizetype kMaxBatchChars = 4 * 1024 * 1024;
    qint16 LocalPID() const;
    qint16 RemotePID() const;
    // 3 x pid - Loc + 1 without any check, as a variant holding a 16-bit integer; a result
    // outside 16 bits fails with org.tabrillo.Error.Overflow.
    QDBusVariant GetLID(qint16 pid, qint16 Loc);
    qint16 LocCardsCount(qint16 lid) const;
    qint16 LocCardsCID(qint16 lid, qint16 ndx) const;
    QString PlayerNames(qint16 pid) const;
    qint16 PlayerLife(qint16 pid) const;
    CounterMap PlayerCounters(qint16 pid) const;
    QDBusObjectPath CreateCardView();
    // -1 while the phase bar is hidden, else 0..7.
    qint16 Phase() const;
    // "PID FROM card CID" / "PID FROM player PID" per arrow.
    QStringList Arrows() const;

    // --- org.tabrillo.Control1 ---
    void Listen(const QString& port);
    void Call(const QString& host, const QString& port);
    void CancelConnect();
    void Reply(const QString& text);
    void OpenModem(qint16 port);
    void ModemConnected();
    void StartSolitaire(const QString& name, const QString& deckFile);
    void StartHeadToHead(const QString& name, const QString& deckFile);
    void CancelNewGame();
    void Disconnect();
    // When the two tables differ (Tables is "differ", "offered"...): the ways on. Each fails
    // with org.tabrillo.Error.Failed when it does not apply now.
    // Game > Undo: fails with org.tabrillo.Error.Failed and the reason when nothing was taken back.
    void Undo();
    void OfferTable();
    void TakeTable();
    void RefuseTable();
    void GiveUpGame();
    // "agree", "comparing", "differ", "offering" (our table went across), "offered" (the
    // opponent's table is here to take or refuse).
    QString Tables() const;
    qint16 ConnectType() const;
    QString ConnectionText() const;
    QString ConnectStatus() const;
    ushort ListenPort() const;
    QStringList WhereToCall() const;
    QString Invitation() const;
    QString PortMapping() const;
    QStringList Code() const;
    QString RouteStatus() const;
    QString SetupStatus() const;
    QString LastMessage() const;
    bool SetupBusy() const;
    qint16 GameMode() const;
    qint16 TurnNumber() const;
    qint16 CardCount() const;
    int CommErrorCount() const;
    bool Held() const;
    QString LinkStatus() const;
    QString Peer() const;
    QString Extensions() const;
    bool Drawing() const;
    QString Log();
    // Face-down cards are named "" on both peers: the bus shows no face this table hides.
    QString Dump() const;

  private:
    bool ValidPid(int pid) const;
    // True (after an org.tabrillo.Error.Held reply) while a lost link holds the game.
    bool RefusedWhileHeld();
    // True (after an org.tabrillo.Error.NotOffered reply) for a table-action line the peer
    // cannot take; number > 0 names the line of a batch.
    bool RefusedNotOffered(const std::string& line, int number = 0);
    // False (after an error reply to a D-Bus caller) when no backend is set.
    bool HaveControl();
    void Fail(const char* errorName, const QString& text);
    void FailIfSet(const QString& message);
    // False, with the error sent, when deckFile is no absolute path to a file.
    bool UsableDeckFile(const QString& deckFile);

    Table& table_;
    Router& router_;
    CardViewRegistry& views_;
    IControlBackend* control_ = nullptr;
};

// The Connection Manager's text for a connection type.
QString ConnectionTextFor(int connectType);

}  // namespace tabrillo::automation
