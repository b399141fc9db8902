// The text prompt: one line of text in a small modal dialog, placed by its
// owner or centred. The limit and the placement apply to one prompt only.
#include "shell/prompt_dialog.h"

#include <cstring>
#include <string>

#include "platform/controls.h"
#include "shell/about_dialog.h"
#include "shell/languages.h"
#include "table/table_fonts.h"
#include "table/play_window.h"

PromptRequest prompt_request;

namespace {

constexpr unsigned edit_id = 1066;
constexpr int max_reply = 480;
constexpr int button_width = 80;
int dialog_limit = max_reply;
int dialog_placement = 0;

void prompt_text_command(platform::WindowHandle dialog, int id) {
  PromptRequest& r = prompt_request;
  if (id == platform::answer_ok) {
    std::string text = platform::item_text(dialog, edit_id);
    if (static_cast<int>(text.size()) > dialog_limit) text.resize(static_cast<std::size_t>(dialog_limit));
    r.modified = text != r.prompt_initial_text;
    std::strncpy(r.prompt_reply, text.c_str(), max_reply);
    r.prompt_reply[max_reply] = 0;
    platform::end_dialog(dialog, 1);
  } else if (id == platform::answer_cancel) {
    r.prompt_cancelled = 1;
    platform::end_dialog(dialog, 1);
  }
}

long prompt_text_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    prompt_request.prompt_cancelled = 0;
    platform::set_item_text(dialog, edit_id, prompt_request.prompt_initial_text);
    platform::set_focus(platform::dialog_item(dialog, edit_id));
    platform::select_item_text(dialog, edit_id);
    return 1;
  }
  if (message == platform::msg_command) {
    prompt_text_command(dialog, static_cast<int>(platform::low_word(wparam)));
    return 1;
  }
  return 0;
}

// The owner by placement: none for -1 (centred on the screen); for 3 the
// chooser (the About box while it runs as one) when it is open; else the
// table window.
platform::WindowHandle prompt_owner(int placement) {
  if (placement == -1) return nullptr;
  if (placement == 3 && about_box_window && about_mode >= 2 && about_mode <= 4) return about_box_window;
  return play_window;
}

}  // namespace

int prompt_text() {
  PromptRequest& r = prompt_request;
  dialog_placement = r.placement;
  dialog_limit = r.limit > 0 && r.limit < max_reply ? r.limit : max_reply;
  const bool password = r.password == 1;
  r.placement = 0;
  r.limit = 0;
  r.password = 0;
  platform::WindowHandle owner = prompt_owner(dialog_placement);
  r.running = 1;
  r.prompt_reply[0] = 0;
  r.modified = 0;

  // The "Input" layout; placements 4 to 6 stretch the edit box.
  const bool stretched = dialog_placement >= 4 && dialog_placement <= 6;
  platform::DialogSpec spec;
  spec.caption = r.prompt_caption;
  spec.width = stretched ? 520 : 320;
  spec.height = 110;
  if (language_id == language_japanese) spec.font = prompt_font;
  platform::ControlSpec edit;
  edit.kind = platform::ControlKind::edit_box;
  edit.id = edit_id;
  edit.text_limit = dialog_limit;
  edit.hidden_text = password;  // the "INPUT_PWORD" layout
  edit.rect = platform::rect_of_size(10, 14, spec.width - 2 * button_width - 40, 24);
  platform::ControlSpec ok;
  ok.kind = platform::ControlKind::push_button;
  ok.id = platform::answer_ok;
  ok.text = "OK";
  ok.is_default = true;
  ok.rect = platform::rect_of_size(spec.width - 2 * button_width - 20, 12, button_width, 28);
  platform::ControlSpec cancel = ok;
  cancel.id = platform::answer_cancel;
  cancel.text = "Cancel";
  cancel.is_default = false;
  cancel.rect = platform::rect_of_size(spec.width - button_width - 10, 12, button_width, 28);
  spec.controls = {edit, ok, cancel};
  if (owner) {
    // prompt_x and prompt_y from the owner's top left (its caption is not part
    // of it), kept inside the owner's right edge.
    const platform::Rect o = platform::window_rect(owner);
    int x = o.left + r.prompt_x;
    if (x + spec.width > o.right) x = o.right - spec.width;
    spec.positioned = true;
    spec.position = {x, o.top + r.prompt_y};
  }

  int result = platform::run_dialog(owner, spec, prompt_text_proc);
  // Closed by its frame: as Cancel.
  if (result != 1) r.prompt_cancelled = 1;
  if (r.prompt_cancelled) r.prompt_reply[0] = 0;
  r.running = 0;
  return 1;
}
