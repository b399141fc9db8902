// Window classes and records, send and post, the queue and its pump, the
// message loop, painting through each window's picture, capture and timers
// (driven by Qt timers, or by the manual clock in test mode).
//
// Invariants: one queue holds posted messages and input in arrival order; it
// is drained by a Qt posted event, so every Qt loop (main, modal dialog) keeps
// delivering it. Records of destroyed windows stay allocated and marked dead,
// so a stale handle is never dereferenced as live.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QMoveEvent>
#include <QIcon>
#include <QPixmap>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <thread>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/text_encoding.h"
#include "platform/window_internal.h"

namespace platform {
namespace {

// Gives the program a message-based window system on top of Qt. Each window is a WindowRecord with
// a procedure, a picture and usually a HostWidget. Qt events on the widget become entries in one
// queue, which deliver_pending_messages passes through the filter to the procedure. Painting goes
// into the record's picture, and Qt's paint event merely copies it to the screen. Changes that
// need work call schedule_pump, which posts a Qt event to drain the queue. In test mode the manual
// clock replaces Qt timers, and callers drain the queue themselves.
std::map<std::string, WindowClass> classes;
// Owns the records and never shrinks, so raw WindowRecord pointers in the queue, in timers and in
// lambdas still point at valid memory after a window is destroyed; they must test `alive` before
// using it.
std::vector<std::unique_ptr<WindowRecord>> all_records;
// A queued message; a key-down from input carries the character it gives,
// which is made into a character message after the filter has seen the key
// (so a key the filter turns from a system key into a plain one gives a
// plain character).
struct Queued : Message {
  // The default of -1 means that no character follows, which suits everything except key-down
  // input.
  Queued(const Message& m, int c = -1) : Message(m), character(c) {}
  int character;
};
std::deque<Queued> queue;
MessageFilter message_filter = nullptr;
bool quit_flag = false;
bool quit_seen = false;  // the quit message has been taken from the queue
int quit_code = 0;
// Holds the number of outstanding pump events to one, however many messages are queued in between.
bool pump_scheduled = false;
// Set while input_waiting runs Qt events, so that they fill the queue without any message being
// delivered.
bool pump_blocked = false;
int keyboard_charset = 0;
WindowRecord* capture = nullptr;
WindowRecord* focus = nullptr;
WindowRecord* front = nullptr;  // the top-level window last brought to the front

// Timers.
struct TimerEntry {
  WindowRecord* window = nullptr;
  unsigned id = 0;
  unsigned interval = 0;
  // Time of the next tick on the tick_count scale. advance_clock works from it, while timers run
  // by Qt go by their own interval.
  std::uint64_t due = 0;
  // Grows with every set_timer call and decides between timers due at the same moment. Setting a
  // timer again moves it behind the others.
  std::uint64_t order = 0;
  // Stays null in test mode or without an application; the entry then ticks only through
  // advance_clock.
  QTimer* qt = nullptr;
};
std::vector<TimerEntry> timers;
std::uint64_t timer_order = 0;
std::uint64_t manual_now = 0;

const QEvent::Type pump_event_type = static_cast<QEvent::Type>(QEvent::User + 77);

class Pump : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == pump_event_type) {
      // Cleared before delivering, so that a message queued by a handler, perhaps inside a modal
      // loop, can schedule a new pump.
      pump_scheduled = false;
      if (!pump_blocked) deliver_pending_messages();
      return true;
    }
    return QObject::event(e);
  }
};
Pump* pump_object = nullptr;

void schedule_pump() {
  // Without an application object nothing is posted, and the queue waits for a direct call to
  // deliver_pending_messages.
  if (pump_scheduled || !QCoreApplication::instance()) return;
  if (!pump_object) pump_object = new Pump;
  pump_scheduled = true;
  QCoreApplication::postEvent(pump_object, new QEvent(pump_event_type));
}

std::uint64_t real_ms() {
  // The start is fixed on the first call, so times count from then and not from the start of the
  // process.
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void dispatch(Message& m) {
  // Looked up again at this point because the message filter may have destroyed the window or
  // changed the message's target.
  WindowRecord* r = record_of(m.window);
  if (!r) return;
  r->procedure(m.window, m.message, m.wparam, m.lparam);
}

// Keeps ticks from piling up: a timer gets no new msg_timer while its last one is still queued, so
// a slow handler misses ticks instead of falling behind.
bool timer_pending(WindowRecord* r, unsigned id) {
  for (const Queued& m : queue)
    if (m.window == r && m.message == msg_timer && m.wparam == id) return true;
  return false;
}

// Stops and removes a timer; returns the entry after it.
std::vector<TimerEntry>::iterator drop_timer(std::vector<TimerEntry>::iterator it) {
  if (it->qt) {
    it->qt->stop();
    it->qt->deleteLater();
  }
  // Erasing invalidates other iterators into `timers`, so a caller must go on from the returned
  // one or leave its loop.
  return timers.erase(it);
}

// Paints every visible window that has something invalid.
bool paint_due_windows() {
  bool painted = false;
  // Walks by index because a paint handler may create windows, and growing the vector would break
  // iterators. The records themselves stay in place, being held by pointer.
  for (std::size_t i = 0; i < all_records.size(); ++i) {
    WindowRecord* r = all_records[i].get();
    // Dialog items are Qt's own widgets, which paint themselves.
    if (r->alive && r->visible && !r->invalid.empty() && r->kind != WindowKind::dialog_item) {
      update_window(r);
      painted = true;
    }
  }
  return painted;
}

}  // namespace

// Returns 0 for a key without a code here, and the key handlers then fall back to the character it
// typed, if any. Ranges map by offset: Key_C gives 'A' + 2 = 'C'.
unsigned vk_of_qt(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return key_f1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return key_return;
    case Qt::Key_Escape: return key_escape;
    case Qt::Key_Backspace: return key_backspace;
    // Shift+Tab arrives from Qt as Backtab. Both give the Tab key, so Shift has to be learned from
    // its own key messages.
    case Qt::Key_Tab: case Qt::Key_Backtab: return key_tab;
    case Qt::Key_Space: return key_space;
    case Qt::Key_Home: return key_home;
    case Qt::Key_End: return key_end;
    case Qt::Key_Left: return key_left;
    case Qt::Key_Right: return key_right;
    case Qt::Key_Up: return key_up;
    case Qt::Key_Down: return key_down;
    case Qt::Key_PageUp: return key_page_up;
    case Qt::Key_PageDown: return key_page_down;
    case Qt::Key_Insert: return key_insert;
    case Qt::Key_Delete: return key_delete;
    case Qt::Key_Shift: return key_shift;
    case Qt::Key_Control: return key_control;
    case Qt::Key_Alt: return key_alt;
    default: return 0;
  }
}

namespace {

unsigned mouse_flags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned f = 0;
  if (buttons & Qt::LeftButton) f |= key_flag_left;
  if (buttons & Qt::RightButton) f |= key_flag_right;
  if (modifiers & Qt::ShiftModifier) f |= key_flag_shift;
  if (modifiers & Qt::ControlModifier) f |= key_flag_control;
  return f;
}

// The window that receives a mouse event over `r`, with its coordinates.
WindowRecord* mouse_target(WindowRecord* r, QMouseEvent* e, int& x, int& y) {
  QPoint p = e->position().toPoint();
  // With the mouse captured, the event goes to the capturing window. Its position is converted
  // through screen coordinates, so it can be negative or beyond that window's size.
  if (capture && capture != r && capture->widget) {
    p = capture->widget->mapFromGlobal(e->globalPosition().toPoint());
    r = capture;
  }
  x = p.x();
  y = p.y();
  return r;
}

// Queues a left or right button event as its message; a double click is a
// message of its own only for a class that asks for double clicks.
void queue_button(WindowRecord* record, QMouseEvent* e, unsigned left_message, unsigned right_message,
                  bool double_click) {
  int x, y;
  WindowRecord* t = mouse_target(record, e, x, y);
  // Qt's buttons() already includes the button being pressed but no longer the one being released,
  // so a lone left release carries no left flag.
  const unsigned flags = mouse_flags(e->buttons(), e->modifiers());
  if (e->button() == Qt::LeftButton) {
    // Asks the class of the window that gets the message, which under capture is not the one
    // clicked. When the class does not want double clicks, the second press is sent as
    // left_message.
    const bool as_double = double_click && (t->class_style & class_double_clicks);
    queue_input_message(t, as_double ? msg_left_double_click : left_message, flags, make_lparam(x, y));
  } else if (e->button() == Qt::RightButton) {
    queue_input_message(t, right_message, flags, make_lparam(x, y));
  }
}

// Gives a top-level window its client size: fixed, unless it can be
// maximised (then the window manager must be free to maximise it).
void apply_top_level_size(WindowRecord* r, int width, int height) {
  // Child windows are left out; their parent's layout gives them plain geometry.
  if (!r->widget || r->parent) return;
  // The widget is at least 1 by 1 even when the record's geometry is empty.
  const QSize size(std::max(width, 1), std::max(height, 1));
  if (r->style & style_maximize_box) {
    // Lifts the limits that an earlier setFixedSize may have left, as they would stop the window
    // manager from maximising.
    r->widget->setMinimumSize(1, 1);
    r->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    r->widget->resize(size);
  } else {
    r->widget->setFixedSize(size);
  }
}

// Reads the size from the record, so the geometry must be updated before this is called.
void send_size(WindowRecord* r, unsigned type) {
  send_message(r, msg_size, type, make_lparam(r->geometry.width(), r->geometry.height()));
}

}  // namespace

// ---- host widget -----------------------------------------------------------
HostWidget::HostWidget(WindowRecord* r, QWidget* parent) : QWidget(parent), record(r) {
  // Promises Qt that paintEvent fills its whole area, so Qt does not erase the background first,
  // which would flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt reports movement only while a button is held.
  setMouseTracking(true);
  // Toolbars, buttons and other built-in kinds do not take the keyboard from the window when
  // clicked.
  setFocusPolicy(r->kind == WindowKind::plain ? Qt::StrongFocus : Qt::NoFocus);
}

// Runs no window procedure. It shows what the last msg_paint left in the picture, so Qt can ask
// for it at any moment.
void HostWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (record && record->alive) p.drawImage(e->rect(), record->picture, e->rect());
}

void HostWidget::keyPressEvent(QKeyEvent* e) {
  if (!record || !record->alive) return;
  // Qt gives keys to the widget with its focus, usually the top-level one, while the program's own
  // focus may be a child. Without a live focus window the key stays here.
  WindowRecord* target = focus && focus->alive ? focus : record;
  const bool alt = e->modifiers() & Qt::AltModifier;
  unsigned vk = vk_of_qt(e->key());
  std::intptr_t lparam = make_lparam(1, static_cast<int>(e->nativeScanCode() & 0xFF)) | (alt ? (1 << 29) : 0);
  int character = -1;
  // Turns the typed text into a byte of the keyboard charset. A character the charset lacks gives
  // -1 and is skipped; if several fit, the last one counts.
  for (char32_t c : e->text().toStdU32String()) {
    int byte = encode_char(c, keyboard_charset);
    if (byte > 0) character = byte;
  }
  // The character travels with the key instead of being queued separately, so the filter can
  // change or swallow both together. A key with no code of its own sends just its character.
  if (vk) queue_key_input(target, alt ? msg_sys_key_down : msg_key_down, vk, lparam, character);
  else if (character > 0) queue_input_message(target, alt ? msg_sys_char : msg_char, static_cast<unsigned>(character), lparam);
}

void HostWidget::keyReleaseEvent(QKeyEvent* e) {
  if (!record || !record->alive) return;
  WindowRecord* target = focus && focus->alive ? focus : record;
  unsigned vk = vk_of_qt(e->key());
  const bool alt = e->modifiers() & Qt::AltModifier;
  if (vk) queue_input_message(target, alt ? msg_sys_key_up : msg_key_up, vk, make_lparam(1, 0));
}

void HostWidget::mousePressEvent(QMouseEvent* e) {
  if (record && record->alive) queue_button(record, e, msg_left_down, msg_right_down, false);
}

void HostWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (record && record->alive) queue_button(record, e, msg_left_up, msg_right_up, false);
}

// Qt sends this event in place of the second press, so it must queue a press as well: a right
// double click, for one, arrives as an ordinary msg_right_down.
void HostWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (record && record->alive) queue_button(record, e, msg_left_down, msg_right_down, true);
}

void HostWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!record || !record->alive) return;
  int x, y;
  WindowRecord* t = mouse_target(record, e, x, y);
  queue_input_message(t, msg_mouse_move, mouse_flags(e->buttons(), e->modifiers()), make_lparam(x, y));
}

void HostWidget::leaveEvent(QEvent*) {
  if (!record || !record->alive || !record->track_leave) return;
  // One request gives one msg_mouse_leave; the window must call track_mouse_leave again for the
  // next.
  record->track_leave = false;
  queue_input_message(record, msg_mouse_leave, 0, 0);
}

void HostWidget::closeEvent(QCloseEvent* e) {
  // Qt must not close the widget by itself. The procedure gets msg_close and decides;
  // default_window_proc answers by destroying the window.
  e->ignore();
  if (record && record->alive) post_message(record, msg_close);
}

void HostWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !record || !record->alive) return;
  // The window manager's maximise and minimise buttons take our own path.
  if ((windowState() & Qt::WindowMaximized) && !record->maximized) {
    // Delayed until Qt has finished the state change, because show_window resizes and moves the
    // widget. The window may die in the meantime, hence the test of `alive` on the record, which
    // outlives the widget.
    QTimer::singleShot(0, [r = record] { if (r->alive) show_window(r, Show::maximized); });
  } else if (!(windowState() & Qt::WindowMaximized) && record->maximized) {
    QTimer::singleShot(0, [r = record] { if (r->alive) show_window(r, Show::normal); });
  } else if ((windowState() & Qt::WindowMinimized)) {
    // As the minimise button of the frame: the procedure sees the system command first.
    QTimer::singleShot(0, [r = record] { if (r->alive) send_message(r, msg_sys_command, sys_command_minimize, 0); });
  }
}

void HostWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A child's size is set by the program alone, so there is nothing to reconcile.
  if (!record || !record->alive || record->parent) return;
  if (record->maximized) {
    // A window manager may make a maximised window larger than the program
    // asked: the client is then the whole widget, and its picture covers it.
    const int w = width(), h = height();
    // The comparison ends the exchange: once move_window has stored the widget's size, the next
    // resize event matches and asks for nothing.
    if (w != record->geometry.width() || h != record->geometry.height())
      QTimer::singleShot(0, this, [r = record, w, h] {
        // Checked again when it runs, since the window may have been restored or destroyed after
        // the event.
        if (r->alive && r->maximized) move_window(r, r->geometry.left, r->geometry.top, w, h);
      });
    return;
  }
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
  // The window keeps the size its program gave it: a frame dragged by the
  // person springs back (maximising takes the program's own path).
  const QSize wanted(std::max(record->geometry.width(), 1), std::max(record->geometry.height(), 1));
  if (size() != wanted) QTimer::singleShot(0, this, [this, wanted] { if (record && record->alive) resize(wanted); });
}

void HostWidget::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (!record || !record->alive || record->parent || in_test_mode()) return;
  // The window manager moved the window: keep its place for window_rect.
  const QPoint at = pos();
  // Moves made by the program end here, because its functions store the new geometry before they
  // move the widget. Only a move from outside goes on to msg_move.
  if (at.x() == record->geometry.left && at.y() == record->geometry.top) return;
  const int w = record->geometry.width(), h = record->geometry.height();
  record->geometry = rect_of_size(at.x(), at.y(), w, h);
  // While maximised, the place to restore to must not be overwritten.
  if (!record->maximized) record->normal_geometry = record->geometry;
  queue_input_message(record, msg_move, 0, make_lparam(at.x(), at.y()));
}

bool HostWidget::event(QEvent* e) {
  // Tab is a key of the program, not a move of the keyboard focus.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    // Caught before QWidget::event, which would use Tab to move the focus and never call
    // keyPressEvent.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  if (e->type() == QEvent::ToolTip && record && record->alive && record->kind == WindowKind::toolbar &&
      toolbar_tooltip_at) {
    auto* help = static_cast<QHelpEvent*>(e);
    // An empty text means that no tip belongs at this point, and a tip still showing from a
    // neighbouring button is hidden.
    std::string text = toolbar_tooltip_at(record, help->pos().x(), help->pos().y());
    if (text.empty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), qstring_of(text), this);
    return true;
  }
  return QWidget::event(e);
}

// ---- shared helpers ----------------------------------------------------------
WindowRecord* record_of(WindowHandle window) { return window && window->alive ? window : nullptr; }

QImage::Format picture_format() { return QImage::Format_RGB32; }

// Shift-JIS goes its own way because two of its bytes can form one character, while decode_text
// treats every byte alone.
QString qstring_of(std::string_view bytes, int charset) {
  if (charset == charset_shiftjis) return decode_shift_jis(bytes);
  std::u32string u = decode_text(bytes, charset);
  return QString::fromUcs4(u.data(), static_cast<qsizetype>(u.size()));
}

std::string bytes_of(const QString& text, int charset) {
  if (charset == charset_shiftjis) return encode_shift_jis(text);
  std::string out;
  for (char32_t c : text.toStdU32String()) {
    int b = encode_char(c, charset);
    // Outside Shift-JIS every character becomes exactly one byte, with '?' for one the charset
    // lacks.
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

QImage& picture_of(WindowRecord* r) { return r->picture; }

// Replaces the picture with one of the new size, keeping the old contents at the top left. Newly
// exposed parts get the class background, or white, until the window paints them.
void resize_picture(WindowRecord* r, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (r->picture.width() == width && r->picture.height() == height && !r->picture.isNull()) return;
  // At least 1 by 1, because a QImage with a zero side is null and nothing could be painted on it.
  QImage fresh(std::max(width, 1), std::max(height, 1), picture_format());
  const Colour bg = r->has_background ? r->background : rgb(255, 255, 255);
  fresh.fill(QColor(red_of(bg), green_of(bg), blue_of(bg)));
  if (!r->picture.isNull()) {
    QPainter p(&fresh);
    p.drawImage(0, 0, r->picture);
  }
  r->picture = fresh;
}

void queue_input_message(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (!record_of(window)) return;
  // Joins a move to the one waiting at the end of the queue: moves to (10, 10) and then (12, 11)
  // arrive as a single move to (12, 11). A click or other message in between prevents this, so
  // positions keep their order relative to presses.
  if (message == msg_mouse_move && !queue.empty() && queue.back().window == window &&
      queue.back().message == msg_mouse_move) {
    queue.back().wparam = wparam;
    queue.back().lparam = lparam;
    return;
  }
  queue.push_back(Queued(Message{window, message, wparam, lparam}));
  schedule_pump();
}

void queue_key_input(WindowHandle window, unsigned message, std::uintptr_t virtual_key, std::intptr_t lparam,
                     int character) {
  if (!record_of(window)) return;
  queue.push_back(Queued(Message{window, message, virtual_key, lparam}, character));
  schedule_pump();
}

// Makes the record, the picture and, with an application running, the widget. It sends no message
// to the procedure; create_window adds msg_create on top of it.
WindowHandle create_builtin_window(WindowKind kind, const std::string& class_name, WindowProc procedure,
                                   WindowHandle parent, unsigned id, const Rect& g, bool visible) {
  auto owned = std::make_unique<WindowRecord>();
  WindowRecord* r = owned.get();
  all_records.push_back(std::move(owned));
  r->kind = kind;
  r->class_name = class_name;
  r->procedure = procedure;
  r->style = (parent ? style_child : 0) | (visible ? style_visible : 0);
  r->id = id;
  // A parent that is already destroyed counts as none, so the window becomes a top-level one.
  r->parent = record_of(parent);
  r->geometry = g;
  r->normal_geometry = g;
  if (r->parent) r->parent->children.push_back(r);
  resize_picture(r, g.width(), g.height());
  if (QApplication::instance()) {
    // The parent may be one of our own host widgets or a Qt widget taken in by adopt_widget or a
    // dialog.
    QWidget* parent_widget = r->parent ? (r->parent->widget ? static_cast<QWidget*>(r->parent->widget)
                                                             : r->parent->foreign_widget)
                                       : nullptr;
    r->widget = new HostWidget(r, parent_widget);
    r->widget->setGeometry(g.left, g.top, std::max(g.width(), 1), std::max(g.height(), 1));
  }
  // Everything starts invalid, so the first paint covers the whole client area once the window is
  // visible.
  r->invalid = Rect{0, 0, g.width(), g.height()};
  if (visible) {
    r->visible = true;
    if (r->widget) r->widget->show();
  }
  return r;
}

// Wraps an existing Qt widget in a record so that ids, text and visibility work as for other
// windows. The record does not own the widget: destroy_window just forgets the pointer.
WindowHandle adopt_widget(WindowHandle parent, unsigned id, QWidget* widget) {
  auto owned = std::make_unique<WindowRecord>();
  WindowRecord* r = owned.get();
  all_records.push_back(std::move(owned));
  r->kind = WindowKind::dialog_item;
  r->procedure = default_window_proc;
  r->id = id;
  r->parent = record_of(parent);
  r->foreign_widget = widget;
  r->visible = true;
  if (r->parent) r->parent->children.push_back(r);
  return r;
}

// ---- classes and windows -----------------------------------------------------
bool register_window_class(const WindowClass& c) {
  // A second registration under the same name is refused and the first class stays in force.
  if (c.name.empty() || !c.procedure || classes.count(c.name)) return false;
  classes[c.name] = c;
  return true;
}

bool window_class_registered(const std::string& name) { return classes.count(name) > 0; }

WindowHandle create_window(const std::string& class_name, const std::string& caption, unsigned style, int x, int y,
                           int width, int height, WindowHandle parent, unsigned id, void* create_param) {
  auto it = classes.find(class_name);
  if (it == classes.end()) return nullptr;
  const WindowClass& c = it->second;
  // Created hidden whatever the style says, so that the procedure handles msg_create before
  // anything is shown.
  WindowHandle h = create_builtin_window(WindowKind::plain, class_name, c.procedure, parent, id,
                                         rect_of_size(x, y, width, height), false);
  WindowRecord* r = h;
  r->class_style = c.style;
  r->has_background = c.has_background;
  r->background = c.background;
  r->style = style;
  r->text = caption;
  // The built-in step filled the picture before the class background was known. Dropping it forces
  // a refill; otherwise resize_picture would see the right size and return at once.
  r->picture = QImage();
  resize_picture(r, width, height);
  if (r->widget) {
    if (!r->parent) {
      r->widget->setWindowTitle(qstring_of(caption));
      std::vector<std::uint8_t> icon;
      if (!c.icon.empty() && load_resource(c.icon, icon)) {
        QPixmap picture;
        if (picture.loadFromData(icon.data(), static_cast<uint>(icon.size()))) r->widget->setWindowIcon(QIcon(picture));
      }
      apply_top_level_size(r, width, height);
      r->widget->move(x, y);
    }
  }
  // Sent directly, so create_param need only live until create_window returns.
  send_message(h, msg_create, 0, reinterpret_cast<std::intptr_t>(create_param));
  // The procedure may destroy its own window during msg_create, and the caller then gets null.
  if (!record_of(h)) return nullptr;
  if (style & style_visible) show_window(h, Show::normal);
  return h;
}

void destroy_window(WindowHandle window) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  // Works on a copy, because each destroyed child removes itself from r->children during the loop.
  std::vector<WindowRecord*> children = r->children;
  for (WindowRecord* child : children) destroy_window(child);
  // The procedure hears of this while its record is still alive but its children are gone, so it
  // can still use its own handle.
  send_message(r, msg_destroy);
  r->alive = false;
  for (auto it = timers.begin(); it != timers.end();) it = it->window == r ? drop_timer(it) : it + 1;
  // Messages still queued for the window are thrown away, so none reaches its procedure after
  // msg_destroy from the queue.
  queue.erase(std::remove_if(queue.begin(), queue.end(), [r](const Queued& m) { return m.window == r; }),
              queue.end());
  if (capture == r) capture = nullptr;
  if (focus == r) focus = nullptr;
  if (front == r) front = nullptr;
  if (r->parent) {
    auto& siblings = r->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), r), siblings.end());
  }
  if (r->widget) {
    // The widget lives on until Qt deletes it later. Events that arrive before then find a null
    // record and do nothing.
    r->widget->record = nullptr;
    r->widget->hide();
    r->widget->deleteLater();
    r->widget = nullptr;
  }
  r->foreign_widget = nullptr;
  r->picture = QImage();
  r->control.reset();
}

bool is_window(WindowHandle window) { return record_of(window) != nullptr; }

// Calls the procedure at once and returns its result, passing neither the queue nor the message
// filter. A dead window gives 0.
long send_message(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  WindowRecord* r = record_of(window);
  if (!r || !r->procedure) return 0;
  return r->procedure(window, message, wparam, lparam);
}

// Only queues, so the procedure runs later and its result is lost. False means that the window is
// already gone.
bool post_message(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (!record_of(window)) return false;
  queue.push_back(Queued(Message{window, message, wparam, lparam}));
  schedule_pump();
  return true;
}

long default_window_proc(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  WindowRecord* r = record_of(window);
  if (!r) return 0;
  switch (message) {
    case msg_close:
      destroy_window(window);
      return 0;
    case msg_sys_command:
      // Ignores the low four bits of the command, so for instance 0x1234 is compared as 0x1230.
      switch (wparam & 0xFFF0) {
        case sys_command_minimize: show_window(window, Show::minimized); break;
        case sys_command_maximize: show_window(window, Show::maximized); break;
        case sys_command_restore: show_window(window, Show::normal); break;
        default: break;
      }
      return 0;
    case msg_paint: {
      PaintSession s = begin_paint(window);
      end_paint(window, s);
      return 0;
    }
    case msg_erase_background:
      return 1;
    default:
      return 0;
  }
}

void set_message_filter(MessageFilter filter) { message_filter = filter; }

void post_quit_message(int code) {
  // Visible through quit_requested at once, though messages queued earlier are still delivered
  // before the loop ends.
  quit_flag = true;
  quit_code = code;
  // The null window sets this message apart and also keeps it in the queue when destroy_window
  // clears out a window's messages.
  queue.push_back(Queued(Message{nullptr, msg_quit, static_cast<std::uintptr_t>(code), 0}));
  schedule_pump();
}

bool quit_requested() { return quit_flag; }

// In test mode it returns as soon as the queue has drained, quit message or not. Otherwise it
// stays in Qt's loop until the quit message is taken from the queue.
int run_message_loop() {
  if (in_test_mode() || !QApplication::instance()) {
    deliver_pending_messages();  // up to the quit message
  } else if (!quit_seen) {
    QApplication::exec();
  }
  // Whatever was queued behind the quit message is not delivered.
  queue.clear();
  // Both flags are cleared so that a later loop can run; the exit code stays.
  quit_flag = false;
  quit_seen = false;
  return quit_code;
}

void deliver_pending_messages() {
  // The limit makes the call return even if handlers keep posting messages or invalidating windows
  // without end.
  for (int rounds = 0; rounds < 100000; ++rounds) {
    if (queue.empty()) {
      // Painting waits until no message is left, so several changes share one paint. Paint
      // handlers may queue messages, so the work is done only when nothing was painted and the
      // queue is still empty.
      if (!paint_due_windows() && queue.empty()) return;
      continue;
    }
    Queued q = queue.front();
    // Removed before it is handled, because a handler may open a modal loop that delivers the rest
    // of the queue.
    queue.pop_front();
    Message m = q;
    if (m.message == msg_quit && m.window == nullptr) {
      quit_seen = true;
      // Ends exec() in run_message_loop, or the innermost Qt loop running at the time.
      if (QApplication::instance() && !in_test_mode()) QCoreApplication::exit(quit_code);
      return;
    }
    // A filter that returns false swallows the message, and for a key-down also the character it
    // would have given.
    if (message_filter && !message_filter(m)) continue;
    // Tests the message as the filter left it, with the character kept in q. It is put at the
    // front so that it comes before the key-up already queued, and it passes the filter itself in
    // the next round.
    if (q.character > 0 && (m.message == msg_key_down || m.message == msg_sys_key_down))
      queue.push_front(Queued(Message{m.window, m.message == msg_key_down ? msg_char : msg_sys_char,
                                      static_cast<std::uintptr_t>(q.character), m.lparam}));
    dispatch(m);
  }
}

// Lets a long computation ask whether the user has pressed something, without handling it. Mouse
// moves, key releases and timer ticks do not count as input here.
bool input_waiting() {
  if (!in_test_mode() && QApplication::instance()) {
    pump_blocked = true;
    // Turns waiting Qt events into queue entries; the blocked pump keeps them from being delivered
    // in the middle of the caller's work.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    pump_blocked = false;
    // A pump that ran while blocked delivered nothing: queued messages and
    // invalid areas still wait for the next one.
    schedule_pump();
  }
  // A button or toolbar button clicked is a click too: the control turns
  // its press into a command, which waits with the control as its lparam.
  for (const Queued& m : queue)
    if (m.message == msg_key_down || m.message == msg_sys_key_down || m.message == msg_left_down ||
        m.message == msg_left_double_click || (m.message == msg_command && m.lparam != 0))
      return true;
  return false;
}

void set_keyboard_charset(int charset) { keyboard_charset = charset; }
int keyboard_charset_in_use() { return keyboard_charset; }

void sleep_ms(int milliseconds) {
  // Test mode does not wait, and the manual clock does not move either.
  if (in_test_mode() || milliseconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ---- window state ------------------------------------------------------------
void show_window(WindowHandle window, Show how) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  if (r->foreign_widget) {
    // A wrapped Qt widget is just shown or hidden; minimising and maximising do not apply to it.
    r->visible = how != Show::hidden;
    r->foreign_widget->setVisible(r->visible);
    return;
  }
  switch (how) {
    case Show::hidden:
      r->visible = false;
      if (r->widget) r->widget->hide();
      return;
    case Show::minimized:
      if (r->widget && !r->parent) r->widget->showMinimized();
      // Tells the procedure with a size of 0 but leaves the geometry alone, so the window keeps
      // its real size for later.
      send_message(r, msg_size, size_minimized, 0);
      return;
    case Show::normal: {
      const bool was_visible = r->visible;
      r->visible = true;
      // Coming back from maximised restores the stored geometry and sends msg_size; a window that
      // was merely hidden is shown without one.
      if (r->maximized) {
        r->maximized = false;
        Rect g = r->normal_geometry;
        r->geometry = g;
        resize_picture(r, g.width(), g.height());
        if (r->widget && !r->parent) {
          // record->maximized is already false, so the state change this causes does not make
          // changeEvent restore the window a second time.
          if (r->widget->windowState() & Qt::WindowMaximized) r->widget->setWindowState(Qt::WindowNoState);
          apply_top_level_size(r, g.width(), g.height());
          r->widget->move(g.left, g.top);
        }
        invalidate(r);
        send_size(r, size_restored);
      }
      if (!was_visible) invalidate(r);
      if (r->widget) r->widget->show();
      return;
    }
    case Show::maximized: {
      // Only on the first call: maximising again must not replace the place to restore to with the
      // maximised one.
      if (!r->maximized) r->normal_geometry = r->geometry;
      Rect work = work_area();
      MinMaxInfo info;
      info.max_size = Point{work.width(), work.height()};
      info.max_position = Point{work.left, work.top};
      info.max_track_size = info.max_size;
      // The procedure may change `info` through the pointer, to limit the size for example. It
      // lives on this stack frame, so the message has to be sent and cannot be posted.
      send_message(r, msg_get_min_max_info, 0, reinterpret_cast<std::intptr_t>(&info));
      // The procedure may have destroyed the window while it handled the message.
      if (!record_of(window)) return;
      r->maximized = true;
      r->visible = true;
      r->geometry = rect_of_size(info.max_position.x, info.max_position.y, info.max_size.x, info.max_size.y);
      resize_picture(r, info.max_size.x, info.max_size.y);
      if (r->widget && !r->parent) {
        apply_top_level_size(r, info.max_size.x, info.max_size.y);
        r->widget->move(info.max_position.x, info.max_position.y);
        r->widget->show();
      }
      invalidate(r);
      // Comes after the geometry, picture and widget have changed, so the procedure can lay out
      // its children for the new size.
      send_size(r, size_maximized);
      return;
    }
  }
}

bool is_window_visible(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r && r->visible;
}

bool is_maximized(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r && r->maximized;
}

void move_window(WindowHandle window, int x, int y, int width, int height) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  // Taken before the geometry is overwritten; afterwards there would be nothing to compare with.
  const bool resized = r->geometry.width() != width || r->geometry.height() != height;
  r->geometry = rect_of_size(x, y, width, height);
  // A maximised window that is moved or resized keeps its earlier place for Show::normal.
  if (!r->maximized) r->normal_geometry = r->geometry;
  if (r->foreign_widget) {
    r->foreign_widget->setGeometry(x, y, width, height);
    return;
  }
  resize_picture(r, width, height);
  if (r->widget) {
    if (!r->parent) {
      apply_top_level_size(r, width, height);
      r->widget->move(x, y);
    } else {
      r->widget->setGeometry(x, y, std::max(width, 1), std::max(height, 1));
    }
  }
  // A plain move neither repaints nor sends msg_size, as the picture stays valid.
  if (resized) {
    invalidate(r);
    send_size(r, r->maximized ? size_maximized : size_restored);
  }
}

Rect client_rect(WindowHandle window) {
  WindowRecord* r = record_of(window);
  if (!r) return {};
  return Rect{0, 0, r->geometry.width(), r->geometry.height()};
}

Rect window_rect(WindowHandle window) {
  WindowRecord* r = record_of(window);
  // A child's rectangle is relative to its parent, the same coordinates that move_window takes.
  return r ? r->geometry : Rect{};
}

void set_window_text(WindowHandle window, const std::string& text) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  r->text = text;
  if (r->widget && !r->parent) r->widget->setWindowTitle(qstring_of(text));
  // A dialog's record holds the Qt dialog itself: its caption is the title.
  if (r->kind == WindowKind::dialog && r->foreign_widget) r->foreign_widget->setWindowTitle(qstring_of(text));
  // A button shows its text, so its picture has to be painted again.
  if (r->kind == WindowKind::button) invalidate(r);
}

std::string window_text(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r ? r->text : std::string();
}

WindowHandle parent_window(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r ? record_of(r->parent) : nullptr;
}

unsigned window_id(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r ? r->id : 0;
}

WindowHandle child_by_id(WindowHandle parent, unsigned id) {
  WindowRecord* r = record_of(parent);
  if (!r) return nullptr;
  // Searches direct children only; with a repeated id the first in the list, the earliest created,
  // is returned.
  for (WindowRecord* c : r->children)
    if (c->alive && c->id == id) return c;
  return nullptr;
}

void enable_window(WindowHandle window, bool enable) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  // For our own windows this is only a flag and a repaint, and their host widget still receives Qt
  // events. A wrapped Qt widget is disabled by Qt as well.
  r->enabled = enable;
  if (r->foreign_widget) r->foreign_widget->setEnabled(enable);
  invalidate(r);
}

bool is_window_enabled(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r && r->enabled;
}

// A null or dead handle takes the focus away from every window. Giving it to the window that
// already has it sends no message.
void set_focus(WindowHandle window) {
  WindowRecord* r = record_of(window);
  WindowRecord* old = focus;
  // Changed before the messages go out, so focus_window() already names the new window during
  // msg_kill_focus.
  focus = r;
  if (old && old != r && old->alive) send_message(old, msg_kill_focus);
  if (r && old != r) send_message(r, msg_set_focus);
  if (r && r->widget && !in_test_mode()) {
    QWidget* top = r->widget->window();
    // Qt's focus goes to the top-level widget, and keyPressEvent passes the keys on to `focus`.
    if (top) top->setFocus();
  }
}

WindowHandle focus_window() { return record_of(focus); }

void bring_to_front(WindowHandle window) {
  WindowRecord* r = record_of(window);
  while (r && r->parent) r = r->parent;
  if (!r) return;
  // Always a top-level window, since the loop above climbs through the parents first.
  front = r;
  if (r->widget && !in_test_mode()) {
    r->widget->raise();
    r->widget->activateWindow();
  }
}

WindowHandle front_window() { return record_of(front); }

void set_window_data(WindowHandle window, std::intptr_t value) {
  if (WindowRecord* r = record_of(window)) r->data = value;
}

std::intptr_t window_data(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r ? r->data : 0;
}

// Only records the area: painting happens when the queue has run dry, or at once through
// update_window.
void invalidate(WindowHandle window, const Rect* area) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  Rect all{0, 0, r->geometry.width(), r->geometry.height()};
  // A null area means the whole client area. A given one is clipped to it, and one that lies fully
  // outside changes nothing.
  Rect add = area ? intersect(*area, all) : all;
  if (add.empty()) return;
  // There is a single invalid rectangle per window, so separate areas are merged into one.
  r->invalid = unite(r->invalid, add);
  schedule_pump();
}

void validate(WindowHandle window, const Rect* area) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  if (!area) {
    r->invalid = Rect{};
    return;
  }
  // A rectangle covering the invalid area in full, or a full band of it, removes it.
  const Rect& v = *area;
  Rect& inv = r->invalid;
  // What remains must again be a rectangle. With rows 0 to 50 invalid, validating the full width
  // of rows 0 to 20 moves the top to 20, but validating rows 10 to 20 changes nothing.
  if (v.left <= inv.left && v.right >= inv.right) {
    if (v.top <= inv.top && v.bottom >= inv.bottom) inv = Rect{};
    else if (v.top <= inv.top && v.bottom > inv.top) inv.top = v.bottom;
    else if (v.bottom >= inv.bottom && v.top < inv.bottom) inv.bottom = v.top;
  } else if (v.top <= inv.top && v.bottom >= inv.bottom) {
    // The same rule for columns: a full-height strip at the left or right edge is cut off, one in
    // the middle is ignored.
    if (v.left <= inv.left && v.right > inv.left) inv.left = v.right;
    else if (v.right >= inv.right && v.left < inv.right) inv.right = v.left;
  }
  if (inv.empty()) inv = Rect{};
}

// Paints at once, ahead of any queued messages, and does nothing when no area is invalid.
void update_window(WindowHandle window) {
  WindowRecord* r = record_of(window);
  if (!r || r->invalid.empty()) return;
  send_message(r, msg_paint);
  // Looked up again because the procedure may have destroyed the window while painting.
  if (WindowRecord* still = record_of(window)) {
    if (!still->invalid.empty()) {
      // A procedure that does not paint validates nothing; do not paint again and again.
      still->invalid = Rect{};
    }
  }
}

// ---- capture -----------------------------------------------------------------
void capture_mouse(WindowHandle window) {
  capture = record_of(window);
  // Qt's grab brings events from outside the widget. For events that land on our other widgets,
  // mouse_target does the redirection.
  if (capture && capture->widget && !in_test_mode()) capture->widget->grabMouse();
}

void release_capture() {
  // The widget is touched only while its window lives, but the capture itself is forgotten in any
  // case.
  if (capture && capture->alive && capture->widget && !in_test_mode()) capture->widget->releaseMouse();
  capture = nullptr;
}

WindowHandle captured_window() { return record_of(capture); }

void track_mouse_leave(WindowHandle window) {
  if (WindowRecord* r = record_of(window)) r->track_leave = true;
}

Point cursor_position() {
  QPoint p = QCursor::pos();
  return Point{p.x(), p.y()};
}

// ---- timers ------------------------------------------------------------------
unsigned set_timer(WindowHandle window, unsigned id, unsigned interval_ms) {
  WindowRecord* r = record_of(window);
  if (!r) return 0;
  // An interval of 0 becomes 1; otherwise advance_clock would find the same timer due forever.
  if (interval_ms == 0) interval_ms = 1;
  // A timer with the same window and id is replaced, so its interval starts over from now.
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    if (it->window == r && it->id == id) {
      drop_timer(it);
      break;
    }
  }
  TimerEntry t;
  t.window = r;
  t.id = id;
  t.interval = interval_ms;
  t.order = ++timer_order;
  t.due = tick_count() + interval_ms;
  if (!in_test_mode() && QApplication::instance()) {
    t.qt = new QTimer(QCoreApplication::instance());
    t.qt->setInterval(static_cast<int>(interval_ms));
    QObject::connect(t.qt, &QTimer::timeout, [r, id] {
      // The record outlives the window, so r can be tested here even if the window is gone. A tick
      // still in the queue stands in for this one.
      if (!record_of(r) || timer_pending(r, id)) return;
      queue.push_back(Queued(Message{r, msg_timer, id, 0}));
      schedule_pump();
    });
    t.qt->start();
  }
  timers.push_back(t);
  // Nonzero means success even when the id is 0. The timer itself keeps id 0, and kill_timer must
  // be given that.
  return id ? id : 1;
}

bool kill_timer(WindowHandle window, unsigned id) {
  WindowRecord* r = record_of(window);
  if (!r) return false;
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    if (it->window == r && it->id == id) {
      drop_timer(it);
      // A tick that is already queued is removed too, so the handler gets no msg_timer from the
      // queue for a timer it has stopped.
      queue.erase(std::remove_if(queue.begin(), queue.end(),
                                 [r, id](const Queued& m) {
                                   return m.window == r && m.message == msg_timer && m.wparam == id;
                                 }),
                  queue.end());
      return true;
    }
  }
  return false;
}

bool timer_running(WindowHandle window, unsigned id) {
  WindowRecord* r = record_of(window);
  if (!r) return false;
  for (const TimerEntry& t : timers)
    if (t.window == r && t.id == id) return true;
  return false;
}

std::uint64_t tick_count() { return in_test_mode() ? manual_now : real_ms(); }

namespace test {

// With timers of 30 and 50 ms set at time 0, advancing by 100 delivers ticks at 30, 50, 60, 90 and
// 100. Handlers see tick_count() at the moment their timer was due, not at the end of the step.
void advance_clock(std::uint64_t milliseconds) {
  const std::uint64_t target = manual_now + milliseconds;
  // Messages already waiting are handled at the old time, before any timer fires.
  deliver_pending_messages();
  for (;;) {
    auto next = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
      // A timer due exactly at the target still fires.
      if (it->due > target) continue;
      if (next == timers.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
        next = it;
    }
    if (next == timers.end()) break;
    // Never moves back, even when a nested advance_clock in a handler has gone past this due time.
    manual_now = std::max(manual_now, next->due);
    // Counts from the due time and not from now, so ticks do not drift. This, and the copies of
    // window and id below, must precede delivery: a handler may set or kill timers, which
    // invalidates `next`.
    next->due += next->interval;
    WindowRecord* r = next->window;
    const unsigned id = next->id;
    if (!timer_pending(r, id)) queue.push_back(Queued(Message{r, msg_timer, id, 0}));
    deliver_pending_messages();
  }
  // A tick's handler may have moved the clock further (a dialog's hook).
  manual_now = std::max(manual_now, target);
}

std::uint64_t clock_now() { return manual_now; }

void queue_input(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  queue_input_message(window, message, wparam, lparam);
}

}  // namespace test

}  // namespace platform
