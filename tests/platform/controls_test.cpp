// The push button, the toolbar, modal dialogs, message boxes, the colour and
// print dialogs, and the beep.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "platform/window_internal.h"
#include "support/test_support.h"

using namespace platform;

namespace {

// Log shared by the window and dialog procedures below. Tests compare the whole vector, so an
// extra, absent or out-of-order entry fails them too.
std::vector<std::string> events;
// Holds what set_window_proc returned when hot_letter_proc took over a button. It must be set
// before the button gets its next message, because hot_letter_proc passes on to it whatever it
// does not handle.
WindowProc button_own_proc = nullptr;

// Commands and timers are logged and still go on to default_window_proc; notifications end here
// with 0.
long owner_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == msg_command) events.push_back("command " + std::to_string(low_word(wparam)));
  if (message == msg_timer) events.push_back("timer " + std::to_string(wparam));
  if (message == msg_notify) {
    auto* request = reinterpret_cast<TooltipRequest*>(lparam);
    // The reply is written into the caller's own buffer, cut to its size. Asking for the tip of
    // button 1031 gives "tip 1031", which toolbar_tooltip then returns.
    if (request->header.code == notify_tooltip_text)
      std::snprintf(request->text, sizeof request->text, "tip %u", request->header.id);
    return 0;
  }
  return default_window_proc(w, message, wparam, lparam);
}

// Swallows n and N, so the button's own procedure never sees them. Everything else is forwarded,
// which is why the space bar still clicks the button.
long hot_letter_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == msg_char && (wparam == 'n' || wparam == 'N')) {
    events.push_back("hot letter");
    return 0;
  }
  return call_window_proc(button_own_proc, w, message, wparam, lparam);
}

class ControlsTest : public testing::Test {
 protected:
  // The window class is registered once for the whole suite, while SetUp makes a new owner window
  // of that class for each test.
  static void SetUpTestSuite() {
    WindowClass c;
    c.name = "Owner";
    c.procedure = owner_proc;
    register_window_class(c);
  }
  void SetUp() override {
    events.clear();
    // Tests count on a fresh start: one expects exactly three recorded message boxes, one exactly
    // two beeps, and one runs a dialog with no hook set.
    test::reset();
    owner = create_window("Owner", "", style_popup, 0, 0, 800, 553);
    show_window(owner, Show::normal);
  }
  void TearDown() override { destroy_window(owner); }
  WindowHandle owner = nullptr;
};

TEST_F(ControlsTest, ButtonClickSendsItsCommandAndKeysReachAReplacedProcedure) {
  WindowHandle b = create_push_button(owner, 1087, "&Next page", 320, 400, 160, 33, true);
  test::click(b, 10, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"command 1087"}));
  // The button is 160 wide, so the release at x = 500 lies far beyond its right edge although the
  // press was inside.
  test::left_down(b, 10, 10);
  test::left_up(b, 500, 10);  // released outside: no click
  EXPECT_EQ(events.size(), 1u);
  button_own_proc = set_window_proc(b, hot_letter_proc);
  // The letter stops in hot_letter_proc and yields only "hot letter"; the space passes through to
  // the original procedure and yields the second command 1087.
  test::type_text(b, "n");
  test::key(b, key_space);
  EXPECT_EQ(events, (std::vector<std::string>{"command 1087", "hot letter", "command 1087"}));
  deliver_pending_messages();
  test::save_window_png(b, test_support::output_folder() / "continue_button.png");
  destroy_window(b);
  EXPECT_FALSE(is_window(b));
}

// An entry gives picture index, command, enabled and hidden. The one with index -1 is the
// separator; 1031 starts disabled and 1146 starts hidden.
std::vector<ToolbarButton> three_buttons() {
  return {{0, 1143, true, false}, {-1, 0, true, false}, {1, 1031, false, false}, {2, 1146, true, true}};
}

TEST_F(ControlsTest, ToolbarButtonsByCommand) {
  // 120 pixels of strip at 40 per picture make three pictures, indexes 0 to 2 in three_buttons.
  Bitmap strip = Bitmap::create(120, 16, rgb(0, 0, 128));
  WindowHandle tb = create_toolbar(owner, 120, strip, 40, 16, three_buttons());
  ASSERT_NE(tb, nullptr);
  // The owner stands at y = 0 and is 553 high, so its lower edge is also at 553.
  EXPECT_EQ(window_rect(tb).bottom, 553);  // along the bottom
  const Rect first = toolbar_button_rect(tb, 1143);
  // Copied before any button is hidden, so that the later comparison has the old position to
  // measure against.
  const Rect second = toolbar_button_rect(tb, 1031);
  EXPECT_GT(second.left, first.right);  // the separator leaves a gap
  EXPECT_TRUE(toolbar_button_rect(tb, 1146).empty());  // hidden

  test::click(tb, first.left + 5, first.top + 5);
  test::click(tb, second.left + 5, second.top + 5);  // disabled
  EXPECT_EQ(events, (std::vector<std::string>{"command 1143"}));
  toolbar_enable(tb, 1031, true);
  toolbar_hide(tb, 1143, true);
  EXPECT_TRUE(toolbar_is_enabled(tb, 1031));
  EXPECT_TRUE(toolbar_is_hidden(tb, 1143));
  EXPECT_LT(toolbar_button_rect(tb, 1031).left, second.left);  // moved up into the gap
  toolbar_click(tb, 1031);
  toolbar_click(tb, 9999);  // not on the toolbar: nothing
  // Commands still waiting in the queue must reach owner_proc before the log is read. Had 9999
  // sent one, it would now be the last entry.
  deliver_pending_messages();
  EXPECT_EQ(events.back(), "command 1031");
  EXPECT_EQ(toolbar_tooltip(tb, 1031), "tip 1031");
}

// The dialog under test: init fills the controls, the check box reports.
long options_proc(WindowHandle d, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  // The lparam of this message is the last argument of run_dialog: 7 in one test, 1 in another,
  // both within the trackbar's range of 1 to 20.
  if (message == msg_init_dialog) {
    check_item(d, 10, 1);
    check_radio(d, 20, 21, 21);
    trackbar_set_range(d, 30, 1, 20);
    trackbar_set_position(d, 30, static_cast<int>(lparam));
    list_add(d, 40, "Arial");
    list_add(d, 40, "Verdana");
    // List positions count from 0, so 1 selects Verdana.
    list_select(d, 40, 1);
    // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
    // "ais" would become part of it.
    set_item_text(d, 50, "Fran\xE7" "ais");
    return 1;
  }
  // The box has already changed when its command arrives: it starts checked, one click clears it,
  // and the log reads "check 0".
  if (message == msg_command && low_word(wparam) == 10) {
    events.push_back("check " + std::to_string(item_checked(d, 10)));
    return 1;
  }
  // A 0 leaves the message to the dialog itself. The OK command comes through here, and the dialog
  // still ends with answer_ok without a call to end_dialog.
  return 0;
}

DialogSpec options_spec() {
  DialogSpec s;
  s.caption = "Options";
  // Rectangles are left, top, right, bottom: OK spans x from 10 to 80, Cancel from 90 to 160. The
  // ids are those options_proc uses.
  s.controls = {
      {ControlKind::check_box, 10, "Sound", {10, 10, 100, 30}},
      {ControlKind::radio_button, 20, "A", {10, 40, 60, 60}, true},
      {ControlKind::radio_button, 21, "B", {70, 40, 120, 60}},
      {ControlKind::trackbar, 30, "", {10, 70, 200, 90}},
      {ControlKind::drop_down_list, 40, "", {10, 100, 200, 120}},
      {ControlKind::edit_box, 50, "", {10, 130, 200, 150}},
      {ControlKind::push_button, answer_ok, "OK", {10, 160, 80, 190}, false, true},
      {ControlKind::push_button, answer_cancel, "Cancel", {90, 160, 160, 190}},
  };
  return s;
}

TEST_F(ControlsTest, DialogControlsAreSetReadAndClicked) {
  set_timer(owner, 5, 400);
  // The hook runs while the dialog is open and after msg_init_dialog, so the first checks read
  // back what options_proc filled in.
  test::set_dialog_hook([](WindowHandle d, const DialogSpec&) {
    EXPECT_EQ(item_checked(d, 10), 1);
    EXPECT_EQ(item_checked(d, 21), 1);
    EXPECT_EQ(trackbar_position(d, 30), 7);
    EXPECT_EQ(list_selection(d, 40), 1);
    EXPECT_EQ(list_count(d, 40), 2);
    EXPECT_EQ(item_text(d, 50), "Fran\xE7" "ais");
    test::click_item(d, 10);
    test::click_item(d, 20);
    EXPECT_EQ(item_checked(d, 20), 1);
    EXPECT_EQ(item_checked(d, 21), 0);  // radio buttons of a group exclude each other
    enable_item(d, 21, false);
    EXPECT_FALSE(item_enabled(d, 21));
    show_item(d, 50, false);
    EXPECT_FALSE(item_visible(d, 50));
    // Exactly one period of the owner's 400 ms timer, hence a single "timer 5" after "check 0".
    test::advance_clock(400);  // timers still tick while a dialog runs
    test::click_item(d, answer_ok);
    return answer_cancel;  // ignored: OK already ended the dialog
  });
  EXPECT_EQ(run_dialog(owner, options_spec(), options_proc, 7), answer_ok);
  EXPECT_EQ(events, (std::vector<std::string>{"check 0", "timer 5"}));
  kill_timer(owner, 5);
}

// The dialog's controls show the face and size the canvas measures with:
// the face is mapped without regard to case and a positive height is the cell.
TEST_F(ControlsTest, DialogControlsTakeTheCanvasFont) {
  FontSpec font;
  font.face = "times new roman";
  font.height = 20;
  DialogSpec spec;
  spec.font = Font(font);
  spec.controls.push_back(ControlSpec{ControlKind::static_text, 10, "Slow", Rect{5, 5, 90, 30}});
  Canvas canvas = Canvas::create(8, 8);
  // The canvas selects the very font the dialog gets, so its text height is the reference for the
  // label.
  canvas.select_font(spec.font);
  test::set_dialog_hook([&](WindowHandle d, const DialogSpec&) {
    QWidget* label = dialog_item(d, 10)->foreign_widget;
    EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Serif");
    EXPECT_EQ(QFontMetrics(label->font()).height(), canvas.text_metrics().height);
    EXPECT_LE(QFontMetrics(label->font()).height(), 20);
    return answer_ok;
  });
  // This procedure handles nothing. Its return type is spelled out because a bare "return 0" would
  // make the lambda return int instead of long.
  EXPECT_EQ(run_dialog(owner, spec, [](WindowHandle, unsigned, std::uintptr_t, std::intptr_t) -> long { return 0; }),
            answer_ok);
}

// In a dialog of a Shift-JIS font the control texts are Shift-JIS both ways;
// what the code page cannot hold comes back as '?'.
TEST_F(ControlsTest, ShiftJisDialogShowsAndReadsJapanese) {
  FontSpec font;
  font.face = "MS PGothic";
  font.height = -16;
  font.charset = charset_shiftjis;
  DialogSpec spec;
  spec.font = Font(font);
  // Two characters of two bytes each: 93 FA is 日 and 96 7B is 本.
  spec.controls.push_back(ControlSpec{ControlKind::static_text, 10, "\x93\xFA\x96\x7B", Rect{5, 5, 90, 30}});
  spec.controls.push_back(ControlSpec{ControlKind::edit_box, 20, "", Rect{5, 40, 190, 60}});
  test::set_dialog_hook([&](WindowHandle d, const DialogSpec&) {
    EXPECT_EQ(static_cast<QLabel*>(dialog_item(d, 10)->foreign_widget)->text(), QString::fromUtf8("日本"));
    auto* edit = static_cast<QLineEdit*>(dialog_item(d, 20)->foreign_widget);
    // Covers each case of the code page: 語 becomes the two bytes 8C EA, the half-width ｱ the
    // single byte B1, A stays ASCII, and the euro sign has no code and turns into "?".
    edit->setText(QString::fromUtf8("語ｱA€"));
    EXPECT_EQ(item_text(d, 20), "\x8C\xEA\xB1" "A?");
    set_item_text(d, 20, "\x82\xC5\x82\xB7");
    EXPECT_EQ(edit->text(), QString::fromUtf8("です"));
    return answer_ok;
  });
  EXPECT_EQ(run_dialog(owner, spec, [](WindowHandle, unsigned, std::uintptr_t, std::intptr_t) -> long { return 0; }),
            answer_ok);
}

// A caption set while the dialog runs is the title of the real window too.
TEST_F(ControlsTest, DialogCaptionIsTheWindowTitle) {
  DialogSpec spec;
  spec.caption = "Options";
  test::set_dialog_hook([&](WindowHandle d, const DialogSpec&) {
    // The handle is cast to its internal record to reach the Qt widget, so the title is checked
    // there as well as through window_text.
    QWidget* dialog = static_cast<WindowRecord*>(d)->foreign_widget;
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Options");
    set_window_text(d, "Optionen");
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Optionen");
    EXPECT_EQ(window_text(d), "Optionen");
    return answer_ok;
  });
  EXPECT_EQ(run_dialog(owner, spec, [](WindowHandle, unsigned, std::uintptr_t, std::intptr_t) -> long { return 0; }),
            answer_ok);
}

// A dialog that paints itself and closes on its own timer, as a splash box does.
long splash_proc(WindowHandle d, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  switch (message) {
    // The timer belongs to the dialog, so its tick comes back to this procedure and ends the
    // dialog with 42.
    case msg_init_dialog: set_timer(d, 1, 5000); return 1;
    case msg_paint: {
      PaintSession s = begin_paint(d);
      s.canvas.fill_rect(client_rect(d), rgb(0, 255, 255));
      end_paint(d, s);
      return 1;
    }
    case msg_timer: end_dialog(d, 42); return 1;
    default: return 0;
  }
}

TEST_F(ControlsTest, DialogsPaintAndTimeThemselves) {
  test::set_dialog_hook([](WindowHandle d, const DialogSpec&) {
    EXPECT_EQ(test::window_pixel(d, 5, 5), rgb(0, 255, 255));
    test::advance_clock(5000);  // the timer ends the dialog with 42
    // Comes too late to count, since the dialog has already ended. If the timer had not fired,
    // this answer would show up in place of 42.
    return answer_cancel;
  });
  DialogSpec spec;
  spec.width = 100;
  spec.height = 80;
  EXPECT_EQ(run_dialog(owner, spec, splash_proc), 42);
}

TEST_F(ControlsTest, DialogWithoutAnswerIsCancelled) {
  // No hook is set here, so nobody clicks a button and run_dialog returns by itself with the
  // cancel answer.
  EXPECT_EQ(run_dialog(owner, options_spec(), options_proc, 1), answer_cancel);
}

TEST_F(ControlsTest, MessageBoxesAnswerThroughTheHook) {
  // Without a hook a box answers itself: OK for an OK box, Yes for a yes/no box. These calls are
  // recorded like the hooked one, which makes three.
  EXPECT_EQ(message_box(nullptr, "text", "Error", box_ok | box_icon_warning), answer_ok);
  EXPECT_EQ(message_box(owner, "Save?", "Q", box_yes_no), answer_yes);
  test::set_message_box_hook([](const std::string&, const std::string&, unsigned) { return answer_no; });
  EXPECT_EQ(message_box(owner, "Save?", "Q", box_yes_no), answer_no);
  ASSERT_EQ(test::shown_message_boxes().size(), 3u);
  EXPECT_EQ(test::shown_message_boxes()[0].caption, "Error");
  EXPECT_EQ(test::shown_message_boxes()[0].flags, box_ok | box_icon_warning);
}

TEST_F(ControlsTest, ColourDialogAndCustomColours) {
  Colour c = rgb(1, 2, 3);
  // With no hook the choice counts as cancelled, and the caller's colour must stay untouched.
  EXPECT_FALSE(choose_colour(owner, c));
  EXPECT_EQ(c, rgb(1, 2, 3));
  test::set_colour_hook([](Colour& chosen) {
    // Writes into storage that outlives the dialog; the change is read back after choose_colour
    // returns, while slot 0 is still white.
    custom_colours()[3] = rgb(9, 9, 9);
    chosen = rgb(10, 20, 30);
    return true;
  });
  EXPECT_TRUE(choose_colour(owner, c));
  EXPECT_EQ(c, rgb(10, 20, 30));
  EXPECT_EQ(custom_colours()[3], rgb(9, 9, 9));  // kept for the run
  EXPECT_EQ(custom_colours()[0], rgb(255, 255, 255));
}

TEST_F(ControlsTest, PrintingWritesAPdfInTests) {
  EXPECT_EQ(choose_printer(owner), nullptr);  // no output set: cancelled
  const auto pdf = test_support::output_folder() / "print_test.pdf";
  // Removes the result of an earlier run, so the header read at the end can only come from this
  // one. A file that does not exist is no error here.
  std::filesystem::remove(pdf);
  test::set_print_output(pdf);
  auto job = choose_printer(owner);
  ASSERT_NE(job, nullptr);
  EXPECT_GT(job->page_width(), 800);
  EXPECT_GT(job->page_height(), job->page_width());
  ASSERT_TRUE(job->start_document("Ostrel Inc."));
  ASSERT_TRUE(job->start_page());
  Canvas& page = job->canvas();
  page.fill_rect(Rect{100, 100, 400, 300}, rgb(0, 128, 0));
  page.text_out(100, 60, "Title");
  job->end_page();
  job->end_document();
  // The job is released before the file is opened for reading, so nothing is still holding back
  // output.
  job.reset();
  std::ifstream in(pdf, std::ios::binary);
  // Five zeroed bytes with four read leave a terminator for the string comparison. If the PDF
  // cannot be read, the text stays empty and the check fails.
  char head[5] = {};
  in.read(head, 4);
  EXPECT_STREQ(head, "%PDF");
}

TEST_F(ControlsTest, BeepIsCounted) {
  beep();
  beep();
  EXPECT_EQ(test::beep_count(), 2);
}

}  // namespace
