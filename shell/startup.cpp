// Start-up, the message loop and shutdown. WinMain prepares the process,
// init_instance builds the process-wide state in its fixed order and ends in
// resume_last_file, which always opens the default book and then restores the
// saved position; shutdown_program saves the position and the profile.
// Invariant: a resume record is used only when it is complete and names a
// chapter the default book has; anything else starts on the contents.
#include "shell/startup.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/deal_tools.h"
#include "deals/play_editors.h"
#include "deals/play_tree.h"
#include "lessons/answer_entry.h"
#include "lessons/book.h"
#include "lessons/question_panel_window.h"
#include "lessons/questions.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "script/later_tokens.h"
#include "script/script_buffers.h"
#include "script/annotation_window.h"
#include "script/linear_box.h"
#include "script/list_window.h"
#include "script/score_window.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/command_state.h"
#include "shell/core_event_handlers.h"
#include "shell/debug_config.h"
#include "shell/dispatcher.h"
#include "shell/dormant_shell.h"
#include "shell/frame_window.h"
#include "shell/languages.h"
#include "shell/log.h"
#include "shell/options.h"
#include "shell/pictures.h"
#include "shell/program_random.h"
#include "shell/settings_files.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/table_fonts.h"
#include "table/table_input.h"

// Takes the program from process entry to its message loop and back out. A screen that is too
// small, a class that fails to register or a failing init_instance ends WinMain before the loop.
// State is passed through globals: current_path names the file that open_file opens, and after
// opening, program_mode is tested to decide what to do next. The order of calls matters, because
// defaults are set before the files that override them, and those files are read before the first
// window is shown.
InstanceHandle instance_handle = 0;
InstanceHandle instance_handle_2 = 0;
InstanceHandle instance_handle_3 = 0;
int os_version_flags[3] = {0, 0, 0};
char suit_glyphs[5][2];
int play_window_shown = 0;
platform::Bitmap logo_bitmap;
platform::Bitmap felt_bitmap;

const char* const small_screen_message =
    "You must set your screen resolution to at least 800x600 in order to use this program. Click the Start "
    "button, then Settings, then Control Panel, then Display, then Settings, to change your screen resolution.";

namespace {

int frame_width = 0;
int frame_height = 0;

// Classes whose windows nothing creates still get a class, so that the
// registration order and its failure rule stay as they are.
struct ClassRow {
  const char* name;
  unsigned style;
  platform::WindowProc procedure;
  bool has_background;
  platform::Colour background;
};

bool register_class(const ClassRow& row, const char* icon) {
  // A class that is already registered counts as success and keeps its earlier settings. A row
  // without a procedure gets the platform's default one.
  if (platform::window_class_registered(row.name)) return true;
  platform::WindowClass wc;
  wc.name = row.name;
  wc.procedure = row.procedure ? row.procedure : platform::default_window_proc;
  wc.style = row.style;
  wc.icon = icon;
  wc.has_background = row.has_background;
  wc.background = row.background;
  return platform::register_window_class(wc);
}

// The first open_file makes the table window; should the opened file not have
// made it, it is made here, so that start-up always ends with a window. The
// window comes back maximised when the saved profile asks for the large
// layout: the layout and the window's size always agree.
void show_table_window() {
  if (!play_window) create_play_window();
  if (!play_window) return;
  platform::show_window(play_window, large_layout == 1 ? platform::Show::maximized : platform::Show::normal);
}

void show_startup_contents() {
  startup_contents = 1;
  show_contents();
  play_window_shown = 1;
  show_table_window();
}

void open_default_book() {
  std::snprintf(current_path, sizeof current_path, "BOOKS\\%s", default_book_name);
  open_file();
}

void load_named_bitmap(const char* name, platform::Bitmap& bitmap) {
  std::vector<std::uint8_t> bytes;
  // A missing resource leaves an empty bitmap and does not stop start-up.
  bitmap = platform::load_resource(name, bytes) ? platform::load_bmp(bytes) : platform::Bitmap();
}

}  // namespace

int WinMain(InstanceHandle instance, InstanceHandle previous, const char*, int) {
  // Comes first because reading the colour file and the profile sends core events, and an event
  // without a handler is silently skipped.
  install_core_event_handlers();
  platform::OsVersion version = platform::os_version();
  // The flags do not exclude each other: version 4.0 with platform id 2 sets both the first and
  // the third.
  os_version_flags[0] = version.major == 4 && version.minor == 0;
  os_version_flags[1] = version.major == 4 && version.minor == 10;
  os_version_flags[2] = version.platform_id == 2;
  // Must be filled before init_instance, since read_profile copies it into font_face when the
  // language is Japanese.
  std::strcpy(japanese_face_name, "MS PGothic");

  instance_handle = instance_handle_2 = instance_handle_3 = instance;
  read_debug_config("DebugConfig.txt", log_config);

  const char* platform_word = version.platform_id == 0   ? "Win32s"
                              : version.platform_id == 1 ? "Win9x"
                              : version.platform_id == 2 ? "WinNT"
                                                         : "???";
  char system_text[300];
  std::snprintf(system_text, sizeof system_text, "%s %d.%d %s", platform_word, version.major, version.minor,
                version.service_pack.c_str());
  log_write(log_config, ".\\nvwin", 2228, -3, "GEN", "%s", system_text);

  big_deal = -1;

  if (platform::screen_width() < 800 || platform::screen_height() < 600) {
    platform::message_box(nullptr, small_screen_message, "Error", platform::box_ok | platform::box_icon_warning);
    // user_code is still empty here, so shutdown_program writes no profile and the stored one
    // survives; the null window makes it skip the timers.
    shutdown_program(nullptr);
    return 0;
  }

  seed_program_random(static_cast<unsigned>(std::time(nullptr)));

  // A nonzero previous skips the registration, and with it the default colours and brushes that
  // register_window_classes sets up.
  if (!previous && !register_window_classes(instance)) return 0;
  if (!init_instance(instance)) return 0;

  platform::set_message_filter(startup_message_filter);
  int code = platform::run_message_loop();
  log_end_session(log_config);
  return code;
}

int register_window_classes(InstanceHandle) {
  // Must precede the class table below, which copies auction_colour for "Rate Window". The colour
  // file and the profile are read later, so that class is registered with the default colour.
  set_default_colours();
  background_brush = platform::rgb(255, 255, 255);

  const platform::Colour black = platform::rgb(0, 0, 0);
  const platform::Colour white = platform::rgb(255, 255, 255);
  if (!register_class({"Selvarin", 0, frame_proc, true, black}, "ICON_MAIN")) return 0;
  if (!register_lesson_classes()) return 0;
  register_play_window_class();
  // The call above gives no result here, so success is judged by whether the class is now known.
  if (!platform::window_class_registered("New Deal Window")) return 0;
  const unsigned redraw = platform::class_redraw_on_size;
  const ClassRow later[] = {
      {"New Score Window", platform::class_double_clicks, score_window_proc, false, black},
      {"Sub Window", redraw, sub_window_proc, false, black},
      {"Auct Dialog", redraw, auction_box_proc, false, black},
      {"Picture Window", redraw, picture_window_proc, true, black},
      {"Count Window", redraw, count_window_proc, false, black},
      {"Movi Name", 0, list_window_proc, false, black},
      {"Annotation", 0, annotation_window_proc, false, black},
      {"Rate Window", 0, rate_window_proc, true, auction_colour},
      {"Auct Call", 0, call_cell_proc, false, black},
      {"Quest Innr", 0, question_panel_proc, true, white},
      {"Linear box", 0, linear_box_proc, false, black},
  };
  // "ICON_SCORE" is not among the resources: these classes have no icon.
  for (const ClassRow& row : later)
    if (!register_class(row, "")) return 0;
  return 1;
}

int init_instance(InstanceHandle instance) {
  instance_handle = instance_handle_2 = instance_handle_3 = instance;
  frame_width = platform::system_metric(platform::metric_frame_width);
  frame_height = platform::system_metric(platform::metric_frame_height);

  // Suits count from 1, so entry 0 is only a filler. Each glyph becomes a one-character string in
  // the row of its suit.
  const char glyphs[5] = {0, '\xAA', '\xA9', '\xA8', '\xA7'};
  for (int suit = 1; suit <= 4; ++suit) {
    suit_glyphs[suit][0] = glyphs[suit];
    suit_glyphs[suit][1] = 0;
  }
  std::strcpy(help_file_name, "plomara.hlp");
  for (int room = 0; room < 2; ++room)
    for (int seat = 1; seat <= 4; ++seat) std::strcpy(player_names[room][seat], seat_names[seat]);

  std::memset(script_text, 0, 4);
  std::memset(commentary_text, 0, 4);
  startup_deal_hook();

  saved_window_rect.left = 0;
  saved_window_rect.top = 0;
  saved_window_rect.right = 2 * frame_width + 432;
  // Multiplies before dividing so that the ratio is not cut to a whole number first. With frame
  // sizes of 4, right is 440 and bottom is 440 * 648 / 488 = 584; dividing first would give a
  // ratio of 1 and a bottom of 440.
  saved_window_rect.bottom = saved_window_rect.right * (2 * frame_width + 640) / (2 * frame_height + 480);

  // Read before the profile, which holds the same nine colours and replaces these when it is
  // complete.
  read_colour_file();
  read_hand_types();

  // read_profile returns at once without a user code, so this has to be set first. The first-run
  // options also come before it: they stay in force when the profile is absent or incomplete.
  std::strcpy(user_code, "OSK");
  pictures_of_cards = 1;
  apply_first_run_options();
  read_profile();

  set_language_strings();
  language_changed_hook();
  // Drops the window state that read_profile has just loaded, so each start begins with 0.
  window_state = 0;

  create_main_fonts();
  create_table_window_fonts();
  disable_session_commands();

  load_named_bitmap("OSTRL", logo_bitmap);
  load_named_bitmap("FELT", felt_bitmap);

  rating_state = 99;
  create_table_fonts();
  rating_state = 0;

  resume_last_file();
  init_done_hook();
  return 1;
}

void resume_last_file() {
  std::string bytes;
  LastFileRecord record;
  bool have_record = take_resume_file(bytes) && decode_last_file_record(bytes, record);

  std::snprintf(current_path, sizeof current_path, "BOOKS\\%s", default_book_name);
  option_108 = -1;
  chapter_page = -1;
  current_chapter = -1;
  chapter_step = 0;
  resuming = 1;

  if (!have_record) {
    play_window_shown = 1;
    open_default_book();
    book_open = 1;
    startup_contents = 1;
    current_chapter = -1;
    show_contents();
    show_table_window();
    return;
  }

  if (record.is_match) {
    open_default_book();
    if (program_mode == 5) book_open = 1;
    current_chapter = 0;
    show_startup_contents();
    return;
  }

  resuming = 1;
  open_default_book();
  // The book is marked open before the window is made, so that its toolbar
  // has the same buttons as after a start on the contents.
  if (program_mode == 5) book_open = 1;
  show_table_window();

  // The name the record stores is not read: the default book is the one
  // opened, at the saved chapter when it has one, else on its contents.
  bool placeable = record.chapter >= 0 && record.chapter < chapter_count;
  if (!placeable || record.page < 0) {
    current_chapter = placeable ? record.chapter : -1;
    show_startup_contents();
    return;
  }

  current_chapter = record.chapter;
  chapter_page = record.page;
  int saved_start_step = chapter_start_step[record.chapter];
  chapter_start_step[record.chapter] = record.step;

  resuming = 1;
  open_chapter(0);
  bool script = program_mode == 2;
  bool placed = true;
  if (script) placed = replay_chapter_to(record.page, record.step, record.question);
  resuming = 0;
  lesson_replay = 0;
  quick_play = 0;
  if (!script) option_108 = (record.question == 1 || record.question == -1) ? record.question : -1;
  chapter_start_step[record.chapter] = saved_start_step;

  if (!placed) {
    // The saved step lies beyond the chapter's end (the chapter has changed):
    // start cleanly on the contents.
    chapter_page = -1;
    show_startup_contents();
  } else {
    show_table_window();
    play_window_shown = 1;
  }
  update_option_check();
}

// Saves first and frees afterwards: the book, the resume record and the profile are dealt with
// before the step tree, brushes and pictures go. It must also work before init_instance has run,
// with a null window and an empty user code, as WinMain calls it for a small screen.
void shutdown_program(platform::WindowHandle window) {
  destroy_annotation_window();
  if (play_tree_root) {
    free_play_tree(play_tree_root);
    // Cleared so that a later call does not free the same tree twice.
    play_tree_root = nullptr;
  }
  free_page_records();
  confirm_save_on_close();
  if (window)
    for (unsigned id : {22u, 4u, 3u, 2u, 1u, 36u, 77u}) platform::kill_timer(window, id);
  // Turns a positive level negative, 3 into -3, and leaves zero and negative levels alone, so
  // running it again does not flip the sign back.
  if (deal_set_level > 0) deal_set_level = -deal_set_level;
  if (book_open == 1) close_book(1);
  if (match_editor == 1 || program_mode == 6) write_last_file();
  if (user_code[0]) write_profile();
  reset_movie_engine();
  free_step_tree();
  delete_colour_brushes();
  delete_all_pictures();
  logo_bitmap = platform::Bitmap();
  felt_bitmap = platform::Bitmap();
  // Posted last; its 0 is the exit code that ends the message loop.
  platform::post_quit_message(0);
}

void init_done_hook() {}
void release_mouse_capture() { platform::release_capture(); }

bool startup_message_filter(platform::Message& message) {
  // Masked to one byte because toupper is defined only for unsigned char values and EOF.
  auto upper = [](std::uintptr_t c) { return std::toupper(static_cast<int>(c & 255)); };
  // With Alt held, a key arrives as a system message. When it matches the letter of the visible
  // continue button, the message is changed in place into its plain form, so Alt+C acts like C if
  // the letter is c. Both the key and the character message are changed, and other Alt
  // combinations pass untouched.
  if ((message.message == platform::msg_sys_key_down || message.message == platform::msg_sys_char) &&
      continue_button_shown && continue_letter != 0 && upper(message.wparam) == std::toupper(continue_letter)) {
    message.message = message.message == platform::msg_sys_key_down ? platform::msg_key_down : platform::msg_char;
  }
  // F1 goes to the frame window, which never exists: no help is opened.
  if (message.message == platform::msg_key_down && message.wparam == platform::key_f1) return false;
  return true;
}
