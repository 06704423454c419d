#include "desktop/notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <cstdio>

#include "vcl/internal/qt_look.h"

namespace desktop {
namespace {

using vcl::ToQString;

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The name of the installed desktop entry and of the icon the package installs.
const QString kDesktopEntry = QStringLiteral("velsora");
const QString kApplicationName = QStringLiteral("Velsora");
constexpr unsigned char kUrgencyCritical = 2;
constexpr int kNeverExpires = 0;
// A server answers at once; one that has not within this is taken as not answering.
constexpr int kAnswerTimeoutMs = 5000;

QDBusMessage Call(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

}  // namespace

Notifications::~Notifications() {
  Withdraw();
}

bool Notifications::Connect() {
  if (connected_) {
    return true;
  }
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    const QString why = bus.lastError().message();
    Report(why.isEmpty() ? QStringLiteral("the session bus has gone")
                         : QStringLiteral("no session bus (%1)").arg(why));
    return false;
  }
  // Any sender: asking the bus who owns the server's name would wait for its answer.
  // Only the id of the notice shown is heeded.
  connected_ = bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                           SLOT(ActionInvoked(uint, QString)));
  if (!connected_) {
    Report(QStringLiteral("cannot listen to the session bus"));
  }
  return connected_;
}

void Notifications::Show(const vcl::DesktopNotice& notice) {
  Withdraw();
  if (!Connect()) {
    return;
  }
  actionKey_ = ToQString(notice.actionKey);
  onAction_ = notice.onAction;
  QDBusMessage message = Call(QStringLiteral("Notify"));
  const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry},
                          {QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical)}};
  message << kApplicationName << uint{0} << kDesktopEntry << ToQString(notice.summary)
          << ToQString(notice.body) << QStringList{actionKey_, ToQString(notice.actionLabel)}
          << hints << kNeverExpires;
  const unsigned generation = ++generation_;
  auto* call = new QDBusPendingCallWatcher(
      QDBusConnection::sessionBus().asyncCall(message, kAnswerTimeoutMs), this);
  connect(call, &QDBusPendingCallWatcher::finished, this,
          [this, generation](QDBusPendingCallWatcher* answered) { Shown(answered, generation); });
}

void Notifications::Shown(QDBusPendingCallWatcher* call, unsigned generation) {
  call->deleteLater();
  const QDBusPendingReply<uint> reply = *call;
  if (reply.isError()) {
    Report(reply.error().message());
    return;
  }
  if (generation == generation_) {
    id_ = reply.value();
  } else {
    Close(reply.value());  // withdrawn before the server said which it was
  }
}

void Notifications::Withdraw() {
  ++generation_;
  onAction_ = nullptr;
  if (id_ != 0) {
    Close(id_);
    id_ = 0;
  }
}

void Notifications::Close(uint id) {
  QDBusMessage message = Call(QStringLiteral("CloseNotification"));
  message << id;
  // The answer says nothing worth knowing: the notice may be gone already.
  QDBusConnection::sessionBus().send(message);
}

void Notifications::ActionInvoked(uint id, const QString& actionKey) {
  if (id == 0 || id != id_ || actionKey != actionKey_ || !onAction_) {
    return;
  }
  // The action may withdraw this very notice, and with it the handler.
  const std::function<void()> action = onAction_;
  action();
}

void Notifications::Report(const QString& why) {
  if (!reported_) {
    reported_ = true;
    std::fprintf(stderr, "velsora: no desktop notification: %s\n", why.toLocal8Bit().constData());
  }
}

}  // namespace desktop
