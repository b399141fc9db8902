// Sets up the question of an LB stop: its definition, the open panel with
// every pointer marker cleared, and the bidding box of a call question. An
// argument that defines no question but names a file is followed as a link.
#include "lessons/question_setup.h"

#include <cstring>

#include "deals/content_path.h"
#include "lessons/answer_entry.h"
#include "lessons/link_follower.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "script/text_copy.h"
#include "script/token_table.h"
#include "table/bidding_box.h"

void set_up_script_question() {
  const char* argument = token_argument;
  const char mode = argument[0];
  advance_on_correct = mode == '>' ? 1 : 0;
  if (mode != '*' && mode != '>') {
    // The link buffers hold 39 characters: a longer name is refused, never cut.
    if (std::strlen(argument) > 39) {
      platform::beep();
      return;
    }
    copy_text(image_path, sizeof image_path, argument);
    follow_link(3008);
    return;
  }
  if (mode == 0 || question_kind_of_letter(argument[1]) < 0) return;
  close_question_box();
  const int kind = define_question(argument);
  bid_chosen_level = bid_chosen_call = -1;
  question_open = 1;
  clear_answer_markers();
  if (kind == kind_call) start_bidding_box();
}
