#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "net/ice/IceAgent.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tabrillo {

class ISecretStore;

// The code route's servers as the settings hold them (Internet/StunServers, Internet/Relay,
// Internet/RelayUser), and the relay's password, which is never written to a file: it is kept
// in the desktop's secret store, or asked for when there is none.
class RouteSettings : public QObject {
    Q_OBJECT
  public:
    // store nullptr: no secret store; the password is asked for each time.
    explicit RouteSettings(std::unique_ptr<ISecretStore> store, QObject* parent = nullptr);
    ~RouteSettings() override;

    // The servers, and the relay only when its password is known.
    IceConfig Config() const;
    bool HaveServers() const;
    bool HaveRelay() const;
    bool PasswordKnown() const { return !password_.isEmpty(); }
    // For this run; stored in the secret store too when remember.
    void SetPassword(const QString& password, bool remember);
    // Looks the password up in the secret store (on its own thread); passwordFound follows.
    void LookUpPassword();
    bool HaveStore() const { return store_ != nullptr; }

    // Asks the user for the relay's password when it is not known: the text, or "" when the
    // user declines. Unset (a caller without the user), the relay is left out.
    std::function<QString()> askPassword;
    // Before a wait or a call: asks for the password when the relay needs one.
    void AskIfNeeded();

  signals:
    void passwordFound();
    // The secret store could not keep the password: why.
    void storeFailed(const QString& why);

  private:
    std::unique_ptr<ISecretStore> store_;
    QString password_;
    QString passwordFor_;  // "server user" the password belongs to
};

// Settings... of the internet dialog: the STUN servers, the relay server, its user and
// password. rs must outlive it.
class dlgRouteSettings : public QDialog {
    Q_OBJECT
  public:
    dlgRouteSettings(RouteSettings& rs, QWidget* parent);

    QLineEdit* txtStun;
    QLineEdit* txtRelay;
    QLineEdit* txtRelayUser;
    QLineEdit* txtRelayPassword;
    QLabel* lblPasswordNote;
    QLabel* lblFault;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Saves what the boxes hold; "" or what is wrong (and nothing is saved).
    QString Save();

  private:
    RouteSettings& rs_;
};

}  // namespace tabrillo
