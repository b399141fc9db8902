// Set-up shared by the tests that start the whole program headless: the
// program and user data folders, a screen large enough, and a clean end that
// leaves no book, chapter or window behind for the next test.
#pragma once

#include <filesystem>

namespace test_support {

// Points the program at `program_folder` and a new empty user data folder
// (returned), clears the platform's test records, gives a 1280 x 1024 screen,
// ends any earlier run and registers the window classes (false on failure).
bool begin_program_run(const std::filesystem::path& program_folder, std::filesystem::path* data_folder = nullptr);

// Takes any quit message a shutdown left queued, closes the book without a
// resume record, destroys the table window and resets the script engine.
void end_program_run();

// end_program_run and the screen size back to the machine's.
void finish_program_run();

}  // namespace test_support
