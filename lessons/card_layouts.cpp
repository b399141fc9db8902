// Card layouts of the question box.
#include "lessons/card_layouts.h"

#include <algorithm>

#include "deals/deal_model.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/window.h"

// Works out a rectangle for each card of a question, then makes one child window per rectangle.
// card_layout is pure arithmetic on the question's card codes, and lay_out_question_cards applies
// it to the box's current client area. A hand without cards takes no column, so a lone second hand
// starts at the left edge. With two hands in 520 x 200, a column is 260 wide, a card 20 and a suit
// row 50.
std::vector<CardPlace> card_layout(int slot, int width, int height) {
  std::vector<CardPlace> places;
  if (slot < 0 || slot >= question_slots || width <= 0 || height <= 0) return places;
  std::vector<int> hands;
  for (int h = 0; h < 2; ++h)
    if (std::any_of(question_cards[slot][h], question_cards[slot][h] + 13, [](int c) { return c > 0; }))
      hands.push_back(h);
  if (hands.empty()) return places;
  const int column = width / static_cast<int>(hands.size());
  const int card_width = std::max(column / 13, 1);
  const int row = std::max(height / 4, 1);
  for (std::size_t n = 0; n < hands.size(); ++n) {
    const int hand = hands[n];
    const int left = static_cast<int>(n) * column;
    int in_suit[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i) {
      const int code = question_cards[slot][hand][i];
      // Code 34 is suit 1, rank 14. An empty place, code 0, gives suit 0 and is skipped before it
      // can index in_suit.
      const int suit = code / 20;
      if (!valid_suit(suit)) continue;
      const int x = left + in_suit[suit]++ * card_width;
      const int y = (suit - 1) * row;
      places.push_back({code, hand, platform::Rect{x, y, x + card_width, y + row}});
    }
  }
  return places;
}

int lay_out_question_cards() {
  if (question_box == nullptr) return 0;
  // Card codes double as child ids, so this range covers the codes of all four suits, 22 to 94.
  for (int code = 21; code < 100; ++code)
    platform::destroy_window(platform::child_by_id(question_box, static_cast<unsigned>(code)));
  const platform::Rect area = platform::client_rect(question_box);
  const int slot = current_question >= 0 && current_question < question_slots ? current_question : 0;
  int made = 0;
  for (const CardPlace& p : card_layout(slot, area.width(), area.height())) {
    const platform::WindowHandle w = platform::create_window(
        card_window_class, "", platform::style_child | platform::style_visible, p.rect.left, p.rect.top,
        p.rect.width(), p.rect.height(), question_box, static_cast<unsigned>(p.card));
    if (w != nullptr) ++made;
  }
  return made;
}
