// Forms: a top-level window with its caption, border, icon and menu bar; the client
// area lies under the bar and only client-aligned children follow its size.
#include "vcl/forms.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>

#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/desktop_hooks.h"
#include "vcl/internal/bitmap_data.h"
#include "vcl/internal/form_window.h"
#include "vcl/internal/placement.h"
#include "vcl/internal/qt_look.h"
#include "vcl/internal/window_icon.h"

namespace vcl {

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  auto* window = new FormWindow(*this);
  // The handles come first because the calls below use them: SetVisible(false) reaches Handle()
  // through VisibleChanged, and SetBorderIcons sets the window's flags. As borderIcons_ starts at
  // 0, the full set counts as a change and the flags are built.
  SetHandle(window);
  SetClientHandle(window->Client());
  SetVisible(false);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  // The first form made is the main one.
  if (Application != nullptr && Application->MainForm() == nullptr) {
    Application->SetMainForm(this);
  }
}

TForm::~TForm() {
  if (Application != nullptr && Application->MainForm() == this) {
    Application->SetMainForm(nullptr);
  }
  // The bar belongs to the menu component, which outlives this window.
  SetMenu(nullptr);
}

void TForm::SetCaption(const std::string& caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  Handle()->setWindowTitle(ToQString(caption));
  if (Application != nullptr && Application->MainForm() == this) {
    // The main window's name can differ from its caption while minimized; this makes the window
    // forget the name it wrote and, if still minimized, write it again from the title.
    static_cast<FormWindow*>(Handle())->CaptionWritten(Application->Title());
  }
}

void TForm::SetClientSize(int width, int height) {
  if (width == ClientWidth() && height == ClientHeight()) {
    return;
  }
  // The order matters: resizing a shown window lays it out at once and derives the client height
  // from the window, so the client size is set afterwards. The last call then fits the window
  // around it: a client of 300 by 200 under a menu 25 high gives a window of 300 by 225.
  Handle()->resize(width, Handle()->height());
  ClientHandle()->resize(width, height);
  LayOutWindow(true);
}

void TForm::SetBorderIcons(unsigned icons) {
  if (icons == borderIcons_) {
    return;
  }
  borderIcons_ = icons;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons & biSystemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  if (icons & biMinimize) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  if (icons & biMaximize) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  QWidget* window = Handle();
  // Read before the flags change, since afterwards the window always counts as hidden.
  const bool shown = window->isVisible();
  window->setWindowFlags(flags);  // hides the window
  window->setVisible(shown);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) {
    return;
  }
  QWidget* window = Handle();
  if (menu_ != nullptr) {
    // Must run while menu_ still points to the old menu, whose bar and rows it stops watching. The
    // new menu is watched from LayOutWindow, once its rows are arranged.
    WatchMenuRows(false);
    menu_->AttachTo(nullptr);
  }
  menu_ = menu;
  if (menu_ != nullptr) {
    menu_->AttachTo(window);
  }
  LayOutWindow(true);
}

void TForm::SetIcon(const TPicture& icon) {
  // A picture without data leaves the present icon in place.
  if (icon.Data() != nullptr) {
    Handle()->setWindowIcon(WindowIcon(icon.Data()->Image()));
  }
}

void TForm::SetOuterSize(int width, int height) {
  outerWidth_ = width;
  outerHeight_ = height;
}

void TForm::Show() {
  // Laid out before placing, so that a size taken from the frame already includes the menu rows.
  LayOutWindow(true);
  // Only the first Show places the window and sets the focus; later ones leave it where the user
  // moved it.
  const bool first = !placed_;
  if (first) {
    PlaceOnScreen();
    placed_ = true;
  }
  SetVisible(true);
  Handle()->raise();
  Handle()->activateWindow();
  if (first && activeControl_ != nullptr) {
    activeControl_->SetFocus();
  }
  // The icon name goes on the window itself, which exists from now on.
  if (Application != nullptr && Application->MainForm() == this) {
    Application->SetTitle(Application->Title());
  }
}

void TForm::Close() {
  // Qt sends a close event, and FormWindow answers it with WindowClosed, the same path as the
  // title bar's button.
  Handle()->close();
}

void TForm::SetAttention(bool attention) {
  if (attention == attention_) {
    return;
  }
  attention_ = attention;
  UpdateAttention();
}

void TForm::UpdateAttention() {
  // Runs both when the request changes and when the activation does. A request made while the
  // window is active writes nothing; losing the activation then writes true, and regaining it
  // writes false.
  const bool urgent = attention_ && !Handle()->isActiveWindow();
  if (urgent != urgent_) {
    urgent_ = urgent;
    if (Desktop().writeAttention) {
      Desktop().writeAttention(*Handle(), urgent);
    }
  }
}

void TForm::Notify(const std::string& summary, const std::string& body,
                   const std::string& actionKey, TButton& action) {
  if (Handle()->isActiveWindow() || !Desktop().showNotice) {
    return;
  }
  // The notice holds a reference to the button, not a copy, so the button must still exist when
  // the user chooses the action.
  Desktop().showNotice({summary, body, actionKey, action.Caption(), [&action] { action.Click(); }});
}

void TForm::WithdrawNotice() {
  if (Desktop().withdrawNotice) {
    Desktop().withdrawNotice();
  }
}

void TForm::VisibleChanged() {
  Handle()->setVisible(Visible());
}

void TForm::PlaceOnScreen() {
  QWidget* window = Handle();
  const QRect screen = window->screen()->geometry();
  // A recorded size of 0 or less falls back to the window's frame. On a screen 1920 wide, a width
  // of 400 gives an offset of 760 from the screen's left edge.
  const int width = outerWidth_ > 0 ? outerWidth_ : window->frameGeometry().width();
  const int height = outerHeight_ > 0 ? outerHeight_ : window->frameGeometry().height();
  window->move(screen.left() + CentredOffset(screen.width(), width),
               screen.top() + CentredOffset(screen.height(), height));
}

void TForm::LayOutWindow(bool keepClient) {
  // Resizing the window and changing the menu rows can lead back here through FormWindow's events;
  // the flag stops such nested layouts.
  if (layingOut_) {
    return;
  }
  layingOut_ = true;
  QWidget* window = Handle();
  // Read before anything is resized, as this is the height that keepClient preserves. With a
  // client height of 200 and rows growing from 25 to 50, the window becomes 250 high; without
  // keepClient, a window 225 high leaves the client 175.
  const int clientHeight = ClientHeight();
  int top = 0;
  if (menu_ != nullptr) {
    top = menu_->ArrangeRows(window->width());
    WatchMenuRows(true);  // the rows made just now too
  }
  if (keepClient) {
    window->resize(window->width(), top + clientHeight);
  }
  ClientHandle()->setGeometry(0, top, window->width(), std::max(0, window->height() - top));
  layingOut_ = false;
  AlignControls();
}

// Needs a menu, so callers check menu_ first. Watching a bar again is harmless: Qt moves a filter
// already installed instead of adding it twice.
void TForm::WatchMenuRows(bool watch) {
  auto* window = static_cast<FormWindow*>(Handle());
  window->WatchMenuBar(menu_->bar_, watch);
  for (QMenuBar* row : menu_->rows_) {
    window->WatchMenuBar(row, watch);
  }
}

// Closing the main window ends the message loop; no question is asked.
void TForm::WindowClosed() {
  // Brings the visible state in line with the closed window; otherwise a later Show would find it
  // unchanged and not show the window.
  SetVisible(false);
  if (Application != nullptr && Application->MainForm() == this) {
    QCoreApplication::quit();
  }
}

}  // namespace vcl
