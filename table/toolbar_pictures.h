// The strip of toolbar pictures "TOOLBAR": each command's picture at
// toolbar_button_x, 40 pixels a picture, 15 rows high.
#pragma once

#include "platform/canvas.h"

constexpr int toolbar_strip_width = 928;
constexpr int toolbar_strip_height = 15;

// The strip from the resources, or, when the resource is missing, one drawn
// here with the same layout; loaded once and kept.
const platform::Bitmap& load_toolbar_pictures();
// The drawn strip (also what the resource maker writes).
platform::Bitmap draw_toolbar_pictures();
