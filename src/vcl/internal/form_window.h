#pragma once
// The top-level widget of a form. It holds the menu bar's rows
// and the client area beneath them, and tells the form when it is resized, closed,
// activated or left, and when the bar's items change. The form decides what to do
// about each. It also keeps the window's name, which taskbars show: the caption, or the
// application title while the window is minimised, never empty there.

#include <QWidget>
#include <string>

class QMenuBar;

namespace vcl {

class Surface;
class TForm;

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(TForm& form);
  QWidget* Client() const;
  // Items added to the bar, removed from it or changed lay the window out again.
  void WatchMenuBar(QMenuBar* bar, bool watch);
  // Puts the name in line with the window's state and the title. Runs at every tick
  // while minimised: writes only a changed name and allocates nothing.
  void UpdateName(const std::string& title);
  // Qt has written the caption as the name.
  void CaptionWritten(const std::string& title);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WriteName(const std::string& name);
  TForm& form_;
  Surface* client_;
  bool layoutQueued_ = false;
  bool titleIsName_ = false;  // the name shows the title, not the caption
  std::string nameTitle_;     // that title, room for the longest made at start
  std::string name_;          // the name written for it, the same room
};

}  // namespace vcl
