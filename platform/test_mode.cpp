// Test-mode hooks and records, window pictures and synthetic input. Input
// from here takes the real path: it is queued, passes the message filter and
// reaches the procedure when the queue is delivered.
#include "platform/test_mode.h"

#include <QImage>

#include "platform/application.h"
#include "platform/window_internal.h"

namespace platform {
namespace {
// Lets a test stand in for the user: it installs answers for dialogs, reads back side effects and
// window contents, and sends synthetic keys and mouse events. The record_ functions append to
// lists that stay until reset() clears them, along with the hooks. Input helpers queue messages
// through window.cpp and then call deliver_pending_messages, so the window's procedure has
// normally run by the time they return. Double clicks are recognised here from the last left
// press, timed by tick_count, which in test mode is the manual clock.
int beeps = 0;
std::vector<std::string> sounds;
std::vector<std::string> commands;
std::vector<std::string> opened;
std::vector<test::ShownBox> boxes;
std::uint64_t last_click_time = 0;
// Compared with the new window's handle but never dereferenced, so it may outlive the window it
// names.
WindowHandle last_click_window = nullptr;
Point last_click_point;
// Guards the three values above: while it is false, the next left press counts as a first one.
bool last_click_valid = false;
}  // namespace

void record_beep() { ++beeps; }
void record_sound(const std::string& name) { sounds.push_back(name); }
void record_media_command(const std::string& command) { commands.push_back(command); }
void record_opened(const std::string& what) { opened.push_back(what); }

// Hooks live with the dialogs (controls.cpp).
extern test::DialogHook dialog_hook;
extern test::MessageBoxHook message_box_hook;
extern test::ColourHook colour_hook;
extern test::OpenFileHook open_file_hook;  // file_dialog.cpp
extern test::PopupMenuHook popup_menu_hook;  // popup_menu.cpp
extern std::filesystem::path print_output;
void record_message_box(const std::string& text, const std::string& caption, unsigned flags) {
  boxes.push_back(test::ShownBox{text, caption, flags});
}

namespace test {

void set_dialog_hook(DialogHook hook) { dialog_hook = std::move(hook); }
void set_message_box_hook(MessageBoxHook hook) { message_box_hook = std::move(hook); }
// A reference to the live list, not a copy: later boxes appear in it and reset() empties it.
const std::vector<ShownBox>& shown_message_boxes() { return boxes; }
void set_colour_hook(ColourHook hook) { colour_hook = std::move(hook); }
void set_open_file_hook(OpenFileHook hook) { open_file_hook = std::move(hook); }
void set_popup_menu_hook(PopupMenuHook hook) { popup_menu_hook = std::move(hook); }
void set_print_output(const std::filesystem::path& pdf) { print_output = pdf; }
int beep_count() { return beeps; }
const std::vector<std::string>& played_sounds() { return sounds; }
const std::vector<std::string>& media_commands() { return commands; }
const std::vector<std::string>& opened_addresses() { return opened; }

// Covers hooks, records and the click state only; the manual clock, the message queue and existing
// windows keep their state between tests.
void reset() {
  dialog_hook = nullptr;
  message_box_hook = nullptr;
  colour_hook = nullptr;
  open_file_hook = nullptr;
  popup_menu_hook = nullptr;
  print_output.clear();
  beeps = 0;
  sounds.clear();
  commands.clear();
  opened.clear();
  boxes.clear();
  // Enough to forget the last press, since left_down tests this flag before it looks at the time,
  // window and point.
  last_click_valid = false;
}

Bitmap window_picture(WindowHandle window) {
  WindowRecord* r = record_of(window);
  // A dead handle or a window whose picture is null gives an empty bitmap, and window_canvas is
  // not called for it.
  if (!r || r->picture.isNull()) return {};
  return window_canvas(window).to_bitmap();
}

Rect last_painted_area(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r ? r->last_painted : Rect{};
}

Bitmap decode_picture(const std::vector<std::uint8_t>& bytes) {
  QImage image;
  if (bytes.empty() || !image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return {};
  // After this conversion each pixel is one 32-bit QRgb, which the cast of the scan line below
  // depends on, whatever depth the image file had.
  image = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap = Bitmap::create(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) bitmap.set_pixel(x, y, rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
  }
  return bitmap;
}

Colour window_pixel(WindowHandle window, int x, int y) { return window_canvas(window).pixel(x, y); }

bool save_window_png(WindowHandle window, const std::filesystem::path& path) {
  return window_canvas(window).save_png(path);
}

// Letters give their lower-case character, as no Shift is simulated: 'C' (67) gives 67 + 32 = 99,
// 'c'. A key without a character, such as an arrow, passes -1 and yields only key-down and key-up.
void key(WindowHandle window, unsigned virtual_key, bool alt) {
  // Bit 29 marks Alt, as HostWidget::keyPressEvent does for a real key.
  const std::intptr_t lparam = make_lparam(1, 0) | (alt ? (1 << 29) : 0);
  // Keys that give a character of their own.
  unsigned character = 0;
  if (virtual_key == key_return || virtual_key == key_backspace || virtual_key == key_tab ||
      virtual_key == key_escape || virtual_key == key_space || (virtual_key >= '0' && virtual_key <= '9'))
    character = virtual_key;
  else if (virtual_key >= 'A' && virtual_key <= 'Z')
    character = virtual_key + 32;
  queue_key_input(window, alt ? msg_sys_key_down : msg_key_down, virtual_key, lparam,
                  character ? static_cast<int>(character) : -1);
  // Queued before the character message exists. Delivery of the key-down puts the character at the
  // front of the queue, so the window still sees down, character, up.
  queue_input_message(window, alt ? msg_sys_key_up : msg_key_up, virtual_key, make_lparam(1, 0));
  deliver_pending_messages();
}

// Queues the whole text before delivering any of it. A letter is sent as its upper-case key with
// the typed byte as its character: 'a' (97) becomes key 65 with character 97. Bytes that are not
// letters, digits or a space are sent as a bare msg_char.
void type_text(WindowHandle window, const std::string& bytes) {
  for (char c : bytes) {
    // Bytes from 0x80 up would be negative where char is signed, and would reach the window as a
    // wrong character value.
    const unsigned char b = static_cast<unsigned char>(c);
    unsigned vk = 0;
    if (b >= 'a' && b <= 'z') vk = b - 32;
    else if ((b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == ' ') vk = b;
    if (vk) queue_key_input(window, msg_key_down, vk, make_lparam(1, 0), b);
    else queue_input_message(window, msg_char, b, make_lparam(1, 0));
    if (vk) queue_input_message(window, msg_key_up, vk, make_lparam(1, 0));
  }
  deliver_pending_messages();
}

void mouse_move(WindowHandle window, int x, int y, unsigned key_flags) {
  queue_input_message(window, msg_mouse_move, key_flags, make_lparam(x, y));
  deliver_pending_messages();
}

void left_down(WindowHandle window, int x, int y, unsigned key_flags) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  const std::uint64_t now = tick_count();
  // Needs the same window, at most 500 ms and at most 4 pixels each way. With the manual clock
  // standing still the time difference is 0, so two presses on one spot pair up unless the test
  // advances the clock.
  const bool second = last_click_valid && last_click_window == window && now - last_click_time <= 500 &&
                      std::abs(last_click_point.x - x) <= 4 && std::abs(last_click_point.y - y) <= 4;
  const bool doubles = r->class_style & class_double_clicks;
  queue_input_message(window, second && doubles ? msg_left_double_click : msg_left_down, key_flags,
                      make_lparam(x, y));
  // A press that completed a pair cannot start another: presses at 0, 300 and 400 ms count as
  // first, second, first. This holds even when the class takes no double clicks and got a plain
  // press.
  last_click_valid = !second;
  last_click_time = now;
  last_click_window = window;
  last_click_point = Point{x, y};
  // Comes after the click state is stored, so a handler that sends input of its own works with
  // this press already recorded.
  deliver_pending_messages();
}

void left_up(WindowHandle window, int x, int y, unsigned key_flags) {
  queue_input_message(window, msg_left_up, key_flags, make_lparam(x, y));
  deliver_pending_messages();
}

// If the press destroys the window, the release is dropped, because input for a dead window is not
// queued.
void click(WindowHandle window, int x, int y) {
  left_down(window, x, y);
  left_up(window, x, y);
}

void double_click(WindowHandle window, int x, int y) {
  // Without this, an earlier click nearby could pair with the first press here, and the double
  // click would come one press too soon.
  last_click_valid = false;
  click(window, x, y);
  click(window, x, y);
}

// Sends the press alone, with no release, and leaves the state of the left-button double click
// untouched.
void right_down(WindowHandle window, int x, int y) {
  queue_input_message(window, msg_right_down, key_flag_right, make_lparam(x, y));
  deliver_pending_messages();
}

}  // namespace test
}  // namespace platform
