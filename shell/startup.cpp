// Start-up, the message loop and shutdown.
#include "shell/startup.h"

InstanceHandle instance_handle = 0;
InstanceHandle instance_handle_2 = 0;
InstanceHandle instance_handle_3 = 0;
int os_version_flags[3] = {0, 0, 0};
char japanese_face_name[32] = "MS PGothic";
platform::Rect saved_window_rect;
int window_state = 0;
char suit_glyphs[5][2] = {{0, 0}, {'\xAA', 0}, {'\xA9', 0}, {'\xA8', 0}, {'\xA7', 0}};
int play_window_shown = 0;

const char* const small_screen_message =
    "You must set your screen resolution to at least 800x600 in order to use this program. Click the Start "
    "button, then Settings, then Control Panel, then Display, then Settings, to change your screen resolution.";

int WinMain(InstanceHandle, InstanceHandle, const char*, int) { return 0; }
int register_window_classes(InstanceHandle) { return 1; }
int init_instance(InstanceHandle) { return 1; }
void resume_last_file() {}
void shutdown_program(platform::WindowHandle) {}
void init_done_hook() {}
void release_mouse_capture() {}
bool startup_message_filter(platform::Message&) { return true; }
