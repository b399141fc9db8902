// Popup menus through QMenu, or the test hook in test mode.
#include "platform/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPoint>

#include "platform/application.h"
#include "platform/test_mode.h"
#include "platform/text_encoding.h"
#include "platform/window_internal.h"

namespace platform {

// Offers a list of commands and returns the chosen id, through a real menu or, in test mode or
// without an application, through this hook.
test::PopupMenuHook popup_menu_hook;

unsigned track_popup_menu(WindowHandle owner, const std::vector<MenuItem>& items, int x, int y) {
  if (items.empty()) return 0;
  if (in_test_mode() || !QApplication::instance()) return popup_menu_hook ? popup_menu_hook(items) : 0;
  WindowRecord* r = record_of(owner);
  if (!r || !r->widget) return 0;
  QMenu menu(r->widget);
  for (const MenuItem& item : items) {
    QAction* action = menu.addAction(QString::fromStdString(decode_to_utf8(item.text, charset_ansi)));
    // The id travels with the action, so the choice can be read back without searching the items.
    action->setData(item.id);
  }
  // Blocks until the menu closes; a null action means it was dismissed.
  QAction* chosen = menu.exec(r->widget->mapToGlobal(QPoint(x, y)));
  return chosen ? chosen->data().toUInt() : 0;
}

}  // namespace platform
