#pragma once
// The desktop notification of a ringing alarm, as a client of the desktop's
// notification server (org.freedesktop.Notifications on the session bus): shows one
// notice at a time, urgent and without expiry, runs its action when the user chooses
// it, and withdraws it. It never waits for the bus: every call is asynchronous, the
// session bus is first asked for at the first notice, and a bus or server that fails
// costs one line on standard error a run. It decides nothing about when to notify.

#include <QObject>
#include <QString>
#include <functional>

#include "vcl/desktop_hooks.h"

class QDBusPendingCallWatcher;

namespace desktop {

class Notifications : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // A notice still shown goes with the program: its Stop would stop nothing.
  ~Notifications() override;
  // Replaces the notice shown, if any.
  void Show(const vcl::DesktopNotice& notice);
  // Withdraws the notice shown, also one whose id the server has not yet sent.
  void Withdraw();

 private slots:
  void ActionInvoked(uint id, const QString& actionKey);

 private:
  bool Connect();
  void Shown(QDBusPendingCallWatcher* call, unsigned generation);
  void Close(uint id);
  void Report(const QString& why);

  bool connected_ = false;
  bool reported_ = false;
  // Counts the notices asked for, so that an answer can tell whether its notice is
  // still wanted.
  unsigned generation_ = 0;
  uint id_ = 0;  // the server's id of the notice shown; 0 for none or not yet known
  QString actionKey_;
  std::function<void()> onAction_;
};

}  // namespace desktop
