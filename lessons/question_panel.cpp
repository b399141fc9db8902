// The question panel of the lesson page (to come): records no hit rectangles yet.
#include "lessons/question_panel.h"

platform::Rect choice_rects[8];
platform::Rect panel_card_rects[13];
platform::Rect tell_me_rect{0, 0, 0, -1};
int answer_choice_last = -1;
char choice_hot_letters[8];

void paint_question_panel(platform::Canvas&) {
  answer_choice_last = -1;
  tell_me_rect = platform::Rect{0, 0, 0, -1};
}
