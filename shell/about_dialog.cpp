// The About box and the book's splash: one modal box and one procedure. The
// splash is the book's splash picture at its own size, closed after 5 seconds
// or by a click or key; the About box shows the book's title picture, the logo
// and OK. Modes 2 to 4 (a launcher, a main menu and an "Open" chooser) are
// kept for the commands that would ask for them; nothing in the program does.
#include "shell/about_dialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/text_encoding.h"
#include "script/dormant_tools.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "shell/startup.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

// Carries the choice both ways: show_about_dialog stores the mode to display, and
// about_dialog_proc overwrites it with the id of a pressed chooser button, which
// run_launcher_choice reads after the box has closed. Exit, OK and cancel leave the mode in place;
// a remaining 2 matches no launcher case, so nothing is opened.
int about_mode = 1;
// Must be settled before the dialog runs: it selects the picture, the timer, the box size and
// parent, and whether a click or key closes the box.
int about_is_splash = 0;
platform::WindowHandle about_box_window = nullptr;

namespace {

constexpr int title_picture_slot = 1;
constexpr unsigned close_timer = 1;
constexpr platform::Colour cyan = platform::rgb(0, 255, 255);
constexpr int logo_width = 393;
constexpr int logo_height = 200;

struct ChooserButton {
  int id;
  const char* caption;
};

// The ids must stay within 100 to 113, the range about_dialog_proc accepts as choices. Any other
// mode gives an empty list.
std::vector<ChooserButton> chooser_buttons(int mode) {
  switch (mode) {
    case 2: return {{100, "Deals"}, {101, "Matches"}, {102, "Books"}, {110, "More books"}, {103, "Exit"}};
    case 3: return {{108, "Open Bridge Match"}, {107, "Open Bridge Movie"}, {103, "Exit"}};
    case 4: return {{107, "Bridge Hand"}, {108, "Bridge Match"}, {109, "Bridge Book"}, {103, "Exit"}};
    default: return {};
  }
}

// Returns a reference to the slot's own bitmap, so the slot must stay filled while the box can
// still repaint.
const platform::Bitmap& shown_picture() {
  if (about_is_splash) return slot_picture(splash_picture_slot);
  return slot_picture(title_picture_slot);
}

void paint(platform::WindowHandle dialog) {
  platform::PaintSession session = platform::begin_paint(dialog);
  platform::Canvas& dc = session.canvas;
  platform::Rect client = platform::client_rect(dialog);
  dc.fill_rect(client, cyan);
  if (about_mode == 1) {
    const platform::Bitmap& picture = shown_picture();
    if (picture.valid())
      dc.copy_bitmap((client.width() - picture.width()) / 2, 1, picture.width(), picture.height(), picture, 0, 0);
    // The logo's 200 rows start 245 above the bottom edge and so end 45 above it, leaving the
    // strip below for the OK button.
    if (!about_is_splash && logo_bitmap.valid())
      dc.copy_bitmap((client.width() - logo_width) / 2, client.height() - 245, logo_width, logo_height, logo_bitmap,
                     0, 0);
  }
  platform::end_paint(dialog, session);
}

long about_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  switch (message) {
    case platform::msg_init_dialog:
      about_box_window = dialog;
      // The splash closes after 5 seconds; the plain About box gets a timer, of 10 seconds, only
      // while rating_state is 99.
      if (about_is_splash)
        platform::set_timer(dialog, close_timer, 5000);
      else if (about_mode == 1 && rating_state == 99)
        platform::set_timer(dialog, close_timer, 10000);
      return 1;
    case platform::msg_command: {
      int id = static_cast<int>(platform::low_word(wparam));
      // 103 (Exit) has to be tested before the range below, which includes it; otherwise it would
      // be stored as a choice.
      if (id == platform::answer_ok || id == platform::answer_cancel || id == 103) {
        platform::end_dialog(dialog, id);
      } else if (id >= 100 && id <= 113) {
        about_mode = id;
        platform::end_dialog(dialog, id);
      }
      return 1;
    }
    case platform::msg_timer: platform::end_dialog(dialog, platform::answer_cancel); return 1;
    case platform::msg_left_down:
    case platform::msg_key_down:
      if (about_is_splash) platform::end_dialog(dialog, platform::answer_cancel);
      return 1;
    // Reports the background as handled, because paint fills the whole client area itself.
    case platform::msg_erase_background: return 1;
    case platform::msg_paint: paint(dialog); return 1;
    case platform::msg_destroy: platform::kill_timer(dialog, close_timer); return 1;
    default: return 0;
  }
}

// A book file of the books folder, chosen in the open-file dialog. A name
// outside the program's folders is refused.
void open_book_of_books_folder() {
  const auto chosen = platform::choose_file_to_open(play_window, "BOOKS", "Bridge book", "*.*");
  // The emptiness tests come first, so the name is read only when one was chosen. A name as long
  // as current_path is refused too, since its terminating zero would not fit.
  if (!chosen || chosen->empty() || chosen->size() >= sizeof current_path || !platform::split_name(*chosen)) return;
  open_file(chosen->c_str());
}

// The launcher's buttons act once the box has closed.
void run_launcher_choice(int id) {
  switch (id) {
    case 100: switch_to_play_window(); break;
    case 101: open_match_dialog(); break;
    case 110:
      platform::beep();
      open_book_of_books_folder();
      break;
    case 102: open_book_of_books_folder(); break;
    default: break;
  }
}

std::string about_caption() {
  if (language_id == language_german) return std::string("Über die Selvarin"_cp1252.c_str());
  return "About Selvarin";
}

}  // namespace

void show_about_dialog(int mode) {
  if (mode == 0) mode = 1;
  about_mode = mode;
  about_is_splash = 0;
  bool book_shown = program_mode == 5 && mode != 3;
  // A loaded splash picture takes precedence over the requested mode, and the box is then built
  // without buttons or caption.
  if (book_shown && slot_has_picture(splash_picture_slot)) about_is_splash = 1;

  // The title picture has to be loaded before the size is worked out below, which depends on
  // whether its slot is filled.
  if (book_shown && !about_is_splash) {
    image_slot = title_picture_slot;
    std::snprintf(image_path, sizeof image_path, "HANDS\\%s\\%s", book_code, title_picture);
    load_dib(play_window);
  }

  platform::DialogSpec spec;
  const int frame = platform::system_metric(platform::metric_frame_width);
  if (about_is_splash) {
    platform::Size size = slot_picture_size(splash_picture_slot);
    spec.width = size.width;
    spec.height = size.height;
  } else {
    int width = 419;
    int height = 190;
    if (slot_has_picture(title_picture_slot)) {
      platform::Size size = slot_picture_size(title_picture_slot);
      width = size.width;
      // Adds a margin of 20 and caps the result at 295: a picture 200 high gives 220, one 300 high
      // gives 295.
      height = size.height + 20 > 295 ? 295 : size.height + 20;
    }
    spec.width = width + 2 * frame + 10;
    // In mode 1 the extra 260 holds the logo and the OK button. A 500 by 200 picture with a frame
    // width of 4 gives a box of 518 by 480.
    spec.height = height + (mode > 1 ? 130 : 260);
    if (spec.width < 420) spec.width = 420;
    if (mode == 1) {
      spec.caption = about_caption();
      platform::ControlSpec ok;
      ok.kind = platform::ControlKind::push_button;
      ok.id = platform::answer_ok;
      ok.text = "&OK";
      ok.is_default = true;
      ok.rect = platform::rect_of_size(spec.width / 4, spec.height - 40, spec.width / 2, 35);
      spec.controls.push_back(ok);
      spec.font = heading_font;
    } else {
      spec.caption = mode == 3 ? "Main menu" : mode == 4 ? "Open" : "Selvarin";
      std::vector<ChooserButton> buttons = chooser_buttons(mode);
      const int count = static_cast<int>(buttons.size());
      for (int i = 0; i < count; ++i) {
        platform::ControlSpec button;
        button.kind = platform::ControlKind::push_button;
        button.id = static_cast<unsigned>(buttons[i].id);
        button.text = buttons[i].caption;
        // The buttons share the middle eight tenths of the height. With five buttons and a height
        // of 320, step is 256 / 5 = 51, with tops at 32, 83, 134, 185 and 236. An empty list never
        // reaches this division.
        const int step = spec.height * 8 / 10 / count;
        button.rect = platform::rect_of_size(spec.width / 10, spec.height / 10 + i * step, spec.width * 8 / 10, step);
        spec.controls.push_back(button);
      }
    }
  }
  platform::run_dialog(about_is_splash ? play_window : nullptr, spec, about_dialog_proc);
  about_box_window = nullptr;
  // Released only after the modal box has returned, as paint draws from this slot; the splash
  // picture's slot is left alone. The launcher's choice follows, so a newly opened file does not
  // have its title slot cleared here.
  delete_slot_picture(title_picture_slot);
  if (mode == 2) run_launcher_choice(about_mode);
}
