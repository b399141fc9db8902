// Messages, the queue, the filter, painting and timers of the window layer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "platform/window_internal.h"

using namespace platform;

namespace {

// Drives the window layer through a window whose procedure writes each message it gets into this
// list as text, so that a test compares one ordered list of strings. The fixture opens a fresh
// window for each test and empties the list once the creation messages are through. The tests then
// post messages, feed input or advance the manual clock, and deliver what is pending before they
// compare. The last test uses a second procedure that answers the size limits instead.
std::vector<std::string> seen;
// The window that msg_user + 6 destroys; a test sets it before that message is delivered.
WindowHandle other_window = nullptr;

std::string name_of(unsigned message, std::uintptr_t wparam) {
  switch (message) {
    case msg_create: return "create";
    case msg_destroy: return "destroy";
    case msg_paint: return "paint";
    case msg_timer: return "timer" + std::to_string(wparam);
    case msg_key_down: return "key" + std::to_string(wparam);
    case msg_sys_key_down: return "syskey" + std::to_string(wparam);
    case msg_char: return "char" + std::to_string(wparam);
    case msg_key_up: return "up" + std::to_string(wparam);
    case msg_sys_key_up: return "sysup" + std::to_string(wparam);
    case msg_command: return "command" + std::to_string(low_word(wparam));
    case msg_left_down: return "down";
    case msg_left_up: return "lup";
    case msg_left_double_click: return "double";
    case msg_mouse_move: return "move";
    // msg_user is 1024, so 1027 reads "user+3"; a lower message without a name shows as its bare
    // number.
    default: return message >= msg_user ? "user+" + std::to_string(message - msg_user) : std::to_string(message);
  }
}

long recording_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  // Paint is recorded here with its area, between begin_paint and end_paint, and returns early so
  // that name_of does not add a second entry.
  if (message == msg_paint) {
    PaintSession s = begin_paint(w);
    seen.push_back("paint " + std::to_string(s.area.left) + "," + std::to_string(s.area.top) + "," +
                   std::to_string(s.area.right) + "," + std::to_string(s.area.bottom));
    end_paint(w, s);
    return 0;
  }
  // Left out of the list, so the expected sequences need not mention the query for size limits.
  if (message == msg_get_min_max_info) return 0;
  seen.push_back(name_of(message, wparam));
  if (message == msg_user + 3) {
    // A send inside the handler runs before the handler goes on.
    send_message(w, msg_user + 4);
    seen.push_back("after send");
    // Posted, not sent: it goes behind whatever is already queued, so it runs after this handler
    // has returned.
    post_message(w, msg_user + 5);
  }
  if (message == msg_user + 6) destroy_window(other_window);
  // Extends the entry pushed just above, so "move" becomes "move -5,70".
  if (message == msg_mouse_move) seen.back() += " " + std::to_string(x_of(lparam)) + "," + std::to_string(y_of(lparam));
  return 0;
}

class WindowTest : public testing::Test {
 protected:
  // Runs once for the whole suite, because registering the same class name a second time fails.
  static void SetUpTestSuite() {
    WindowClass c;
    c.name = "Recording";
    c.procedure = recording_proc;
    c.style = class_double_clicks;
    register_window_class(c);
  }
  void SetUp() override {
    seen.clear();
    test::reset();
    window = create_window("Recording", "t", style_popup, 0, 0, 200, 100);
    ASSERT_NE(window, nullptr);
    deliver_pending_messages();
    // Drops the "create" entry and anything else recorded while the window opened, so each test
    // starts from an empty list.
    seen.clear();
  }
  // The filter outlives a single window, so it is removed here; otherwise the next test's messages
  // would pass through it.
  void TearDown() override {
    destroy_window(window);
    set_message_filter(nullptr);
  }
  WindowHandle window = nullptr;
};

TEST_F(WindowTest, ClassesAreRegisteredOnce) {
  WindowClass c;
  c.name = "Recording";
  c.procedure = recording_proc;
  EXPECT_FALSE(register_window_class(c));
  EXPECT_EQ(create_window("No Such Class", "", 0, 0, 0, 10, 10), nullptr);
}

TEST_F(WindowTest, SendRunsAtOnceAndPostsArriveInOrder) {
  post_message(window, msg_user + 1);
  post_message(window, msg_user + 3);
  post_message(window, msg_user + 2);
  EXPECT_TRUE(seen.empty());  // nothing before the queue is delivered
  deliver_pending_messages();
  // user+4 is sent and so runs inside user+3, before "after send"; user+5 is posted there and
  // lands behind user+2, which was already waiting.
  EXPECT_EQ(seen, (std::vector<std::string>{"user+1", "user+3", "user+4", "after send", "user+2", "user+5"}));
}

TEST_F(WindowTest, MessagesToNoWindowOrAGoneWindowAreDropped) {
  EXPECT_EQ(send_message(nullptr, msg_user + 1), 0);
  EXPECT_FALSE(post_message(nullptr, msg_user + 1));
  WindowHandle second = create_window("Recording", "", style_popup, 0, 0, 10, 10);
  other_window = second;
  post_message(window, msg_user + 6);  // destroys the second window
  post_message(second, msg_user + 1);  // queued before it went
  deliver_pending_messages();
  // "create" comes from opening the second window. Its "destroy" follows user+6 because the
  // handler records its own message before it destroys; the queued user+1 leaves no entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"create", "user+6", "destroy"}));
  EXPECT_FALSE(is_window(second));
  EXPECT_FALSE(post_message(second, msg_user + 1));
  EXPECT_EQ(send_message(second, msg_user + 1), 0);
}

// Returning false drops the message. The change is made first, so the drop test sees the rewritten
// message.
bool rewrite_filter(Message& m) {
  if (m.message == msg_sys_key_down && m.wparam == 'N') m.message = msg_key_down;
  return !(m.message == msg_key_down && m.wparam == key_f1);
}

TEST_F(WindowTest, FilterRewritesAndDropsBeforeDispatch) {
  set_message_filter(rewrite_filter);
  test::key(window, 'N', true);
  test::key(window, key_f1);
  // The key the filter made plain gives a plain character; F1 is dropped.
  EXPECT_EQ(seen, (std::vector<std::string>{"key78", "char110", "sysup78", "up112"}));
}

TEST_F(WindowTest, KeysGiveKeyDownThenCharacter) {
  test::key(window, key_return);
  test::key(window, key_left);
  // Return also yields a character, 13; the left arrow has none, so its key-down is followed
  // directly by its key-up.
  EXPECT_EQ(seen, (std::vector<std::string>{"key13", "char13", "up13", "key37", "up37"}));
}

TEST_F(WindowTest, MouseCoordinatesArePackedAsSignedWords) {
  test::mouse_move(window, -5, 70);
  EXPECT_EQ(seen, (std::vector<std::string>{"move -5,70"}));
  // Each half must be widened with its sign: -1 is stored as 0xFFFF and would read back as 65535
  // if taken as unsigned. -32768 is the lowest value a half can hold.
  EXPECT_EQ(x_of(make_lparam(-1, -32768)), -1);
  EXPECT_EQ(y_of(make_lparam(-1, -32768)), -32768);
}

TEST_F(WindowTest, SecondQuickClickIsADoubleClick) {
  test::double_click(window, 10, 10);
  // The second press arrives as "double" in place of "down", not in addition to it; both releases
  // are ordinary.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "lup", "double", "lup"}));
}

// Qt's own button events on the host widget, as the person's mouse gives them.
TEST_F(WindowTest, QtButtonEventsBecomeButtonMessages) {
  ASSERT_NE(window->widget, nullptr);
  // A release carries no held buttons, since the event describes the state after the button has
  // gone up; the other types carry the button itself.
  auto send = [&](QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(12, 34);
    QMouseEvent e(type, at, window->widget->mapToGlobal(at), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QCoreApplication::sendEvent(window->widget, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonPress, Qt::RightButton);
  send(QEvent::MouseButtonPress, Qt::MiddleButton);
  deliver_pending_messages();
  // The middle button leaves no entry, so the list ends with the right press, which name_of shows
  // as a number.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "lup", "double", std::to_string(msg_right_down)}));
}

TEST_F(WindowTest, InputWaitingSeesKeyOrPressWithoutTakingIt) {
  test::queue_input(window, msg_mouse_move, 0, make_lparam(1, 1));
  // A waiting mouse move does not count as input; only the press queued next turns the answer to
  // true.
  EXPECT_FALSE(input_waiting());
  test::queue_input(window, msg_left_down, key_flag_left, make_lparam(1, 1));
  EXPECT_TRUE(input_waiting());
  // Asked twice to show that looking does not take the press out of the queue.
  EXPECT_TRUE(input_waiting());
  EXPECT_TRUE(seen.empty());
  deliver_pending_messages();
  EXPECT_EQ(seen, (std::vector<std::string>{"move 1,1", "down"}));
  EXPECT_FALSE(input_waiting());
}

TEST_F(WindowTest, InvalidAreasAreJoinedIntoOnePaint) {
  show_window(window, Show::normal);
  // Gets the paint caused by showing out of the way, so that only the two areas below are
  // measured.
  deliver_pending_messages();
  seen.clear();
  Rect a{10, 10, 20, 20}, b{30, 5, 40, 15};
  invalidate(window, &a);
  invalidate(window, &b);
  deliver_pending_messages();
  // The smallest rectangle around both: left 10 from a, top 5 and right 40 from b, bottom 20 from
  // a.
  EXPECT_EQ(seen, (std::vector<std::string>{"paint 10,5,40,20"}));
  seen.clear();
  invalidate(window, &a);
  // A null rectangle validates the whole window, so the pending paint is cancelled.
  validate(window, nullptr);
  deliver_pending_messages();
  EXPECT_TRUE(seen.empty());
  invalidate(window);
  update_window(window);  // paints now, without the queue
  EXPECT_EQ(seen, (std::vector<std::string>{"paint 0,0,200,100"}));
}

TEST_F(WindowTest, HiddenWindowsAreNotPaintedUntilShown) {
  invalidate(window);
  deliver_pending_messages();
  EXPECT_TRUE(seen.empty());
  show_window(window, Show::normal);
  deliver_pending_messages();
  EXPECT_EQ(seen, (std::vector<std::string>{"paint 0,0,200,100"}));
}

TEST_F(WindowTest, TimersTickUnderTheManualClock) {
  set_timer(window, 5, 400);
  set_timer(window, 2, 1000);
  test::advance_clock(399);
  EXPECT_TRUE(seen.empty());
  test::advance_clock(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"timer5"}));
  test::advance_clock(800);
  // The clock goes from 400 to 1200: timer 5 is due at 800 and 1200, timer 2 at 1000, and the
  // ticks come in order of time, not of timer number.
  EXPECT_EQ(seen, (std::vector<std::string>{"timer5", "timer5", "timer2", "timer5"}));
}

TEST_F(WindowTest, SettingARunningTimerRestartsIt) {
  set_timer(window, 1, 500);
  test::advance_clock(300);
  set_timer(window, 1, 500);
  test::advance_clock(300);
  // At 600 the first setting would have ticked at 500; the second, made at 300, is due at 800.
  EXPECT_TRUE(seen.empty());
  test::advance_clock(200);
  EXPECT_EQ(seen, (std::vector<std::string>{"timer1"}));
}

TEST_F(WindowTest, KillingTimersIsHarmlessAndFinal) {
  EXPECT_FALSE(kill_timer(window, 9));
  EXPECT_FALSE(kill_timer(nullptr, 9));
  set_timer(window, 9, 100);
  EXPECT_TRUE(timer_running(window, 9));
  EXPECT_TRUE(kill_timer(window, 9));
  EXPECT_FALSE(timer_running(window, 9));
  test::advance_clock(1000);
  EXPECT_TRUE(seen.empty());
  // Without a window no timer is made, and 0 is the failure result.
  EXPECT_EQ(set_timer(nullptr, 1, 100), 0u);
}

TEST_F(WindowTest, NoTickAfterTheWindowIsDestroyed) {
  WindowHandle second = create_window("Recording", "", style_popup, 0, 0, 10, 10);
  set_timer(second, 3, 100);
  test::advance_clock(100);
  EXPECT_EQ(seen, (std::vector<std::string>{"create", "timer3"}));
  destroy_window(second);
  seen.clear();
  test::advance_clock(1000);
  // The list was cleared after the destruction, so any entry would be a late tick; a live timer
  // would have ticked ten times in this span.
  EXPECT_TRUE(seen.empty());
}

TEST_F(WindowTest, QuitEndsTheLoopWithItsCode) {
  post_message(window, msg_user + 1);
  post_quit_message(7);
  post_message(window, msg_user + 2);
  EXPECT_EQ(run_message_loop(), 7);
  // The quit keeps its place in the queue: user+1 is handled before it, and the loop returns
  // without delivering user+2.
  EXPECT_EQ(seen, (std::vector<std::string>{"user+1"}));
}

std::vector<unsigned> size_types;
// Answers the limits by writing into the structure that lparam points to; everything else, size
// messages included, goes on to the default procedure.
long limiting_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == msg_get_min_max_info) {
    auto* info = reinterpret_cast<MinMaxInfo*>(lparam);
    info->max_size = Point{1024, 721};
    info->max_position = Point{5, 0};
    return 0;
  }
  if (message == msg_size) {
    size_types.push_back(static_cast<unsigned>(wparam));
    // The client area must already have its new width when the size message arrives; the low word
    // of lparam carries that width.
    EXPECT_EQ(client_rect(w).width(), static_cast<int>(low_word(static_cast<std::uintptr_t>(lparam))));
  }
  return default_window_proc(w, message, wparam, lparam);
}

TEST_F(WindowTest, MaximiseTakesTheProceduresLimitsAndRestoreGoesBack) {
  WindowClass c;
  c.name = "Limiting";
  c.procedure = limiting_proc;
  register_window_class(c);
  WindowHandle w = create_window("Limiting", "", style_popup | style_maximize_box, 30, 40, 800, 553);
  show_window(w, Show::maximized);
  EXPECT_TRUE(is_maximized(w));
  // Position 5,0 plus size 1024 by 721 gives right 1029 and bottom 721.
  EXPECT_EQ(window_rect(w), (Rect{5, 0, 1029, 721}));
  show_window(w, Show::normal);
  EXPECT_FALSE(is_maximized(w));
  // Back to the rectangle from creation: 30 + 800 = 830 and 40 + 553 = 593.
  EXPECT_EQ(window_rect(w), (Rect{30, 40, 830, 593}));
  EXPECT_EQ(size_types, (std::vector<unsigned>{size_maximized, size_restored}));
  destroy_window(w);
}

}  // namespace
