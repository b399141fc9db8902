// The question panel drawn by the lesson page painter while a question is
// open, and the hit rectangles its paint records for the answer routines.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform { class Canvas; }

extern platform::Rect choice_rects[8];       // answer buttons
// Per card (card question, and the visible strip of each card of a point
// question's hand) or per hand (hand question).
extern platform::Rect panel_card_rects[13];
extern platform::Rect tell_me_rect;          // top 0, bottom -1 when hidden
extern int answer_choice_last;               // -1 none
extern char choice_hot_letters[8];           // upper-cased letter after '&'; 0 none

// The labels of the current question's answer buttons (at most 8 of at most
// 49 characters): the seats, yes and no, the suits, the five point numbers or
// the choice text cut at every '|'.
std::vector<std::string> choice_labels(int kind);

// Paints the panel of the current question into the page area of dc.
void paint_question_panel(platform::Canvas& dc);

// The panel's band: top and height P (see the painter).
struct PanelBand {
  int top;
  int height;
  int bottom;
};
PanelBand question_panel_band(int page_bottom);
// The panel in a band of dc given by the caller (a panel window of its own).
void paint_question_panel(platform::Canvas& dc, const PanelBand& band);
