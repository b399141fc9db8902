// Process-wide start of the platform layer: the application object, headless
// test mode and the message loop's exit code.
#pragma once

namespace platform {

// Starts the platform for the real program (a display is needed).
void start_application(int& argc, char** argv);

// Starts the platform headless for tests: offscreen display, timers driven by
// the manual clock, dialogs answered by hooks.
void start_test_mode(int& argc, char** argv);

bool in_test_mode();

}  // namespace platform
