// The question panel drawn by the lesson page painter while a question is open,
// and the hit rectangles its paint records.
#pragma once

#include "platform/geometry.h"

namespace platform { class Canvas; }

extern platform::Rect choice_rects[8];
extern platform::Rect panel_card_rects[13];  // per card or hand index of the panel
extern platform::Rect tell_me_rect;          // top 0, bottom -1 when hidden
extern int answer_choice_last;         // -1 none
extern char choice_hot_letters[8];

void paint_question_panel(platform::Canvas& dc);
