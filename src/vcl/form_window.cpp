#include "vcl/internal/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "vcl/application.h"
#include "vcl/clock.h"
#include "vcl/desktop_hooks.h"
#include "vcl/forms.h"
#include "vcl/internal/surface.h"

namespace vcl {

// A title is a short string of at most 255 characters.
constexpr std::size_t kLongestTitle = 255;

FormWindow::FormWindow(TForm& form) : form_(form), client_(new Surface(form, this)) {
  nameTitle_.reserve(kLongestTitle);
  name_.reserve(kLongestTitle);
}

QWidget* FormWindow::Client() const {
  return client_;
}

void FormWindow::WatchMenuBar(QMenuBar* bar, bool watch) {
  if (watch) {
    bar->installEventFilter(this);
  } else {
    bar->removeEventFilter(this);
  }
}

void FormWindow::WriteName(const std::string& name) {
  if (Desktop().writeWindowName) {
    Desktop().writeWindowName(*this, name);
  }
}

// A taskbar shows the name alone: the clock text's trailing separator and blanks would
// read as part of it, and an empty title (a flash of the alarm clock) as a window
// without a name.
void FormWindow::UpdateName(const std::string& title) {
  if (isMinimized()) {
    if (!titleIsName_ || title != nameTitle_) {
      const char trailing[] = {' ', TimeSeparator, '\0'};
      const std::size_t end = title.find_last_not_of(trailing);
      if (end == std::string::npos) {
        name_ = form_.Caption();
      } else {
        name_.assign(title, 0, end + 1);
      }
      WriteName(name_);
      nameTitle_ = title;
      titleIsName_ = true;
    }
  } else if (titleIsName_) {
    WriteName(form_.Caption());
    titleIsName_ = false;
  }
}

void FormWindow::CaptionWritten(const std::string& title) {
  titleIsName_ = false;
  UpdateName(title);
}

void FormWindow::resizeEvent(QResizeEvent*) {
  form_.LayOutWindow(false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  form_.WindowClosed();
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    form_.UpdateAttention();
  }
  if (event->type() == QEvent::WindowStateChange && Application != nullptr &&
      Application->MainForm() == &form_) {
    UpdateName(Application->Title());
  }
  QWidget::changeEvent(event);
}

// The bar sees the event after this filter; the layout waits until it has measured.
bool FormWindow::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool itemsChanged =
      type == QEvent::ActionAdded || type == QEvent::ActionRemoved || type == QEvent::ActionChanged;
  if (itemsChanged && !form_.layingOut_ && !layoutQueued_) {
    layoutQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          layoutQueued_ = false;
          form_.LayOutWindow(true);
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace vcl
