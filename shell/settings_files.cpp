// The colour set's brushes and the colour chooser.
#include "shell/settings_files.h"

#include <array>

#include "deals/deal_model.h"
#include "platform/controls.h"
#include "script/token_state.h"
#include "table/repaint.h"

// Keeps ready-made brushes for the colours that are painted with one, and lets the user change a
// colour. A brush is made from a colour's value at that moment, so recreate_colour_brushes must
// run after a colour changes; set_default_colours and choose_colour both see to it.
SolidBrush deal_brush;
SolidBrush auction_brush;
SolidBrush names_brush;
SolidBrush current_trick_brush;
SolidBrush background_colour_brush;
SolidBrush hand_brush;
SolidBrush dummy_brush;
SolidBrush whose_turn_brush;
SolidBrush slate_brush;
Colour custom_colours[16];

namespace {
SolidBrush make_brush(Colour colour) { return platform::solid_brush(colour); }
}  // namespace

void recreate_colour_brushes() {
  deal_brush = make_brush(deal_colour);
  auction_brush = make_brush(auction_colour);
  names_brush = make_brush(names_colour);
  current_trick_brush = make_brush(current_trick_colour);
  background_colour_brush = make_brush(background_colour);
  hand_brush = make_brush(hand_colour);
  dummy_brush = make_brush(dummy_colour);
  whose_turn_brush = make_brush(whose_turn_colour);
  // Slate is a fixed colour outside the set, so no command or settings file changes it.
  slate_brush = make_brush(platform::rgb(142, 156, 204));
}

void set_default_colours() {
  colour_set = default_colour_set;
  recreate_colour_brushes();
}

void delete_colour_brushes() {
  // Each variable gets the hollow brush, so it still holds a brush, one that fills nothing.
  for (SolidBrush* b : {&deal_brush, &auction_brush, &names_brush, &current_trick_brush, &background_colour_brush,
                        &hand_brush, &dummy_brush, &whose_turn_brush, &slate_brush})
    *b = platform::hollow_brush();
}

int choose_colour(platform::WindowHandle owner, int command_id) {
  Colour* target = colour_of_command(command_id);
  Colour colour = target ? *target : platform::rgb(255, 255, 255);
  std::array<Colour, 16>& shared = platform::custom_colours();
  for (int i = 0; i < 16; ++i) shared[i] = custom_colours[i];
  bool chosen = platform::choose_colour(owner, colour);
  // Copied back before the cancel test, so custom colours altered in the dialog are kept either
  // way.
  for (int i = 0; i < 16; ++i) custom_colours[i] = shared[i];
  if (!chosen) return 0;
  // An unknown command id has no target: the dialog starts from white and the choice is dropped,
  // yet the answer is still 1.
  if (target) *target = colour;
  recreate_colour_brushes();
  // In the quiz the page is painted on the Hand colour.
  if (command_id == 1056 && (program_mode == 6 || quiz_mode == 1))
    background_brush = static_cast<unsigned>(platform::red_of(colour)) << 16 |
                       static_cast<unsigned>(platform::green_of(colour)) << 8 | platform::blue_of(colour);
  repaint_table(1);
  return 1;
}
