#pragma once
// The menu bar and its items. An item with children opens a menu; an item on the bar
// without children is a command of its own. "&" marks the accelerator letter.

#include <string>
#include <vector>

#include "vcl/components.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vcl {

class TMenuItem;

// Key codes of shortcuts: only the function keys are used.
enum class TShortCut { None, F1 };

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  // Appends a top-level item to the bar.
  void Add(TMenuItem* item);
  const std::vector<TMenuItem*>& Items() const { return items_; }
  QMenuBar* Handle() const { return bar_; }

 private:
  friend class TForm;
  // Lays the bar out across `width` on the rows it needs, so that no item is ever hidden
  // behind an overflow button; returns the height of the rows.
  int ArrangeRows(int width);
  // Puts the bar's rows into a window, or takes them out of it.
  void AttachTo(QWidget* window);
  void ClickShortCut(TShortCut shortCut);
  QMenuBar* bar_;
  std::vector<QMenuBar*> rows_;  // further rows of the bar, below bar_, made when needed
  std::vector<TMenuItem*> items_;
};

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  // Appends a sub-item; this item then opens a menu.
  void Add(TMenuItem* item);
  const std::vector<TMenuItem*>& Items() const { return items_; }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);

  // Runs OnClick through the application's dispatch point.
  void Click();
  TNotifyEvent OnClick;

  // The Qt action that stands for this item on the bar or in its menu.
  QAction* Action() const;

 private:
  friend class TMainMenu;
  void UpdateText();
  QAction* action_;
  QMenu* menu_ = nullptr;  // created when the first sub-item is added
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  TShortCut shortCut_ = TShortCut::None;
  std::vector<TMenuItem*> items_;
  std::vector<TMenuItem*>* container_ = nullptr;  // the list of the menu that holds it
};

}  // namespace vcl
