// Controls and dialogs: the child push button, the toolbar with tooltips,
// modal dialogs with controls by id, message boxes, the colour and print
// dialogs, the beep.
//
// Invariants: every control is a window (WindowHandle) with an id, so
// show_window / enable_window / move_window / destroy_window apply to it. A
// modal dialog runs a nested loop in which posted messages and timers of
// other windows are still delivered. In test mode dialogs, message boxes and
// the colour and print dialogs answer through hooks (test_mode.h) and never
// wait for a person.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/window.h"

namespace platform {

// ---- push button -----------------------------------------------------------
// The built-in class of push buttons. A click (or Space / Return while it has
// the focus) sends msg_command (id, button_clicked) to the parent. Keys reach
// the button's procedure as msg_key_down / msg_char first, so a replacement
// procedure (set_window_proc) can take them; what it passes on with
// call_window_proc gets the button's own handling.
inline constexpr const char* button_class = "Button";
constexpr unsigned button_clicked = 0;

WindowHandle create_push_button(WindowHandle parent, unsigned id, const std::string& caption, int x, int y,
                                int width, int height, bool visible = false);
// Replaces a window's procedure and returns the old one.
WindowProc set_window_proc(WindowHandle window, WindowProc procedure);
long call_window_proc(WindowProc procedure, WindowHandle window, unsigned message, std::uintptr_t wparam,
                      std::intptr_t lparam);
// The caption's first '&' marks the hot letter (drawn underlined); "&&" is '&'.
void set_control_font(WindowHandle control, const Font& font);
// The font set on one of our push buttons; none for other controls.
Font control_font(WindowHandle control);
// Presses the button as a click would.
void click_button(WindowHandle button);

// ---- toolbar ---------------------------------------------------------------
struct ToolbarButton {
  int image = -1;        // index of its picture in the strip; -1 for a separator
  int command = 0;       // command id sent to the parent
  bool enabled = true;
  bool hidden = false;
};
constexpr unsigned notify_tooltip_text = 0xFFFFFDF9u;  // asks the parent for a button's tooltip

// msg_notify with code notify_tooltip_text: the parent fills `text` (bytes
// in Windows-1252) for the button whose command id is header.id.
struct TooltipRequest {
  NotifyHeader header;
  char text[80] = {};
};

// A toolbar along the bottom of the parent's client area, as wide as the
// parent. Buttons are button_width x button_height pictures from the strip
// (picture n at x = n * button_width), with a 2-pixel frame.
WindowHandle create_toolbar(WindowHandle parent, unsigned id, const Bitmap& strip, int button_width,
                            int button_height, const std::vector<ToolbarButton>& buttons);
// No effect for a command id that is not on the toolbar.
void toolbar_enable(WindowHandle toolbar, int command, bool enabled);
void toolbar_hide(WindowHandle toolbar, int command, bool hidden);
bool toolbar_is_enabled(WindowHandle toolbar, int command);
bool toolbar_is_hidden(WindowHandle toolbar, int command);
// Where the button lies in the toolbar's client area; empty when hidden or absent.
Rect toolbar_button_rect(WindowHandle toolbar, int command);
// Presses a button as a click would (nothing for a disabled or hidden button).
void toolbar_click(WindowHandle toolbar, int command);
// The parent's answer to a tooltip request for the button (tests, and the
// real tooltip when the pointer rests on a button).
std::string toolbar_tooltip(WindowHandle toolbar, int command);

// ---- modal dialogs ---------------------------------------------------------
constexpr unsigned msg_init_dialog = 0x0110;  // lparam: the init value given to run_dialog

enum class ControlKind {
  check_box,
  radio_button,   // group_start begins a new group of radio buttons
  push_button,    // default marks the button that Return presses
  static_text,
  edit_box,
  trackbar,
  drop_down_list,
  group_box,
  list_box,       // rows of text, one selected; Return or a double click activates it
};

struct ControlSpec {
  ControlKind kind = ControlKind::static_text;
  unsigned id = 0;
  std::string text;  // Windows-1252 bytes
  Rect rect;         // in dialog pixels
  bool group_start = false;
  bool is_default = false;
  bool visible = true;
  bool enabled = true;
  int text_limit = 0;        // edit boxes: at most this many characters; 0 none
  bool hidden_text = false;  // edit boxes: the text is not shown (a password)
};

// One control of a dialog's table.
inline ControlSpec control_spec(ControlKind kind, unsigned id, const char* text, Rect rect) {
  ControlSpec c;
  c.kind = kind;
  c.id = id;
  c.text = text;
  c.rect = rect;
  return c;
}

struct DialogSpec {
  std::string caption;
  int width = 300;
  int height = 200;
  std::vector<ControlSpec> controls;
  Font font;  // none: the system's dialog font
  bool positioned = false;  // placed with its top left at position (screen
  Point position;           // pixels); otherwise centred on its owner
};

// Ids of the usual buttons and answers.
constexpr int answer_ok = 1;
constexpr int answer_cancel = 2;
constexpr int answer_yes = 6;
constexpr int answer_no = 7;

// The dialog procedure gets msg_init_dialog, then msg_command (control id |
// notify code << 16, lparam the control) for clicks, edits, list and
// trackbar changes (code dialog_changed), and msg_close. Return 1 when
// handled. A button with id answer_ok or answer_cancel that the procedure
// does not handle ends the dialog with its id.
constexpr unsigned dialog_changed = 1;
constexpr unsigned list_activated = 2;  // a list box row chosen by Return or a double click
using DialogProc = long (*)(WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

// Runs the dialog modally (nested loop) and returns the value given to
// end_dialog; answer_cancel when the dialog is closed by its frame.
int run_dialog(WindowHandle owner, const DialogSpec& spec, DialogProc procedure, std::intptr_t init_value = 0);
// A modeless dialog: built as run_dialog builds one and shown beside its
// owner, which keeps taking input; returns at once with the dialog (null
// without a procedure or when it ended during its set-up). end_dialog, its
// Cancel button, Escape and its frame close and destroy it, as
// destroy_window does.
WindowHandle create_modeless_dialog(WindowHandle owner, const DialogSpec& spec, DialogProc procedure,
                                    std::intptr_t init_value = 0);
void end_dialog(WindowHandle dialog, int result);
// Selects the whole text of an edit box.
void select_item_text(WindowHandle dialog, unsigned id);
// What an edit box was made with and shows: its limit (0 none), whether its
// text is hidden, whether all of its text is selected.
int item_text_limit(WindowHandle dialog, unsigned id);
bool item_text_hidden(WindowHandle dialog, unsigned id);
bool item_text_all_selected(WindowHandle dialog, unsigned id);

WindowHandle dialog_item(WindowHandle dialog, unsigned id);
void set_item_text(WindowHandle dialog, unsigned id, const std::string& text);
std::string item_text(WindowHandle dialog, unsigned id);
int item_int(WindowHandle dialog, unsigned id, bool* ok = nullptr);
void set_item_int(WindowHandle dialog, unsigned id, int value);
// Check boxes and radio buttons: 1 checked, 0 not.
void check_item(WindowHandle dialog, unsigned id, int checked);
int item_checked(WindowHandle dialog, unsigned id);
// Checks `id` and clears the others of first..last.
void check_radio(WindowHandle dialog, unsigned first, unsigned last, unsigned id);
void show_item(WindowHandle dialog, unsigned id, bool show);
void enable_item(WindowHandle dialog, unsigned id, bool enable);
bool item_enabled(WindowHandle dialog, unsigned id);
bool item_visible(WindowHandle dialog, unsigned id);
// Trackbars.
void trackbar_set_range(WindowHandle dialog, unsigned id, int minimum, int maximum);
void trackbar_set_position(WindowHandle dialog, unsigned id, int position);
int trackbar_position(WindowHandle dialog, unsigned id);
// Drop-down lists and list boxes.
void list_clear(WindowHandle dialog, unsigned id);
int list_add(WindowHandle dialog, unsigned id, const std::string& text);  // returns its index
void list_select(WindowHandle dialog, unsigned id, int index);
int list_selection(WindowHandle dialog, unsigned id);  // -1 for none
int list_count(WindowHandle dialog, unsigned id);
std::string list_text(WindowHandle dialog, unsigned id, int index);  // empty outside the list

// A control of the dialog kinds (edit box, static text ...) inside an
// ordinary window, by the same spec; its notifications reach the window's
// procedure as msg_command (id | code << 16), and the item_* calls above
// read and set it with the window in place of the dialog. Null when the
// parent is not a window.
WindowHandle create_child_control(WindowHandle parent, const ControlSpec& spec);

// ---- message boxes ---------------------------------------------------------
constexpr unsigned box_ok = 0x0;
constexpr unsigned box_ok_cancel = 0x1;
constexpr unsigned box_yes_no_cancel = 0x3;
constexpr unsigned box_yes_no = 0x4;
constexpr unsigned box_icon_error = 0x10;
constexpr unsigned box_icon_question = 0x20;
constexpr unsigned box_icon_warning = 0x30;
constexpr unsigned box_icon_information = 0x40;
// Texts are Windows-1252 bytes. Returns answer_ok, answer_cancel, answer_yes or answer_no.
int message_box(WindowHandle owner, const std::string& text, const std::string& caption, unsigned flags);

// ---- colour dialog ---------------------------------------------------------
// The sixteen custom colours, kept for the run (white at start).
std::array<Colour, 16>& custom_colours();
// Shows the colour chooser starting at `colour`; true and the new colour when
// the person chose one.
bool choose_colour(WindowHandle owner, Colour& colour);

// ---- printing --------------------------------------------------------------
struct PrintJobImpl;
// One print job from the print dialog: a printer (a PDF file in test mode).
class PrintJob {
 public:
  explicit PrintJob(std::unique_ptr<PrintJobImpl> impl);
  ~PrintJob();
  int page_width() const;   // printable area in printer pixels
  int page_height() const;
  int dpi() const;
  bool start_document(const std::string& name);
  bool start_page();
  // Valid between start_page and end_page; draws on the page.
  Canvas& canvas();
  void end_page();
  void end_document();
 private:
  std::unique_ptr<PrintJobImpl> impl_;
};
// The print dialog (one page, one copy); null when cancelled.
std::unique_ptr<PrintJob> choose_printer(WindowHandle owner);

// ---- beep ------------------------------------------------------------------
void beep();

}  // namespace platform
