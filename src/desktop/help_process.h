#pragma once
// The help viewer seen from the program: started on the first request and asked again
// on later ones, never waited for. A viewer that has not answered within a time limit
// is ended, and one that crashes ends alone; either way the user gets a message saying
// the help could not be shown. The viewer dies with the program. It does not show
// messages itself: it hands their texts on.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QProcess;

namespace desktop {

class HelpViewerProcess : public QObject {
 public:
  using Message = std::function<void(const QString& text)>;

  // `program` is started with kHelpViewerOption; `message` tells the user a text.
  HelpViewerProcess(QString program, Message message, QObject* parent = nullptr);
  ~HelpViewerProcess() override;
  HelpViewerProcess(const HelpViewerProcess&) = delete;
  HelpViewerProcess& operator=(const HelpViewerProcess&) = delete;

  // Shows the help file at `path`; `name` is the one messages give.
  void Show(const QString& path, const QString& name);

  // Whether a viewer is running, and whether it has shown the file since the last Show.
  bool Running() const { return process_ != nullptr; }
  bool Shown() const { return shown_; }

 private:
  void Start(const QString& path);
  void ReadAnswers();
  void GiveUp();
  void Ended(QProcess* process, bool crashed);

  QString program_;
  Message message_;
  QString name_;
  QProcess* process_ = nullptr;
  QTimer deadline_;
  bool shown_ = false;
};

}  // namespace desktop
