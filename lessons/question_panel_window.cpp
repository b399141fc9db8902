// The "Quest Innr" panel window.
#include "lessons/question_panel_window.h"

#include "lessons/answer_entry.h"
#include "lessons/card_entry.h"
#include "lessons/question_box.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "script/continue_button.h"
#include "table/play_window.h"

namespace {

// The pointer answers only a question that is open and to be asked.
bool asking() {
  // The range is tested before the flag is read, as current_question is -1 when there is no
  // question.
  return question_open == 1 && current_question >= 0 && current_question < question_slots &&
         question_flags[current_question] == 1;
}

}  // namespace

platform::Colour question_panel_colour(unsigned id, int kind) {
  return id == 0 ? platform::rgb(255, 255, 255) : question_box_colour(kind);
}

platform::WindowHandle create_question_panel_window(platform::WindowHandle parent, unsigned id, int x, int y,
                                                    int width, int height) {
  if (parent == nullptr) return nullptr;
  return platform::create_window(question_panel_class, "", platform::style_child | platform::style_visible, x, y,
                                 width, height, parent, id);
}

// Keeps no state of its own: the pointer and keys go on to the answer routines, which work on the
// shared question state.
long question_panel_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                         std::intptr_t lparam) {
  using namespace platform;
  switch (message) {
    case msg_erase_background: {
      Canvas dc = window_canvas(window);
      dc.fill_rect(client_rect(window), question_panel_colour(window_id(window), current_kind()));
      // 1 reports the background as erased, so it is not erased a second time.
      return 1;
    }
    case msg_paint: {
      // Begun and ended even when no question is open; otherwise the area would stay invalid and
      // paint messages would keep coming.
      PaintSession s = begin_paint(window);
      if (question_open == 1 && s.canvas.valid()) {
        const int h = s.canvas.height();
        // One less than the client height, because the painters draw some boxes to band_bottom +
        // 1: a height of 200 gives 199, and those boxes end exactly at 200.
        paint_question_panel(s.canvas, PanelBand{0, h - 1, h - 1});
      }
      end_paint(window, s);
      return 0;
    }
    case msg_key_down:
      // Stepping and the other keys are the table window's.
      if (play_window != nullptr) return send_message(play_window, message, wparam, lparam);
      return 0;
    case msg_char:
      if (question_open == 1) answer_key(static_cast<int>(wparam & 0xFF));
      return 0;
    case msg_command:
      switch (low_word(wparam)) {
        case 100:
        case 101:
          // Gives the keyboard back to the table window after either command.
          if (play_window != nullptr) set_focus(play_window);
          break;
        case 104: entry_box_hook(); break;
        case 1087: continue_movie(); break;
        default: break;
      }
      return 0;
    case msg_mouse_move:
      // The coordinates are this window's own, as are the rectangles its last paint recorded, so
      // they can be compared directly.
      if (asking()) answer_hover(x_of(lparam), y_of(lparam));
      return 0;
    case msg_left_down:
      if (asking()) answer_press(x_of(lparam), y_of(lparam));
      return 0;
    case msg_left_up:
      if (asking()) answer_release(x_of(lparam), y_of(lparam));
      return 0;
    default: return default_window_proc(window, message, wparam, lparam);
  }
}
