/*
 * Turns the stored STUN and relay texts into an IceConfig and keeps the relay's password in
 * memory, tagged with the server and user it belongs to. The parsed servers are not cached:
 * Config() and its neighbours read the settings again, so a saved change counts from the next
 * call. A password comes from the dialog, the secret store or the askPassword hook, and Config()
 * adds the relay only while the tag matches the current settings. The dialog checks its boxes
 * first, then writes servers and user, and hands over the password last, because SetPassword()
 * builds the tag from the saved settings.
 */
#include "ui/dialogs/RouteSettings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "net/IceServers.h"
#include "net/secret/SecretStore.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/TextFit.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {

constexpr char kStun[] = "Internet/StunServers";
constexpr char kRelay[] = "Internet/Relay";
constexpr char kRelayUser[] = "Internet/RelayUser";
constexpr qsizetype kMaxSetting = 1024;

// The nullptr means that entries which do not parse go unreported here; Save() passes a list to
// catch them while the user can still correct them.
std::vector<IceServer> Stun() {
    return ParseIceServers(ToBytes(Settings::Text(kStun, {}, kMaxSetting)), nullptr);
}

std::optional<IceServer> Relay() {
    return ParseIceServer(ToBytes(Settings::Text(kRelay, {}, kMaxSetting)));
}

// Trimmed on reading as well as on saving, so that a name of blanks counts as no user and stray
// spaces do not change the password's key.
QString User() {
    return Settings::Text(kRelayUser, {}, kMaxSetting).trimmed();
}

// The secret store's "server" attribute: "turn.example.org:3478".
QString ServerAttribute(const IceServer& relay) {
    return FromBytes(relay.host) + QLatin1Char(':') + QString::number(relay.port);
}

// Ties a password to one server and one user. Host turn.example.org, port 3478 and user "guest"
// give "turn.example.org:3478", a line break, then "guest"; a change to any of the three gives
// another key.
QString Key(const IceServer& relay, const QString& user) {
    return ServerAttribute(relay) + QLatin1Char('\n') + user;
}

}  // namespace

RouteSettings::RouteSettings(std::unique_ptr<ISecretStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store)) {}

RouteSettings::~RouteSettings() = default;

// Does not look at the password: with a relay and user set but no password known and no STUN
// server, this is true while Config() still comes back without servers.
bool RouteSettings::HaveServers() const {
    return !Stun().empty() || HaveRelay();
}

bool RouteSettings::HaveRelay() const {
    return Relay().has_value() && !User().isEmpty();
}

IceConfig RouteSettings::Config() const {
    IceConfig config;
    config.stun = Stun();
    const auto relay = Relay();
    // After the relay or its user is changed, the old password stays in password_ but its key no
    // longer matches. The relay is then left out, and the old password does not go to a server it
    // was not given for.
    if (relay && !User().isEmpty() && !password_.isEmpty() && passwordFor_ == Key(*relay, User()))
        config.relay = IceRelayServer{*relay, ToBytes(User()), ToBytes(password_)};
    return config;
}

void RouteSettings::SetPassword(const QString& password, bool remember) {
    const auto relay = Relay();
    // Without a relay that parses there is no key to file the password under, so it is dropped and
    // the one held before stays.
    if (!relay)
        return;
    password_ = password;
    passwordFor_ = Key(*relay, User());
    // An empty password replaces the one in memory but is not passed to the store, whose own copy
    // stays as it is.
    if (!remember || password.isEmpty())
        return;
    // The password is already in memory at this point, so this run can use the relay although
    // keeping it failed.
    if (!store_) {
        emit storeFailed(QCoreApplication::translate("tabrillo::RouteSettings", "no secret store"));
        return;
    }
    // The store may answer after this object is gone; the QPointer then reads null, where a
    // captured this would dangle.
    QPointer<RouteSettings> self(this);
    store_->Store(ToBytes(ServerAttribute(*relay)), ToBytes(User()), ToBytes(password),
                  [self](bool ok, const std::string& why) {
                      if (ok)
                          return;
                      const QString text = FromBytes(why);
                      // The queued call emits the signal on this object's thread, whichever thread
                      // the store answers on. The text is converted first because why is only a
                      // reference handed to the callback.
                      QMetaObject::invokeMethod(
                          self.data(),
                          [self, text] {
                              if (self)
                                  emit self->storeFailed(text);
                          },
                          Qt::QueuedConnection);
                  });
}

void RouteSettings::LookUpPassword() {
    const auto relay = Relay();
    if (!store_ || !relay || User().isEmpty())
        return;
    // The key is fixed when the question is asked. If the relay is changed before the answer
    // arrives, the password is filed under the old server and user, and Config() does not use it
    // for the new ones.
    const QString key = Key(*relay, User());
    QPointer<RouteSettings> self(this);
    store_->Lookup(ToBytes(ServerAttribute(*relay)), ToBytes(User()),
                   [self, key](bool ok, const std::string& text) {
                       // A failed lookup changes nothing and sends no signal; AskIfNeeded() can
                       // still ask the user.
                       if (!ok)
                           return;
                       const QString password = FromBytes(text);
                       QMetaObject::invokeMethod(
                           self.data(),
                           [self, key, password] {
                               if (!self)
                                   return;
                               // Password and key are set together on this object's thread, and
                               // before the signal, so a listener that calls Config() sees both.
                               self->password_ = password;
                               self->passwordFor_ = key;
                               emit self->passwordFound();
                           },
                           Qt::QueuedConnection);
                   });
}

// Has to run before Config(), which leaves the relay out without a word when the password is
// missing. A password held for another server or user counts as missing.
void RouteSettings::AskIfNeeded() {
    const auto relay = Relay();
    if (!relay || User().isEmpty() || (!password_.isEmpty() && passwordFor_ == Key(*relay, User())))
        return;
    if (!askPassword)
        return;
    const QString password = askPassword();
    // An empty answer means the user declined, and what was held stays. The false keeps a typed
    // answer out of the secret store.
    if (!password.isEmpty())
        SetPassword(password, false);
}

dlgRouteSettings::dlgRouteSettings(RouteSettings& rs, QWidget* parent) : QDialog(parent), rs_(rs) {
    setObjectName(QStringLiteral("dlgRouteSettings"));
    setWindowTitle(QCoreApplication::translate("tabrillo::RouteSettings", "Internet Settings"));
    auto* intro = WrappedLabel(this, QStringLiteral("lblIntro"));
    intro->setText(QStringLiteral(
        "The code route finds a way through both routers with a STUN server, and through a "
        "relay you choose when no way can be found. Both are optional; the home network and a "
        "router that opens the port need neither."));
    auto* lblStun =
        new QLabel(QCoreApplication::translate("tabrillo::RouteSettings", "&STUN servers:"), this);
    txtStun = new QLineEdit(Settings::Text(kStun, {}, kMaxSetting), this);
    txtStun->setObjectName(QStringLiteral("txtStun"));
    txtStun->setPlaceholderText(
        QCoreApplication::translate("tabrillo::RouteSettings", "stun.example.org:3478, 192.0.2.5"));
    // The buddy makes the label's & shortcut move the focus to this box.
    lblStun->setBuddy(txtStun);
    auto* lblRelay = new QLabel(
        QCoreApplication::translate("tabrillo::RouteSettings", "&Relay (TURN) server:"), this);
    txtRelay = new QLineEdit(Settings::Text(kRelay, {}, kMaxSetting), this);
    txtRelay->setObjectName(QStringLiteral("txtRelay"));
    txtRelay->setPlaceholderText(QStringLiteral("turn.example.org:3478"));
    lblRelay->setBuddy(txtRelay);
    auto* lblUser =
        new QLabel(QCoreApplication::translate("tabrillo::RouteSettings", "Relay &user:"), this);
    txtRelayUser = new QLineEdit(User(), this);
    txtRelayUser->setObjectName(QStringLiteral("txtRelayUser"));
    lblUser->setBuddy(txtRelayUser);
    auto* lblPassword = new QLabel(
        QCoreApplication::translate("tabrillo::RouteSettings", "Relay &password:"), this);
    txtRelayPassword = new QLineEdit(this);
    txtRelayPassword->setObjectName(QStringLiteral("txtRelayPassword"));
    txtRelayPassword->setEchoMode(QLineEdit::Password);
    // The password itself is never put in the box. It starts empty, and Save() takes an empty box
    // as "no change".
    txtRelayPassword->setPlaceholderText(
        rs_.PasswordKnown()
            ? QCoreApplication::translate("tabrillo::RouteSettings", "(kept; type to change it)")
            : QString());
    lblPassword->setBuddy(txtRelayPassword);
    lblPasswordNote = WrappedLabel(this, QStringLiteral("lblPasswordNote"));
    lblPasswordNote->setText(
        rs_.HaveStore()
            ? QStringLiteral("The password is kept in the desktop's keyring, never in a file. "
                             "Without a keyring, Tabrillo asks for it each time.")
            : QStringLiteral("There is no keyring to keep the password: Tabrillo asks for it "
                             "each time."));
    lblFault = WrappedLabel(this, QStringLiteral("lblFault"));
    lblFault->hide();
    cmdOK = new QPushButton(QCoreApplication::translate("tabrillo::RouteSettings", "OK"), this);
    cmdOK->setDefault(true);
    cmdCancel =
        new QPushButton(QCoreApplication::translate("tabrillo::RouteSettings", "Cancel"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(lblStun, 0, 0);
    grid->addWidget(txtStun, 0, 1);
    grid->addWidget(lblRelay, 1, 0);
    grid->addWidget(txtRelay, 1, 1);
    grid->addWidget(lblUser, 2, 0);
    grid->addWidget(txtRelayUser, 2, 1);
    grid->addWidget(lblPassword, 3, 0);
    grid->addWidget(txtRelayPassword, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(lblPasswordNote);
    layout->addWidget(lblFault);
    layout->addLayout(buttons);
    setMinimumWidth(Tw(7200));

    // A fault keeps the dialog open with the boxes as typed, the password included, since Save()
    // clears that box only when it succeeds.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        const QString fault = Save();
        SetShownText(lblFault, fault);
        if (fault.isEmpty())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// All checks come before the first write, so a refused entry leaves every setting as it was.
QString dlgRouteSettings::Save() {
    std::vector<std::string> bad;
    ParseIceServers(ToBytes(txtStun->text()), &bad);
    // Only the first bad entry is named; the next one shows up at the next OK.
    if (!bad.empty())
        return QCoreApplication::translate("tabrillo::RouteSettings", "Not a server: %1.")
            .arg(FromBytes(bad.front()));
    const QString relay = txtRelay->text().trimmed();
    if (!relay.isEmpty() && !ParseIceServer(ToBytes(relay)))
        return QCoreApplication::translate("tabrillo::RouteSettings", "Not a server: %1.")
            .arg(relay);
    // The reverse is allowed: a user name without a relay is saved, and HaveRelay() stays false.
    if (!relay.isEmpty() && txtRelayUser->text().trimmed().isEmpty())
        return QCoreApplication::translate("tabrillo::RouteSettings",
                                           "A relay needs the user name its operator gave you.");
    // Cut to the same 1024 characters that the readers above pass as their limit.
    Settings::Set(kStun, txtStun->text().trimmed().left(kMaxSetting));
    Settings::Set(kRelay, relay.left(kMaxSetting));
    Settings::Set(kRelayUser, txtRelayUser->text().trimmed().left(kMaxSetting));
    // Must follow the three writes: SetPassword() reads relay and user back from the settings.
    // Called earlier, it would file the new password under the old server and user.
    if (!txtRelayPassword->text().isEmpty())
        rs_.SetPassword(txtRelayPassword->text(), true);
    txtRelayPassword->clear();
    return QString();
}

}  // namespace tabrillo
