// The command dispatcher and the table window's character handler. Every
// command id of the table window is one case below; ids outside the table do
// nothing. Options flip by negation, so the toolbar and the options dialog,
// which both send the same ids, flip an option exactly once per command.
#include "shell/dispatcher.h"

#include <cstring>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/deal_tools.h"
#include "deals/play_editors.h"
#include "deals/play_messages.h"
#include "deals/trick_search.h"
#include "lessons/answer_entry.h"
#include "lessons/book.h"
#include "lessons/card_entry.h"
#include "lessons/book_editor.h"
#include "lessons/dormant_lessons.h"
#include "script/later_tokens.h"
#include "script/match_movie.h"
#include "script/match_record.h"
#include "script/score_window.h"
#include "script/token_state.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/about_dialog.h"
#include "shell/command_state.h"
#include "shell/dormant_shell.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/options_dialog.h"
#include "shell/printing.h"
#include "shell/prompt_dialog.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/suit_strips.h"
#include "table/repaint.h"
#include "table/table_dormant.h"
#include "table/table_fonts.h"
#include "table/toolbar.h"

namespace {

void answer_command_hook() {}
void entry_box_hook() {}

// restart_chapter is 1 only while restart_deal runs for the first-page command. It is cleared
// afterwards on every path, also without a play window, so a later plain restart does not inherit
// it.
void restart_command(int id) {
  if (id == cmd_first_page) restart_chapter = 1;
  if (play_window) restart_deal();
  restart_chapter = 0;
}

// quick_play is raised just for the duration of step_back and is 0 afterwards.
void back_command() {
  if (!play_window) return;
  quick_play = 1;
  step_back();
  quick_play = 0;
}

// The caller's quick_play is kept in saved_quick_play before the step runs with it off. A step is
// also possible without a play window when resume_offset is above 0.
void next_command() {
  saved_quick_play = quick_play;
  quick_play = 0;
  script_fast_forward = 0;
  if (play_window || resume_offset > 0) step_forward();
  // script_fast_forward was zeroed before the step, so a nonzero value here was set during it;
  // only then does playing_to_end survive.
  if (!script_fast_forward) playing_to_end = 0;
}

void stop_command() {
  if (play_window || resume_offset > 0) stop_autoscroll();
}

// In Japanese every font command is turned into the Arial one, so font_choice becomes -1 while the
// face is the Japanese one. Otherwise font_choice is 1 for Times New Roman, 2 for Verdana and -1
// for Arial. The face name must be in font_face before the fonts are created, and the repaint
// comes last so that it draws with the new ones.
void font_command(int id) {
  if (language_id == language_japanese) id = cmd_font_arial;
  font_choice = id == cmd_font_times ? 1 : id == cmd_font_verdana ? 2 : -1;
  if (language_id == language_japanese)
    std::strcpy(font_face, japanese_face_name);
  else
    std::strcpy(font_face, font_choice == 1 ? "Times New Roman" : font_choice == 2 ? "Verdana" : "Arial");
  create_main_fonts();
  create_play_fonts();
  create_table_window_fonts();
  create_drawing_fonts();
  create_auction_fonts();
  rebuild_quiz_fonts();
  if (user_id_box) set_user_id_box_font(list_font);
  if (program_mode == 6) refresh_quiz_dialog_fonts();
  repaint_play_window(0);
}

// annotate_cards is 1 for on and -1 for off, so negation flips it. The repaint happens in every
// mode, but in mode 4 the question box is left alone.
void annotate_command() {
  annotate_cards = -annotate_cards;
  repaint_play_window(1);
  if (program_mode == 4) return;
  if (annotate_cards != 1)
    close_question_box();
  else if (current_trick > 1 || trick_position == 5)
    entry_box_hook();
}

// Commands 1025 and 1097 first close whatever is open.
void close_what_is_open() {
  // The question about saving comes first, while the book, match and deal it may concern are still
  // loaded; the resets below discard them.
  confirm_save_on_close();
  selection_screen = 0;
  disable_session_commands();
  if (book_open == 1) close_book(0);
  current_chapter = 0;
  destroy_score_window();
  match_editor = 0;
  program_mode = 0;
  leave_quiz_mode();
  reset_deal_state();
}

void close_file_command() {
  confirm_save_on_close();
  match_editor = 0;
  // With a deal series chosen (deal_set_level 1 or more) the program mode is kept; otherwise it
  // goes back to 0.
  if (deal_set_level < 1) program_mode = 0;
  if (auction_window) destroy_auction_window();
  if (count_window) platform::destroy_window(count_window);
  if (play_window) platform::destroy_window(play_window);
  disable_session_commands();
  if (book_open == 1) close_book(0);
}

// Other room (1043), next board (1044) and previous board (1140).
void board_command(int id) {
  // The target is worked out in copies, so the current room and board stay untouched until a
  // branch below acts on them. Rooms are 0 and 1, swapped by 1 - room. Boards stop at the ends:
  // with last_board 16, next on board 16 stays at 16.
  int room = current_room;
  int board = current_board;
  if (id == cmd_other_room) room = 1 - room;
  if (id == cmd_next_board && board < last_board) ++board;
  if (id == cmd_previous_board && board > first_board) --board;
  // The match editor sets the current position itself and then loads that table. Outside the
  // editor the move goes through go_to_board, and nothing happens until a match header has been
  // seen.
  if (match_editor == 1) {
    current_room = room;
    current_board = board;
    load_table();
  } else if (match_header_seen) {
    go_to_board(room, board);
  }
}

// Declarer play (mode 1) has its own claim. In other modes the number is asked for through the
// shared prompt_request, whose caption and initial text must be filled in before prompt_text runs
// and whose reply is read after it.
void claim_command() {
  if (program_mode == 1) {
    claim_declarer_play();
    return;
  }
  std::strcpy(prompt_request.prompt_caption, "Tricks claimed:");
  prompt_request.prompt_initial_text[0] = 0;
  prompt_text();
  // Cancelling leaves claimed_tricks and the shown result as they were.
  if (prompt_request.prompt_cancelled) return;
  // As the script's claim: 0 to 13 tricks, shown as the play result and
  // scored in a match.
  claimed_tricks = match_number(prompt_request.prompt_reply, 0, 13);
  show_play_result();
  score_shown_board();
}

void contents_command() {
  // A running end-of-trick pause is ended before the view changes, with stepping_back raised just
  // for that call.
  if (trick_pause_count > 0) {
    stepping_back = 1;
    stop_trick_end_blink();
    stepping_back = 0;
  }
  if (book_open == 1) {
    show_contents();
  } else if (deal_set_level >= 1) {
    // The played line is written before the switch to the play window; with neither a book nor a
    // deal series open, the command does nothing more.
    write_played_line();
    switch_to_play_window();
  }
}

// Previous (-1) or next (1) deal of the deal series, going on into the
// neighbouring level at either end of a level's list.
void step_deal_series(int direction) {
  // Here chapter_count is the number of deals in a level. With 20 deals, going on from deal 19 of
  // level 2 gives 20, which becomes deal 0 of level 3; going back from deal 0 of level 2 gives -1,
  // which becomes deal 19 of level 1. Before the first deal of level 1 and after the last of level
  // 5 the function returns with nothing changed.
  if (deal_set_level < 1 || chapter_count < 1) return;
  int level = skill_level;
  int deal = deal_index + direction;
  if (deal < 0) {
    if (level <= 1) return;
    --level;
    deal = chapter_count - 1;
  } else if (deal >= chapter_count) {
    if (level >= 5) return;
    ++level;
    deal = 0;
  }
  // The level is set before the deal is started, since the deal number counts within a level. The
  // buttons are updated last, from the new position.
  set_skill_level(level);
  start_deal_number(deal);
  update_prev_next_buttons();
}

void count_window_command() {
  // The setting is 1 or -1 and flips even when there is no window to destroy.
  count_window_on = -count_window_on;
  if (count_window_on == 1)
    open_count_window();
  else if (count_window)
    platform::destroy_window(count_window);
}

}  // namespace

// The tests ahead of the switch take ids that depend on the mode or come in ranges. The quiz
// problem ids 1126 to 1134 act only in mode 6; in other modes they fall through to the default
// case and do nothing. Ids 114 to 119 go to the quiz view in every mode.
void dispatch_command(platform::WindowHandle target, int id, platform::WindowHandle control, int code) {
  if (program_mode == 6 && id >= cmd_quiz_problem_first && id <= cmd_quiz_problem_last) {
    quiz_problem_hook(id);
    return;
  }
  if (program_mode == 6 && id == cmd_quiz_show_problem) {
    show_quiz_problem();
    return;
  }
  if (id >= cmd_quiz_view_first && id <= cmd_quiz_view_last) {
    quiz_view_hook(id);
    return;
  }
  if (id == cmd_open_chooser || id == cmd_deal_chooser) {
    close_what_is_open();
    if (id == cmd_deal_chooser) {
      switch_to_play_window();
      return;
    }
    // The box is modal, so when this returns about_mode holds the id of the chooser button that
    // closed it: 108 opens a match, 109 goes to open_kind_stub, and other values open nothing more
    // here.
    show_about_dialog(4);
    if (about_mode == 108) open_match_dialog();
    if (about_mode == 109) open_kind_stub();
    return;
  }

  switch (id) {
    case cmd_key_restart:
    case cmd_restart:
    case cmd_first_page: restart_command(id); break;
    case cmd_key_back:
    case cmd_back:
    case cmd_back_2: back_command(); break;
    case cmd_key_next:
    case cmd_next:
    case cmd_next_2: next_command(); break;
    case cmd_key_run_to_end:
    case cmd_run_to_end: run_to_end(); break;
    case cmd_stop_autoscroll:
    case cmd_stop_autoscroll_2: stop_command(); break;
    case cmd_call_entry:
    case cmd_call_entry_2:
      // Call entry is ignored while a book is open. In declarer play the same command picks the
      // default suit instead of opening the box.
      if (book_open != 1) {
        if (program_mode == 1)
          select_default_suit();
        else
          open_call_entry_box();
        repaint_play_window(0);
      }
      break;
    case cmd_option_108:
      option_108 = -option_108;
      update_option_check();
      focus_question_controls();
      break;
    case cmd_scroll_list_down: scroll_list(1); break;
    case cmd_scroll_list_up: scroll_list(-1); break;
    case cmd_scoreboard_key:
    case cmd_scoreboard: show_scoreboard(); break;
    // The key's id is replaced by the button's id because board_command compares with the button
    // ids alone; passed on as 112 or 113, it would leave room and board unchanged.
    case cmd_other_room_key: board_command(cmd_other_room); break;
    case cmd_next_board_key: board_command(cmd_next_board); break;
    case cmd_show_movie: break;  // the movie view needs movie_allowed, which no file sets
    case cmd_exit:
      // Saving is settled, and the match editor's last file written, before msg_close is sent to
      // the target window.
      confirm_save_on_close();
      if (match_editor == 1) write_last_file();
      platform::send_message(target, platform::msg_close);
      break;
    case cmd_close_file: close_file_command(); break;
    case cmd_show_played_cards: toggle_played_cards(); break;
    case cmd_play_highest: select_highest_card(); break;
    case cmd_play_lowest: select_lowest_card(); break;
    case cmd_auction_box: open_auction_window(); break;
    case cmd_answer_hook: answer_command_hook(); break;
    case cmd_other_room:
    case cmd_next_board:
    case cmd_previous_board: board_command(id); break;
    case cmd_new_match: new_match(); break;
    case cmd_claim: claim_command(); break;
    // Posted rather than sent, so the frame handles it from the message loop after this command
    // has returned.
    case cmd_post_scoreboard: platform::post_message(main_frame_handle, platform::msg_user + 114); break;
    case cmd_colour_deal:
    case cmd_colour_auction:
    case cmd_colour_current_trick:
    case cmd_colour_names:
    case cmd_colour_background:
    case cmd_colour_hand:
    case cmd_colour_dummy:
    case cmd_colour_played_cards:
    case cmd_colour_whose_turn: choose_colour(options_dialog_handle, id); break;
    case cmd_dock_side_window: dock_side_window(); break;
    case cmd_empty_script_deal:
      // Deal, movie engine and match are emptied before mode 2 is set. The toolbar is recreated
      // before the step buttons are disabled, so that the disabling applies to the new buttons.
      reset_deal_state();
      reset_movie_engine();
      reset_match();
      program_mode = 2;
      recreate_toolbar();
      disable_session_commands();
      break;
    case cmd_name_file: name_file_stub(); break;
    case cmd_open_match: open_match_dialog(); break;
    case cmd_annotation_window: open_annotation_window(); break;
    case cmd_help_context:
    case cmd_help_on_help: menu_help_hook(); break;  // there is no help system to open
    case cmd_about: show_about_dialog(1); break;
    case cmd_confirm_end_of_trick: confirm_end_of_trick = -confirm_end_of_trick; break;
    case cmd_contents: contents_command(); break;
    case cmd_previous_chapter:
      if (book_open == 1)
        previous_chapter();
      else
        step_deal_series(-1);
      break;
    case cmd_next_chapter:
      if (book_open == 1)
        next_chapter();
      else
        step_deal_series(1);
      break;
    case cmd_book_editor: open_book_editor(); break;
    case cmd_open_kind:
    case cmd_open_kind_2: open_kind_stub(); break;
    case cmd_pictures_of_cards:
      toggle_suit_windows();
      if (play_window) {
        play_view_hook();
        suit_windows_hook();
      }
      toggle_suit_strip_windows();
      repaint_play_window(1);
      // A saved value of -99 is left alone; any other saved value follows the new setting.
      if (pictures_of_cards_saved != -99) pictures_of_cards_saved = pictures_of_cards;
      break;
    case cmd_continue: continue_movie(); break;
    case cmd_print: print_window_command(play_window); break;
    case cmd_count_window: count_window_command(); break;
    case cmd_restore_colours: read_colour_file(); break;
    case cmd_annotate_cards: annotate_command(); break;
    case cmd_return_to_lesson: return_to_lesson(); break;
    case cmd_sound: sound_on = -sound_on; break;
    case cmd_big_deal:
      // The setting flips even when no big deal is available; only the repaint depends on that.
      big_deal = -big_deal;
      if (big_deal_available == 1) repaint_play_window(1);
      break;
    case cmd_font_arial:
    case cmd_font_times:
    case cmd_font_verdana: font_command(id); break;
    case cmd_quiz_chooser: run_quiz_chooser(); break;
    case cmd_deck_style:
      // This option is 0 or 1, not 1 or -1, so it cannot be flipped by negation: 0 would stay 0.
      deck_style = deck_style == 1 ? 0 : 1;
      repaint_play_window(1);
      break;
    case cmd_options: show_options_dialog(play_window); break;
    default: break;
  }
}

void handle_char(int character) {
  // The pause counts 1 when it starts and one more per tick: above 1 means it
  // has ticked at least once, and the character only ends it.
  if (trick_pause_count > 1) {
    stop_trick_end_blink();
    return;
  }
  // A character that did not end a pause goes to authoring_hook first and then, in every case, to
  // char_input.
  authoring_hook();
  char_input(character);
}
