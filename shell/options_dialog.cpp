// The options dialog (command 1142). Its toggles are applied by sending the
// same command ids the toolbar sends, and only when the box differs from the
// option, so each option keeps one code path and flips once per change.
// Control ids overlap command ids; a control id is never passed on as a
// command.
#include "shell/options_dialog.h"

#include <string>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/text_encoding.h"
#include "script/later_tokens.h"
#include "script/token_state.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/options_dialog_texts.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/toolbar.h"

// Builds the options dialog, fills it from the option variables and writes the student's choices
// back. show_options_dialog runs it with options_dialog_proc, which hands the start to
// init_options_dialog and each control's message to options_dialog_command. The boxes are just a
// draft until OK or Apply calls apply_options, which compares them with the live options and
// changes what differs, partly by command and partly by direct assignment. The colour buttons and
// the restore button act at once instead. Apply normally runs init_options_dialog again, so that
// function must work on a dialog already filled.
platform::WindowHandle options_dialog_handle = nullptr;

namespace {

using platform::ControlKind;

// Control ids of the dialog.
enum : unsigned {
  // The font and seat buttons do not have neighbouring ids (Verdana is 1077, declarer 1205), so
  // they are checked one by one; the two deck buttons, 1051 and 1052, are handled as a range.
  id_ok = 1, id_cancel = 2, id_customize_1 = 3, id_customize_2 = 4,
  id_south = 1037, id_you = 1038, id_show = 1039, id_flash = 1040,
  id_pictures = 1044, id_played = 1045, id_sound = 1046, id_annotate = 1047, id_big_deal = 1048,
  id_arial = 1049, id_times = 1050, id_windows = 1051, id_fancy = 1052,
  id_colour_deal = 1053, id_colour_hand = 1054, id_colour_dummy = 1055, id_colour_names = 1056,
  id_colour_whose_turn = 1057, id_colour_played = 1058, id_colour_trick = 1059, id_colour_auction = 1060,
  id_apply = 1061, id_voice = 1062, id_restore = 1063, id_confirm = 1064, id_animate_cards = 1065,
  id_animate_messages = 1066, id_language = 1067, id_language_label = 1068, id_big = 1069,
  id_font_group = 1070, id_deck_group = 1071, id_colour_group = 1072, id_speed = 1073,
  id_autoplay_singletons = 1074, id_fast = 1075, id_slow = 1076, id_verdana = 1077,
  id_seat_group = 1079, id_keyboard_entry = 1080, id_small_chat_font = 1081, id_help = 1155,
  id_declarer = 1205, id_use_felt = 1273, id_team_2 = 1503, id_online_colours = 1504, id_nsew_group = 1520,
};

// Ties a button to the command it sends, since the two numbers are separate sets.
struct ColourButton {
  unsigned control;
  int command;
};
// The order here is also the order on screen: dialog_layout fills two columns row by row from this
// table.
constexpr ColourButton colour_buttons[] = {
    {id_colour_deal, cmd_colour_deal},         {id_colour_hand, cmd_colour_hand},
    {id_colour_dummy, cmd_colour_dummy},       {id_colour_played, cmd_colour_played_cards},
    {id_colour_trick, cmd_colour_current_trick}, {id_colour_auction, cmd_colour_auction},
    {id_colour_names, cmd_colour_names},       {id_colour_whose_turn, cmd_colour_whose_turn},
};

// Hidden on every initialisation, but not all idle: apply_options still reads the font, seat,
// show, flash and keyboard entry controls. They must therefore exist and carry the current values,
// or applying would change options the student cannot see.
constexpr unsigned hidden_controls[] = {
    id_use_felt, id_team_2, id_online_colours, id_customize_1, id_customize_2, id_keyboard_entry,
    id_small_chat_font, id_voice, id_show, id_flash, id_nsew_group, id_font_group, id_arial, id_times,
    id_verdana, id_seat_group, id_south, id_you, id_declarer,
};

// The dialog sends its commands to the table window, as the toolbar does.
void send_command(int id) {
  // The message is sent, not posted, so the option has its new value when this returns and
  // apply_options can go on to the next one. Without a table window the dispatcher is called
  // directly with the same id.
  if (play_window)
    platform::send_message(play_window, platform::msg_command, static_cast<std::uintptr_t>(id));
  else
    dispatch_command(nullptr, id, nullptr, 0);
}

// A true group marks the first radio button of a set, which separates it from the set before.
platform::ControlSpec control(ControlKind kind, unsigned id, int x, int y, int w, int h, bool group = false) {
  platform::ControlSpec c;
  c.kind = kind;
  c.id = id;
  c.rect = platform::rect_of_size(x, y, w, h);
  c.group_start = group;
  return c;
}

platform::DialogSpec dialog_layout() {
  platform::DialogSpec spec;
  spec.width = 540;
  spec.height = 440;
  // The layout is measured for this font, so every language's captions fit.
  platform::FontSpec font;
  font.height = -12;
  font.face = "Verdana";
  spec.font = platform::Font(font);
  auto& c = spec.controls;
  const int check = 22;
  int y = 10;
  // The position moves 26 down per box, so the seven boxes run from 10 to 166 and the speed row
  // starts at 192. Adding a box here shifts the rest of the left column, but not the bottom
  // buttons, which are fixed at 396.
  for (unsigned id : {id_pictures, id_played, id_confirm, id_annotate, id_big_deal, id_sound, id_animate_cards}) {
    c.push_back(control(ControlKind::check_box, id, 12, y, 230, check));
    y += 26;
  }
  // Labels sit 4 lower than the control beside them, to line up with its text. Slow is on the left
  // and fast on the right, which is why the slider runs opposite to the delay.
  c.push_back(control(ControlKind::static_text, id_slow, 12, y + 4, 68, 20));
  c.push_back(control(ControlKind::trackbar, id_speed, 82, y, 118, 26));
  c.push_back(control(ControlKind::static_text, id_fast, 205, y + 4, 50, 20));
  y += 32;
  for (unsigned id : {id_animate_messages, id_autoplay_singletons}) {
    c.push_back(control(ControlKind::check_box, id, 12, y, 230, check));
    y += 26;
  }
  c.push_back(control(ControlKind::static_text, id_language_label, 12, y + 4, 90, 20));
  c.push_back(control(ControlKind::drop_down_list, id_language, 105, y, 140, 24));

  c.push_back(control(ControlKind::group_box, id_deck_group, 262, 6, 266, 80));
  c.push_back(control(ControlKind::radio_button, id_windows, 274, 28, 110, check, true));
  c.push_back(control(ControlKind::radio_button, id_fancy, 390, 28, 110, check));
  c.push_back(control(ControlKind::check_box, id_big, 274, 56, 110, check));

  c.push_back(control(ControlKind::group_box, id_colour_group, 262, 94, 266, 180));
  int row = 0;
  for (const ColourButton& b : colour_buttons) {
    // Even places go left and odd ones right. The auction button, at place 5, gets x = 274 + 126 =
    // 400 and y = 116 + 2 * 36 = 188. The last row ends at 252, inside the group box, which ends
    // at 274; a fifth row would not fit.
    c.push_back(control(ControlKind::push_button, b.control, 274 + (row % 2) * 126, 116 + (row / 2) * 36, 120, 28));
    ++row;
  }
  c.push_back(control(ControlKind::push_button, id_restore, 274, 284, 246, 28));

  // Controls the dialog keeps but never shows.
  c.push_back(control(ControlKind::check_box, id_use_felt, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_team_2, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_online_colours, 0, 0, 10, 10));
  c.push_back(control(ControlKind::push_button, id_customize_1, 0, 0, 10, 10));
  c.push_back(control(ControlKind::push_button, id_customize_2, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_keyboard_entry, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_small_chat_font, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_voice, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_show, 0, 0, 10, 10));
  c.push_back(control(ControlKind::check_box, id_flash, 0, 0, 10, 10));
  c.push_back(control(ControlKind::group_box, id_nsew_group, 0, 0, 10, 10));
  c.push_back(control(ControlKind::group_box, id_font_group, 0, 0, 10, 10));
  // Starts the font set; the seat set starts the same way at id_south. Without the second mark the
  // two would form one set.
  c.push_back(control(ControlKind::radio_button, id_arial, 0, 0, 10, 10, true));
  c.push_back(control(ControlKind::radio_button, id_times, 0, 0, 10, 10));
  c.push_back(control(ControlKind::radio_button, id_verdana, 0, 0, 10, 10));
  c.push_back(control(ControlKind::group_box, id_seat_group, 0, 0, 10, 10));
  c.push_back(control(ControlKind::radio_button, id_south, 0, 0, 10, 10, true));
  c.push_back(control(ControlKind::radio_button, id_you, 0, 0, 10, 10));
  c.push_back(control(ControlKind::radio_button, id_declarer, 0, 0, 10, 10));

  auto button = [&](unsigned id, int x) {
    platform::ControlSpec b = control(ControlKind::push_button, id, x, 396, 90, 30);
    // OK alone becomes the default button.
    b.is_default = id == id_ok;
    c.push_back(b);
  };
  button(id_ok, 12);
  button(id_apply, 112);
  button(id_cancel, 212);
  button(id_help, 438);
  return spec;
}

void set_captions(platform::WindowHandle dialog) {
  // Looked up anew on each call, so running init_options_dialog after a language change also
  // renames the open dialog.
  const OptionsTexts& t = options_texts(language_id);
  platform::set_window_text(dialog, t.title);
  const std::pair<unsigned, const char*> captions[] = {
      {id_pictures, t.pictures_of_cards}, {id_played, t.show_played_cards}, {id_confirm, t.confirm_end_of_trick},
      {id_annotate, t.annotate_cards}, {id_big_deal, t.big_deal}, {id_animate_cards, t.animate_cards},
      {id_slow, t.slow}, {id_fast, t.fast}, {id_animate_messages, t.animate_messages},
      {id_autoplay_singletons, t.autoplay_singletons}, {id_sound, t.sound}, {id_language_label, t.language},
      {id_deck_group, t.deck}, {id_windows, t.windows}, {id_fancy, t.fancy}, {id_big, t.big},
      {id_colour_group, t.colour}, {id_colour_deal, t.deal}, {id_colour_hand, t.hand},
      {id_colour_dummy, t.dummy}, {id_colour_names, t.names}, {id_colour_whose_turn, t.whose_turn},
      {id_colour_auction, t.auction}, {id_colour_played, t.played_cards}, {id_colour_trick, t.current_trick},
      {id_restore, t.restore_defaults}, {id_apply, t.apply}, {id_help, t.help}, {id_ok, t.ok},
      {id_cancel, t.cancel}, {id_voice, t.voice}, {id_seat_group, t.player_at_bottom}, {id_south, t.south},
      {id_you, t.you}, {id_declarer, t.declarer}, {id_font_group, t.font}, {id_arial, "Arial"},
      {id_times, "Times New Roman"},
  };
  for (const auto& [id, text] : captions) platform::set_item_text(dialog, id, text);
}

// The slider and its two labels are switched together, as the delay matters only when cards are
// animated.
void enable_speed(platform::WindowHandle dialog, bool on) {
  for (unsigned id : {id_speed, id_slow, id_fast}) platform::enable_item(dialog, id, on);
}

long options_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  switch (message) {
    case platform::msg_init_dialog:
      // Stored before the controls are filled, so code reached from there already finds the
      // dialog.
      options_dialog_handle = dialog;
      init_options_dialog(dialog);
      return 1;
    case platform::msg_command:
      options_dialog_command(dialog, static_cast<int>(platform::low_word(wparam)),
                             static_cast<int>(platform::high_word(wparam)));
      return 1;
    case platform::msg_destroy: options_dialog_handle = nullptr; return 1;
    // Zero marks the message as not handled here.
    default: return 0;
  }
}

int checked_toggle(platform::WindowHandle dialog, unsigned id) {
  // Gives the 1/-1 form of the toggled options, so the result can be compared with them directly.
  // The 0/1 options must not use it.
  return platform::item_checked(dialog, id) ? 1 : -1;
}

}  // namespace

void show_options_dialog(platform::WindowHandle owner) {
  platform::run_dialog(owner, dialog_layout(), options_dialog_proc);
  // Cleared here as well as on the destroy message, so no handle is left behind however the dialog
  // ended.
  options_dialog_handle = nullptr;
}

void init_options_dialog(platform::WindowHandle dialog) {
  for (unsigned id : hidden_controls) platform::show_item(dialog, id, false);
  platform::enable_item(dialog, id_help, false);

  // Boxes that make no sense in the present state are disabled, yet they are still filled below
  // with their option's value. apply_options therefore finds no difference in them and leaves
  // those options alone.
  bool in_match = match_editor == 1 || match_header_seen;
  bool declarer_play = program_mode == 1;
  // In a match the box is free; otherwise it needs program mode 1 and no open book.
  platform::enable_item(dialog, id_big_deal, in_match || (book_open != 1 && declarer_play));
  platform::enable_item(dialog, id_colour_auction, hide_auction != 1);
  platform::enable_item(dialog, id_annotate, trick_display_s != 1);
  platform::enable_item(dialog, id_pictures, pictures_of_cards_saved == -99);
  platform::enable_item(dialog, id_confirm, trick_display_h == 0);
  platform::enable_item(dialog, id_autoplay_singletons, script_autoplay == 1 || declarer_play);
  platform::enable_item(dialog, id_big, large_layout == 1);

  platform::trackbar_set_range(dialog, id_speed, 0, 25);
  // The slider shows speed while the option holds a delay, so the value is mirrored: a delay of 10
  // stands at 15, and the fastest, 0, at the right end. apply_options mirrors it back with the
  // same 25, which must also stay the top of the range.
  platform::trackbar_set_position(dialog, id_speed, 25 - animation_delay);
  enable_speed(dialog, animate_cards == 1);

  // Comparing with 1 matters for the 1/-1 options: passed on as it is, an off value of -1 would
  // not be zero.
  const std::pair<unsigned, int> boxes[] = {
      {id_pictures, pictures_of_cards == 1}, {id_played, show_played_cards == 1},
      {id_big_deal, big_deal == 1},          {id_annotate, annotate_cards == 1},
      {id_confirm, confirm_end_of_trick == 1}, {id_sound, sound_on == 1},
      {id_animate_cards, animate_cards == 1}, {id_animate_messages, animate_messages == 1},
      {id_autoplay_singletons, autoplay_singletons == 1}, {id_keyboard_entry, keyboard_entry == 1},
      {id_big, big_cards}, {id_show, show_option}, {id_flash, flash_option},
  };
  for (const auto& [id, state] : boxes) platform::check_item(dialog, id, state);
  platform::check_radio(dialog, id_windows, id_fancy, deck_style == 1 ? id_fancy : id_windows);
  // Any value other than 1 or 2 counts as Arial, including the first-run -1.
  unsigned font = font_choice == 1 ? id_times : font_choice == 2 ? id_verdana : id_arial;
  platform::check_item(dialog, id_arial, font == id_arial);
  platform::check_item(dialog, id_times, font == id_times);
  platform::check_item(dialog, id_verdana, font == id_verdana);
  unsigned seat = seat_at_bottom == 2 ? id_you : seat_at_bottom == 1 ? id_south : id_declarer;
  platform::check_item(dialog, id_south, seat == id_south);
  platform::check_item(dialog, id_you, seat == id_you);
  platform::check_item(dialog, id_declarer, seat == id_declarer);

  // Emptied first because Apply fills the same list again; otherwise each language would be listed
  // twice.
  platform::list_clear(dialog, id_language);
  // The entries must stay in number order, since the place in the list is the language number less
  // one, and apply_options turns it back.
  for (int n = 1; n <= language_count; ++n) platform::list_add(dialog, id_language, LanguageNames[n]);
  int index = language_id - 1;
  // A language outside the list shows as English: number 12 would be place 11, so place 2 is
  // selected.
  platform::list_select(dialog, id_language, index >= 0 && index < language_count ? index : language_english - 1);
  set_captions(dialog);
}

void options_dialog_command(platform::WindowHandle dialog, int control_id, int code) {
  switch (control_id) {
    case id_ok:
      // Must come before end_dialog, as the choices are read from the dialog's controls.
      apply_options(dialog);
      platform::end_dialog(dialog, 1);
      return;
    // Leaves without reading the boxes. Whatever Apply or a colour button has already changed
    // stays changed.
    case id_cancel: platform::end_dialog(dialog, 2); return;
    case id_apply: {
      // Saved first because apply_options may overwrite language_id.
      int old_language = language_id;
      apply_options(dialog);
      // True when exactly one of the two languages is Japanese. Going from 10 to 4 gives false on
      // both sides, so the dialog stays open and is just filled again.
      if ((old_language == language_japanese) != (language_id == language_japanese)) {
        platform::end_dialog(dialog, 1);
        // Posted, so the command waits in the queue until this handler has returned and the old
        // dialog can finish.
        platform::post_message(play_window, platform::msg_command, cmd_options);
      } else {
        init_options_dialog(dialog);
      }
      return;
    }
    case id_restore: send_command(cmd_restore_colours); return;
    // Changes the look of the slider at once; the option itself waits for OK or Apply.
    case id_animate_cards: enable_speed(dialog, platform::item_checked(dialog, id_animate_cards) == 1); return;
    default: break;
  }
  // Ids that match no colour button fall through without effect, so a click on a check box or a
  // new language in the list does nothing until the choices are applied.
  for (const ColourButton& b : colour_buttons)
    if (static_cast<int>(b.control) == control_id) send_command(b.command);
}

void apply_options(platform::WindowHandle dialog) {
  // The old value is put back at the end instead of 0, so a hold that was already in force when
  // this was called remains.
  int old_hold = hold_repaint;
  hold_repaint = 1;
  // Each box is paired with the option it shows and the command that negates that option. The
  // pointer lets the loop read the option's value at the moment its turn comes.
  const std::pair<unsigned, std::pair<int*, int>> toggles[] = {
      {id_pictures, {&pictures_of_cards, cmd_pictures_of_cards}},
      {id_played, {&show_played_cards, cmd_show_played_cards}},
      {id_big_deal, {&big_deal, cmd_big_deal}},
      {id_annotate, {&annotate_cards, cmd_annotate_cards}},
      {id_confirm, {&confirm_end_of_trick, cmd_confirm_end_of_trick}},
      {id_sound, {&sound_on, cmd_sound}},
  };
  // A command flips the option whatever the box says, so it may be sent only on a difference. With
  // the option at 1 and the box cleared, -1 differs from 1 and one command brings the option to
  // -1; sending it for equal values would turn the choice around.
  for (const auto& [id, target] : toggles)
    if (checked_toggle(dialog, id) != *target.first) send_command(target.second);
  int fancy = platform::item_checked(dialog, id_fancy) ? 1 : 0;
  if (fancy != deck_style) send_command(cmd_deck_style);

  // Starts from the current font, so if no button is checked nothing is sent.
  int font = font_choice;
  if (platform::item_checked(dialog, id_times)) font = 1;
  if (platform::item_checked(dialog, id_arial)) font = -1;
  if (platform::item_checked(dialog, id_verdana)) font = 2;
  if (font != font_choice) send_command(font == 1 ? cmd_font_times : font == 2 ? cmd_font_verdana : cmd_font_arial);

  int seat = seat_at_bottom;
  if (platform::item_checked(dialog, id_you)) seat = 2;
  if (platform::item_checked(dialog, id_south)) seat = 1;
  if (platform::item_checked(dialog, id_declarer)) seat = 0;
  // The seat has no command here; it is assigned directly and the repaint is asked for on the
  // spot.
  if (seat != seat_at_bottom) {
    seat_at_bottom = seat;
    repaint_play_window(0);
  }

  int selection = platform::list_selection(dialog, id_language);
  // A negative selection means nothing is chosen and is skipped. Otherwise the place is turned
  // into a number: place 3 is language 4, French.
  if (selection >= 0 && selection + 1 != language_id) {
    language_id = selection + 1;
    // Needs language_id set first, as it loads that language's tables. It also sends the font
    // command of font_choice, which is why the font is dealt with above.
    set_language_strings();
    language_changed_hook();
    load_deck_bitmaps();
  }

  int show = platform::item_checked(dialog, id_show);
  int flash = platform::item_checked(dialog, id_flash);
  // Both values are tested together, so changing the two costs one repaint request.
  if (show != show_option || flash != flash_option) {
    show_option = show;
    flash_option = flash;
    repaint_play_window(0);
  }
  // These options are 0 or 1 and are simply overwritten, so applying twice gives the same result.
  animate_cards = platform::item_checked(dialog, id_animate_cards) ? 1 : 0;
  animate_messages = platform::item_checked(dialog, id_animate_messages) ? 1 : 0;
  autoplay_singletons = platform::item_checked(dialog, id_autoplay_singletons) ? 1 : 0;
  hold_repaint = old_hold;
  animation_delay = 25 - platform::trackbar_position(dialog, id_speed);
  keyboard_entry = platform::item_checked(dialog, id_keyboard_entry) ? 1 : 0;

  // big_cards keeps the student's wish, while big_cards_active says whether it holds now, which
  // also takes the large layout. With the box checked and large_layout 0 the wish is stored and
  // the active value is 0.
  big_cards = platform::item_checked(dialog, id_big) ? 1 : 0;
  int active = large_layout == 1 && big_cards == 1 ? 1 : 0;
  if (active != big_cards_active) {
    big_cards_active = active;
    // The size is set before the repaint, so that the cards are drawn with the new measures.
    set_card_size();
    repaint_play_window(0);
  }
}
