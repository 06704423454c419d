#pragma once
// The top-level widget of a form. It holds the menu bar's rows and the client area
// beneath them, and tells the form when it is resized, closed, activated or left, and
// when the bar's items change. The form decides what to do about each.

#include <QWidget>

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

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm& form_;
  Surface* client_;
  bool layoutQueued_ = false;
};

}  // namespace vcl
