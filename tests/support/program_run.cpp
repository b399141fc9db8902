/*
 * Puts the program's globals back to a known empty state between headless runs. Begin and finish
 * share one teardown, so a test that stopped halfway leaves nothing open for the next. The new
 * folders and screen size are in place before the window classes are registered.
 */
#include "support/program_run.h"

#include "lessons/book.h"
#include "deals/deal_model.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "shell/startup.h"
#include "support/test_support.h"
#include "table/contents.h"
#include "table/play_window.h"

namespace test_support {

bool begin_program_run(const std::filesystem::path& program_folder, std::filesystem::path* data_folder) {
  platform::set_program_folder(program_folder);
  auto data = make_temp_folder("program-data");
  platform::set_user_data_folder(data);
  if (data_folder) *data_folder = data;
  platform::test::reset();
  platform::set_screen_size_for_tests(1280, 1024);
  end_program_run();
  return register_window_classes(1) == 1;
}

void end_program_run() {
  platform::run_message_loop();
  if (book_open == 1) close_book(0);
  book_open = 0;
  // The handle is cleared after destruction, so a second teardown in a row skips this step.
  if (play_window) platform::destroy_window(play_window);
  play_window = nullptr;
  program_mode = 0;
  selection_screen = 0;
  current_chapter = -1;
  chapter_page = -1;
  reset_movie_engine();
}

void finish_program_run() {
  end_program_run();
  platform::set_screen_size_for_tests(0, 0);
}

}  // namespace test_support
