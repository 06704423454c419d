#pragma once
// The help viewer seen from the program: started on the first request and asked again
// on later ones, never waited for. A viewer that is leaving (its window closed) is
// never asked: a request then starts a new one, as does a request that a viewer left
// unanswered by ending normally. A viewer that has not answered within its time (4 s
// of processor time, or 4 s neither running nor waiting to run, so that a loaded
// machine is not taken for a hostile file) is ended, and one that crashes ends alone;
// either way the user gets a message saying the help could not be shown. The viewer
// dies with the program. It does not show messages itself: it hands their texts on.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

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

  // Shows the help file at `path` (the system's bytes); `name` is the one messages give.
  // The viewer starts in the file's folder, given only the file's name, so that no
  // path is decoded on the way.
  void Show(const std::string& path, const QString& name);

  // Whether a viewer is running, and whether it has shown the file since the last Show.
  bool Running() const { return process_ != nullptr; }
  bool Shown() const { return shown_; }

 private:
  void Start();
  void ReadAnswers();
  void Answered();
  void Watch();
  void GiveUp();
  void Leave(QProcess* process);
  void Ended(QProcess* process, bool normally);

  QString program_;
  Message message_;
  std::string path_;
  QString name_;
  QProcess* process_ = nullptr;
  // While a request waits for its answer: how long, and how much the viewer has done.
  QTimer watch_;
  QElapsedTimer waited_;
  QElapsedTimer stood_;  // since the viewer last ran or waited to run
  std::chrono::milliseconds processorAtRequest_{0};
  std::chrono::milliseconds processorSeen_{0};
  bool startedAgain_ = false;  // for this request, after a viewer ended normally
  bool shown_ = false;
  // Requests the viewer has not answered yet: it answers each in turn, so an answer to an
  // earlier one is not taken for the latest.
  int unanswered_ = 0;
};

}  // namespace desktop
