// The per-suit strip windows (see suit_strips.h): four "Sub Window"
// children of the table window, a quarter of its width each, one line high
// above the toolbar.
#include "table/suit_strips.h"

#include "table/play_window.h"

int suit_strip_layout = 0;
platform::WindowHandle suit_strip_windows[5];

void toggle_suit_strip_windows() {
  if (suit_strip_layout != 1 || !play_window) return;
  if (suit_strip_windows[1]) {
    for (int suit = 1; suit <= 4; ++suit) {
      platform::destroy_window(suit_strip_windows[suit]);
      suit_strip_windows[suit] = nullptr;
    }
    return;
  }
  const int width = client_width() / 4;
  const int y = client_height() - toolbar_height - line_unit;
  for (int suit = 1; suit <= 4; ++suit)
    suit_strip_windows[suit] =
        platform::create_window("Sub Window", "", platform::style_child | platform::style_visible, (suit - 1) * width,
                                y, width, line_unit, play_window, static_cast<unsigned>(suit));
}
