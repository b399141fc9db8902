// Popup menus: a list of commands shown at a point of a window.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

struct MenuItem {
  unsigned id = 0;
  std::string text;  // Windows-1252 bytes
};

// Shows the items at (x, y) of the owner's client area and returns the chosen
// item's id, 0 when the menu was dismissed. In test mode the popup-menu hook
// answers (test_mode.h), dismissing without one.
unsigned track_popup_menu(WindowHandle owner, const std::vector<MenuItem>& items, int x, int y);

}  // namespace platform
