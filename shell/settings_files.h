// The colour set's brushes and the colour chooser; the settings files
// themselves are settings_codec.h's.
// Invariant: every brush of the set always has the colour it is named for.
#pragma once

#include "platform/canvas.h"
#include "platform/window.h"
#include "shell/settings_codec.h"

// A brush of the colour set: solid in its colour; hollow once deleted (at
// shutdown).
using SolidBrush = platform::Brush;

extern SolidBrush deal_brush;
extern SolidBrush auction_brush;
extern SolidBrush names_brush;
extern SolidBrush current_trick_brush;
extern SolidBrush background_colour_brush;
extern SolidBrush hand_brush;
extern SolidBrush dummy_brush;
extern SolidBrush whose_turn_brush;
extern SolidBrush slate_brush;        // fixed RGB(142,156,204)
extern Colour custom_colours[16];     // kept by the colour chooser for the run

// Sets the default colours and (re)creates every brush of the set.
void set_default_colours();
// Recreates the eight colour brushes and the slate brush from colour_set.
void recreate_colour_brushes();
// Deletes every brush (shutdown).
void delete_colour_brushes();
// The colour chooser for a colour command id 1051-1059, owned by `owner`:
// 1 when a colour was chosen (stored, its brush recreated, the table repainted
// at once), 0 when cancelled (nothing changes).
int choose_colour(platform::WindowHandle owner, int command_id);

