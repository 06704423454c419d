// The look of the menu bar and its menus: a narrow bold font.
#include "vcl/internal/menu_font.h"

#include <QMenuBar>

namespace vcl {

QFont MenuFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial")});
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

QMenuBar* NewMenuBar() {
  auto* bar = new QMenuBar;
  bar->setNativeMenuBar(false);
  bar->setFont(MenuFont());
  return bar;
}

}  // namespace vcl
