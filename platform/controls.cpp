// Built-in controls drawn by the layer itself (push button, toolbar), modal
// dialogs made of Qt controls, message boxes, the colour and print dialogs
// and the beep. In test mode the dialogs are built the same way but answered
// by hooks, so their controls and procedures run as they would for a person.
#include "platform/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "platform/application.h"
#include "platform/test_mode.h"
#include "platform/window_internal.h"

namespace platform {

// Test hooks, asked in place of a person: run_dialog, message_box and choose_colour consult them
// in test mode. An empty hook is allowed and gives a fixed answer: cancel for a dialog, yes or OK
// for a message box, false for the colour dialog.
test::DialogHook dialog_hook;
test::MessageBoxHook message_box_hook;
test::ColourHook colour_hook;
// In test mode choose_printer writes a PDF to this path; while it is empty, choose_printer returns
// no job.
std::filesystem::path print_output;
// Set by the first create_toolbar unless something has set it already. It takes the toolbar as an
// argument, so one function serves every toolbar.
std::function<std::string(WindowHandle, int x, int y)> toolbar_tooltip_at;

namespace {

constexpr Colour face_colour = rgb(212, 208, 200);
constexpr Colour light_edge = rgb(255, 255, 255);
constexpr Colour dark_edge = rgb(128, 128, 128);
constexpr Colour grey_text = rgb(128, 128, 128);

// The Qt top-level window that a dialog or box of `owner` belongs to.
QWidget* owner_window(WindowHandle owner) {
  // Without a record or a Qt widget the result is null, and the dialog or box is then built
  // without a parent.
  WindowRecord* r = record_of(owner);
  return r && r->widget ? r->widget->window() : nullptr;
}

// Draws a one-pixel bevel just inside r. The bottom and right strips come last, so they own the
// top-right and bottom-left corner pixels; swapping the order changes those corners.
void draw_edge(Canvas& c, const Rect& r, bool sunken) {
  const Colour top_left = sunken ? dark_edge : light_edge;
  const Colour bottom_right = sunken ? light_edge : dark_edge;
  c.fill_rect(Rect{r.left, r.top, r.right, r.top + 1}, top_left);
  c.fill_rect(Rect{r.left, r.top, r.left + 1, r.bottom}, top_left);
  c.fill_rect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
  c.fill_rect(Rect{r.right - 1, r.top, r.right, r.bottom}, bottom_right);
}

// ---- push button ---------------------------------------------------------------
struct ButtonState {
  Font font;
  // The left button went down here and has not come up yet. It stays true while the pointer is
  // dragged off the button.
  bool pressed = false;
  // Whether the pointer is over the button during a press. The button looks pushed only when both
  // flags are set.
  bool inside = false;
};

// The control pointer carries no type of its own, so the window kind is what makes this cast
// valid. The result is null for other kinds and until create_push_button has attached the state.
ButtonState* button_state(WindowHandle w) {
  WindowRecord* r = record_of(w);
  return r && r->kind == WindowKind::button ? static_cast<ButtonState*>(r->control.get()) : nullptr;
}

// Reports a click to the parent as a command with the button's id in the low word. The message is
// posted, not sent, so the parent's handler does not run inside the button's own procedure. A
// disabled button reports nothing, whether the click came from mouse, keyboard or click_button.
void notify_click(WindowHandle button) {
  WindowRecord* r = record_of(button);
  if (!r || !r->enabled) return;
  post_message(r->parent, msg_command, make_wparam(r->id, button_clicked), reinterpret_cast<std::intptr_t>(button));
}

// Paints from outside in: face, black one-pixel frame, bevel, then caption. A button held down
// gets a sunken bevel and its caption moved by one pixel.
void paint_button(WindowHandle w) {
  PaintSession s = begin_paint(w);
  ButtonState* st = button_state(w);
  WindowRecord* r = record_of(w);
  if (!st || !r) {
    // begin_paint has already run, so the early return still needs its end_paint to validate the
    // window.
    end_paint(w, s);
    return;
  }
  Canvas& c = s.canvas;
  Rect all = client_rect(w);
  const bool down = st->pressed && st->inside;
  c.fill_rect(all, face_colour);
  c.fill_rect(Rect{all.left, all.top, all.right, all.top + 1}, rgb(0, 0, 0));
  c.fill_rect(Rect{all.left, all.bottom - 1, all.right, all.bottom}, rgb(0, 0, 0));
  c.fill_rect(Rect{all.left, all.top, all.left + 1, all.bottom}, rgb(0, 0, 0));
  c.fill_rect(Rect{all.right - 1, all.top, all.right, all.bottom}, rgb(0, 0, 0));
  // Inset by one pixel on each side so the bevel does not overwrite the black frame.
  draw_edge(c, Rect{all.left + 1, all.top + 1, all.right - 1, all.bottom - 1}, down);
  if (st->font.valid()) c.select_font(st->font);
  c.set_background_mode(BackgroundMode::transparent);
  c.set_text_colour(r->enabled ? rgb(0, 0, 0) : grey_text);
  Rect text_area = all;
  // Only the left and top edges move. As the text is centred in this rectangle, the shift at the
  // caption's centre is about half a pixel before rounding.
  if (down) {
    text_area.left += 1;
    text_area.top += 1;
  }
  // The letter after the caption's first '&' is underlined.
  c.draw_text(r->text, text_area, text_center | text_vcenter | text_single_line);
  end_paint(w, s);
}

// A click is a press followed by a release inside the button. The mouse is captured in between, so
// moves and the release arrive even when the pointer has left, and dragging off before releasing
// cancels the click.
long button_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  ButtonState* st = button_state(w);
  // Messages that arrive before the state is attached are answered with 0.
  if (!st) return 0;
  switch (message) {
    case msg_paint:
      paint_button(w);
      return 0;
    case msg_left_down:
    // The second press of a quick pair arrives as a double click. Treating it as a plain press
    // lets rapid clicking give one command per release.
    case msg_left_double_click:
      if (!is_window_enabled(w)) return 0;
      st->pressed = true;
      st->inside = true;
      capture_mouse(w);
      invalidate(w);
      return 0;
    case msg_mouse_move:
      if (st->pressed) {
        const bool inside = client_rect(w).contains(x_of(lparam), y_of(lparam));
        // Repaint only when the pointer crosses the border, not on every move.
        if (inside != st->inside) {
          st->inside = inside;
          invalidate(w);
        }
      }
      return 0;
    case msg_left_up: {
      // A release without a press here, such as a drag that began elsewhere, is no click.
      if (!st->pressed) return 0;
      const bool inside = client_rect(w).contains(x_of(lparam), y_of(lparam));
      st->pressed = false;
      st->inside = false;
      // Capture is given up only if this button still holds it, so another window's capture is
      // left alone.
      if (captured_window() == w) release_capture();
      invalidate(w);
      if (inside) notify_click(w);
      return 0;
    }
    case msg_key_down:
      // Keys act on the way down, without the pushed look. notify_click makes the enabled check.
      if (wparam == key_space || wparam == key_return) notify_click(w);
      return 0;
    default:
      return default_window_proc(w, message, wparam, lparam);
  }
}

// ---- toolbar -----------------------------------------------------------------
struct ToolbarState {
  // The button pictures side by side; button i's picture starts at x = image * button_width.
  Bitmap strip;
  int button_width = 40;
  int button_height = 16;
  std::vector<ToolbarButton> buttons;
  // Index of the button the mouse went down on, or -1. It indexes buttons, as hover does, and is
  // not a command number.
  int pressed = -1;
  // Index of the button under the pointer, or -1. While a button is pressed it still follows the
  // pointer, which is how the pushed look comes and goes.
  int hover = -1;
};

constexpr int separator_width = 8;
constexpr int toolbar_margin = 2;

// Same rule as button_state: the kind is checked before the cast, and null means no toolbar or no
// state yet.
ToolbarState* toolbar_state(WindowHandle w) {
  WindowRecord* r = record_of(w);
  return r && r->kind == WindowKind::toolbar ? static_cast<ToolbarState*>(r->control.get()) : nullptr;
}

// Finds a button's place by adding up the widths of the visible entries before it, so hiding one
// moves the later ones left. With 40 by 16 pictures the first button spans x 2 to 49 and y 3 to
// 25, and the next starts at 49, or at 57 if a separator lies between. A separator, a hidden
// button or an index past the end gives an empty rectangle.
Rect button_rect_at(const ToolbarState& st, std::size_t index) {
  int x = toolbar_margin;
  for (std::size_t i = 0; i < st.buttons.size(); ++i) {
    const ToolbarButton& b = st.buttons[i];
    if (b.hidden) continue;
    // A negative image marks a separator. A button is its picture plus 7 pixels: 3 to the left of
    // the picture and 4 to the right, which leaves room for the bevel and the one-pixel shift when
    // pushed.
    const int w = b.image < 0 ? separator_width : st.button_width + 7;
    if (i == index) return b.image < 0 ? Rect{} : rect_of_size(x, toolbar_margin + 1, w, st.button_height + 6);
    x += w;
  }
  return {};
}

// Hit test against the same rectangles that painting uses. Disabled buttons are found too, so they
// can show a tooltip; callers that act on a press check enabled themselves. Gaps and separators
// give -1.
int button_index_at(const ToolbarState& st, int x, int y) {
  for (std::size_t i = 0; i < st.buttons.size(); ++i)
    if (st.buttons[i].image >= 0 && !st.buttons[i].hidden && button_rect_at(st, i).contains(x, y))
      return static_cast<int>(i);
  return -1;
}

// Finds the first button with this command. Separators are passed over, so their command value
// never matches; hidden buttons do match, which is what lets toolbar_hide show one again.
int index_of_command(const ToolbarState& st, int command) {
  for (std::size_t i = 0; i < st.buttons.size(); ++i)
    if (st.buttons[i].image >= 0 && st.buttons[i].command == command) return static_cast<int>(i);
  return -1;
}

// Draws flat buttons: a raised bevel appears only under the pointer, and a sunken one while the
// pressed button is also under the pointer. Disabled buttons get no bevel.
void paint_toolbar(WindowHandle w) {
  PaintSession s = begin_paint(w);
  ToolbarState* st = toolbar_state(w);
  if (!st) {
    end_paint(w, s);
    return;
  }
  Canvas& c = s.canvas;
  Rect all = client_rect(w);
  c.fill_rect(all, face_colour);
  c.fill_rect(Rect{all.left, all.top, all.right, all.top + 1}, light_edge);
  for (std::size_t i = 0; i < st->buttons.size(); ++i) {
    const ToolbarButton& b = st->buttons[i];
    if (b.image < 0 || b.hidden) continue;
    Rect r = button_rect_at(*st, i);
    const bool down = static_cast<int>(i) == st->pressed && static_cast<int>(i) == st->hover;
    if (b.enabled && (down || static_cast<int>(i) == st->hover)) draw_edge(c, r, down);
    // The picture moves one pixel right and down with the sunken bevel.
    const int px = r.left + 3 + (down ? 1 : 0);
    const int py = r.top + 3 + (down ? 1 : 0);
    if (b.enabled) {
      c.copy_bitmap(px, py, st->button_width, st->button_height, st->strip, b.image * st->button_width, 0);
    } else {
      // Greyed: the picture's dark pixels in grey, the rest in the face colour.
      for (int y = 0; y < st->button_height && y < st->strip.height(); ++y)
        for (int x = 0; x < st->button_width; ++x) {
          Colour p = st->strip.pixel(b.image * st->button_width + x, y);
          // The weights add up to 100, so the brightness stays within 0 to 255. Pure red gives 255
          // * 30 / 100 = 76 and turns grey; yellow gives 255 * 89 / 100 = 226 and vanishes into
          // the face colour.
          const int lum = (red_of(p) * 30 + green_of(p) * 59 + blue_of(p) * 11) / 100;
          c.set_pixel(px + x, py + y, lum < 128 ? grey_text : face_colour);
        }
    }
  }
  end_paint(w, s);
}

// Tracks the hovered and pressed buttons and turns a press and release on the same button into
// toolbar_click. As with the push button, the mouse stays captured between the two.
long toolbar_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  ToolbarState* st = toolbar_state(w);
  if (!st) return 0;
  switch (message) {
    case msg_paint:
      paint_toolbar(w);
      return 0;
    case msg_mouse_move: {
      const int at = button_index_at(*st, x_of(lparam), y_of(lparam));
      // Repaints only when another button, or none, comes under the pointer. Asking for a leave
      // message here lets the highlight be cleared when the pointer goes out of the toolbar.
      if (at != st->hover) {
        st->hover = at;
        invalidate(w);
        track_mouse_leave(w);
      }
      return 0;
    }
    case msg_mouse_leave:
      st->hover = -1;
      invalidate(w);
      return 0;
    case msg_left_down:
    case msg_left_double_click: {
      const int at = button_index_at(*st, x_of(lparam), y_of(lparam));
      // Pressing a disabled button or a gap captures nothing, so the matching release finds
      // pressed at -1 and does nothing.
      if (at >= 0 && st->buttons[static_cast<std::size_t>(at)].enabled) {
        st->pressed = at;
        st->hover = at;
        capture_mouse(w);
        invalidate(w);
      }
      return 0;
    }
    case msg_left_up: {
      const int at = button_index_at(*st, x_of(lparam), y_of(lparam));
      // Kept in a local because the field is reset before the comparison below. Releasing over a
      // different button gives no command.
      const int pressed = st->pressed;
      st->pressed = -1;
      if (captured_window() == w) release_capture();
      invalidate(w);
      // toolbar_click checks enabled and hidden again, so a button disabled between press and
      // release stays silent.
      if (pressed >= 0 && pressed == at) toolbar_click(w, st->buttons[static_cast<std::size_t>(at)].command);
      return 0;
    }
    default:
      return default_window_proc(w, message, wparam, lparam);
  }
}

// ---- dialogs -----------------------------------------------------------------
struct DialogState {
  DialogProc procedure = nullptr;
  // A copy of the caller's description. check_radio_in_group reads the group borders from it and
  // text_charset the font, long after the dialog was built.
  DialogSpec spec;
  QDialog* dialog = nullptr;
  bool modeless = false;  // shown beside its owner; closing destroys it
  // Set once, by the first end_dialog or by the test answer; later attempts to end the dialog are
  // ignored. run_dialog also reads it to see whether the set-up message already ended the dialog.
  bool ended = false;
  // Stays at cancel unless something ends the dialog with another answer.
  int result = answer_cancel;
};

// The Qt dialog of a modal dialog: shows the picture its procedure paints
// (under the controls) and passes clicks and keys on as messages.
class DialogWidget : public QDialog {
 public:
  explicit DialogWidget(QWidget* parent) : QDialog(parent) {}
  // Cleared before the widget is handed to deleteLater. Each event handler checks it, since Qt may
  // still deliver events in between.
  WindowRecord* record = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    // Without a live record or a picture, Qt paints its ordinary dialog background.
    if (!record || !record->alive || record->picture.isNull()) return QDialog::paintEvent(e);
    QPainter p(this);
    // Picture and widget share the same coordinates, so only the exposed part is copied, unscaled.
    p.drawImage(e->rect(), record->picture, e->rect());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!record || !record->alive) return;
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::LeftButton) queue_input_message(record, msg_left_down, key_flag_left, make_lparam(at.x(), at.y()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!record || !record->alive) return;
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::LeftButton) queue_input_message(record, msg_left_up, 0, make_lparam(at.x(), at.y()));
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Escape and Return are left to QDialog, which turns them into reject() and a click on the
    // default button. Queuing them as key messages too would make one key press act twice.
    if (record && record->alive && e->key() != Qt::Key_Escape && e->key() != Qt::Key_Return &&
        e->key() != Qt::Key_Enter)
      if (unsigned vk = vk_of_qt(e->key())) queue_input_message(record, msg_key_down, vk, make_lparam(1, 0));
    QDialog::keyPressEvent(e);
  }
  // Escape and the frame's close button ask the procedure, as the Cancel button would.
  void reject() override {
    if (record && record->alive) {
      // The base reject() is not called, so the dialog stays open until its procedure, or the
      // default handling in dialog_window_proc, calls end_dialog.
      post_message(record, msg_command, make_wparam(answer_cancel, button_clicked), 0);
    }
  }
  void closeEvent(QCloseEvent* e) override {
    // Refusing the event keeps Qt from hiding the dialog by itself. If the procedure leaves
    // msg_close unhandled, dialog_window_proc ends the dialog with cancel.
    e->ignore();
    if (record && record->alive) post_message(record, msg_close);
  }
};

DialogState* dialog_state(WindowHandle w) {
  WindowRecord* r = record_of(w);
  return r && r->kind == WindowKind::dialog ? static_cast<DialogState*>(r->control.get()) : nullptr;
}

// The character set of a dialog's control texts: Shift-JIS in a dialog of a
// Shift-JIS font, else Windows-1252 as everywhere in controls.
int text_charset(WindowHandle dialog) {
  const DialogState* st = dialog_state(dialog);
  return st && st->spec.font.valid() && st->spec.font.spec().charset == charset_shiftjis ? charset_shiftjis
                                                                                          : charset_ansi;
}

// The Qt widget behind a dialog item, or null for an unknown id. Callers dynamic_cast the result,
// which also accepts null, so a wrong id or control type falls through without effect.
QWidget* item_widget(WindowHandle dialog, unsigned id) {
  WindowRecord* item = record_of(child_by_id(dialog, id));
  return item ? item->foreign_widget : nullptr;
}

// Gives the dialog's own procedure the first look at every message and adds default handling for
// what it leaves at 0: a click on OK or Cancel ends the dialog with that answer, and msg_close
// ends it with cancel. A procedure keeps the dialog open, say after bad input, by returning
// nonzero.
long dialog_window_proc(WindowHandle w, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  DialogState* st = dialog_state(w);
  if (!st || !st->procedure) return 0;
  const long handled = st->procedure(w, message, wparam, lparam);
  // A modeless dialog has no run_dialog to tidy up after it, so its Qt widget is released when the
  // window is destroyed.
  if (message == msg_destroy && st->modeless && st->dialog) {
    auto* widget = static_cast<DialogWidget*>(st->dialog);
    st->dialog = nullptr;
    widget->record = nullptr;
    widget->hide();
    // Deleted later, not at once, because the destruction may have been started from one of this
    // widget's own signals or events.
    widget->deleteLater();
    return handled;
  }
  if (!handled && message == msg_command && high_word(wparam) == button_clicked) {
    const unsigned id = low_word(wparam);
    // end_dialog looks the state up again and ignores a dialog that has already ended, so a
    // procedure that called it and still returned 0 does no harm to the first answer.
    if (id == answer_ok || id == answer_cancel) end_dialog(w, static_cast<int>(id));
  }
  if (!handled && message == msg_close) end_dialog(w, answer_cancel);
  return handled;
}

// Radio buttons of one group: from a group start to the next one.
void check_radio_in_group(WindowHandle dialog, unsigned id) {
  DialogState* st = dialog_state(dialog);
  if (!st) return;
  const auto& controls = st->spec.controls;
  auto at = std::find_if(controls.begin(), controls.end(), [id](const ControlSpec& c) { return c.id == id; });
  if (at == controls.end()) return;
  auto first = at;
  while (first != controls.begin() && !(first->kind == ControlKind::radio_button && first->group_start)) --first;
  for (auto it = first; it != controls.end(); ++it) {
    // The group's own first button is a group start too, so it must not end the loop.
    if (it != first && it->kind == ControlKind::radio_button && it->group_start) break;
    if (it->kind != ControlKind::radio_button) continue;
    // setChecked does not emit clicked, so changing the neighbours sends no commands for them.
    if (auto* radio = dynamic_cast<QRadioButton*>(item_widget(dialog, it->id))) radio->setChecked(it->id == id);
  }
}

// Tells the dialog's procedure about a control by a sent message, so the procedure has finished
// when the Qt signal handler returns. The record is checked first because a signal can come from a
// control whose dialog is already gone.
void send_item_command(WindowHandle dialog, unsigned id, unsigned code) {
  if (!record_of(dialog)) return;
  send_message(dialog, msg_command, make_wparam(id, code), reinterpret_cast<std::intptr_t>(child_by_id(dialog, id)));
}

// Builds the Qt widget for one control and connects its signal to a command message. The handlers
// capture the dialog handle and the id by value, not the ControlSpec, which need not outlive this
// call. Which signal is used decides whether changes made by code are reported as well.
QWidget* make_control(WindowHandle dialog, QWidget* parent, const ControlSpec& c, const QFont* font) {
  QWidget* w = nullptr;
  const QString text = qstring_of(c.text, text_charset(dialog));
  const unsigned id = c.id;
  switch (c.kind) {
    case ControlKind::check_box: {
      auto* b = new QCheckBox(text, parent);
      QObject::connect(b, &QAbstractButton::clicked, [dialog, id] { send_item_command(dialog, id, button_clicked); });
      w = b;
      break;
    }
    case ControlKind::radio_button: {
      auto* b = new QRadioButton(text, parent);
      // All controls share one parent, so Qt's own exclusivity would join every radio button of
      // the dialog into a single group. The groups are kept by check_radio_in_group instead.
      b->setAutoExclusive(false);
      QObject::connect(b, &QAbstractButton::clicked, [dialog, id] {
        // Without exclusivity a click on a checked radio button unchecks it; this call checks it
        // again. It runs before the command so the procedure already sees the new state.
        check_radio_in_group(dialog, id);
        send_item_command(dialog, id, button_clicked);
      });
      w = b;
      break;
    }
    case ControlKind::push_button: {
      auto* b = new QPushButton(text, parent);
      // Both flags are set because a push button in a QDialog is auto-default unless told
      // otherwise and could then take over the Return key.
      b->setDefault(c.is_default);
      b->setAutoDefault(c.is_default);
      QObject::connect(b, &QAbstractButton::clicked, [dialog, id] { send_item_command(dialog, id, button_clicked); });
      w = b;
      break;
    }
    case ControlKind::static_text:
      w = new QLabel(text, parent);
      break;
    case ControlKind::edit_box: {
      auto* e = new QLineEdit(text, parent);
      if (c.text_limit > 0) e->setMaxLength(c.text_limit);
      if (c.hidden_text) e->setEchoMode(QLineEdit::Password);
      // textEdited comes from typing only, so set_item_text does not send a change command back to
      // the procedure.
      QObject::connect(e, &QLineEdit::textEdited, [dialog, id] { send_item_command(dialog, id, dialog_changed); });
      w = e;
      break;
    }
    case ControlKind::trackbar: {
      auto* s = new QSlider(Qt::Horizontal, parent);
      s->setTickPosition(QSlider::TicksBelow);
      // valueChanged also fires when code moves the slider, so the trackbar functions block
      // signals while they set it.
      QObject::connect(s, &QSlider::valueChanged, [dialog, id] { send_item_command(dialog, id, dialog_changed); });
      w = s;
      break;
    }
    case ControlKind::drop_down_list: {
      auto* box = new QComboBox(parent);
      // activated comes only from a person's choice, and also when the entry already shown is
      // picked again.
      QObject::connect(box, &QComboBox::activated, [dialog, id] { send_item_command(dialog, id, dialog_changed); });
      w = box;
      break;
    }
    case ControlKind::group_box:
      w = new QGroupBox(text, parent);
      break;
    case ControlKind::list_box: {
      auto* list = new QListWidget(parent);
      // Also fires when code changes the row; list_clear, list_add and list_select block it for
      // that reason.
      QObject::connect(list, &QListWidget::currentRowChanged,
                       [dialog, id] { send_item_command(dialog, id, dialog_changed); });
      QObject::connect(list, &QListWidget::itemActivated, [dialog, id] { send_item_command(dialog, id, list_activated); });
      w = list;
      break;
    }
  }
  if (font) w->setFont(*font);
  w->setGeometry(c.rect.left, c.rect.top, c.rect.width(), c.rect.height());
  w->setEnabled(c.enabled);
  w->setVisible(c.visible);
  // Group boxes go behind their siblings. A box created after the controls it surrounds would
  // otherwise lie on top of them and take their clicks.
  if (c.kind == ControlKind::group_box) w->lower();
  return w;
}

// A control made in `host` and kept as the item `c.id` of `owner`.
WindowHandle add_control(WindowHandle owner, QWidget* host, const ControlSpec& c, const QFont* font) {
  WindowHandle item = adopt_widget(owner, c.id, make_control(owner, host, c, font));
  // The record mirrors the description, with the text kept as bytes in the dialog's character set
  // rather than as Qt text.
  item->text = c.text;
  item->visible = c.visible;
  item->enabled = c.enabled;
  item->geometry = c.rect;
  return item;
}

}  // namespace

// ---- push button ---------------------------------------------------------------
WindowHandle create_push_button(WindowHandle parent, unsigned id, const std::string& caption, int x, int y, int width,
                                int height, bool visible) {
  if (!record_of(parent)) return nullptr;
  WindowHandle w = create_builtin_window(WindowKind::button, button_class, button_proc, parent, id,
                                         rect_of_size(x, y, width, height), visible);
  WindowRecord* r = w;
  r->text = caption;
  r->control = std::make_shared<ButtonState>();
  // The state and caption are attached only after the window exists, so a repaint is requested now
  // that paint_button can draw them.
  invalidate(w);
  return w;
}

// Replaces a window's procedure and returns the old one, which the caller keeps and runs through
// call_window_proc for messages it does not handle itself. A null procedure is refused and changes
// nothing.
WindowProc set_window_proc(WindowHandle window, WindowProc procedure) {
  WindowRecord* r = record_of(window);
  if (!r || !procedure) return nullptr;
  WindowProc old = r->procedure;
  r->procedure = procedure;
  return old;
}

long call_window_proc(WindowProc procedure, WindowHandle window, unsigned message, std::uintptr_t wparam,
                      std::intptr_t lparam) {
  if (!procedure || !record_of(window)) return 0;
  return procedure(window, message, wparam, lparam);
}

// Built-in buttons keep the font and select it when painting; passing an invalid one returns them
// to the canvas's default. For Qt controls the font is converted and applied at once, and an
// invalid one is ignored.
void set_control_font(WindowHandle control, const Font& font) {
  if (ButtonState* st = button_state(control)) {
    st->font = font;
    invalidate(control);
    return;
  }
  WindowRecord* r = record_of(control);
  if (r && r->foreign_widget && font.valid()) r->foreign_widget->setFont(qfont_of(font));
}

Font control_font(WindowHandle control) {
  // Only built-in buttons remember a Font; any other control gives an invalid one.
  if (ButtonState* st = button_state(control)) return st->font;
  return {};
}

// Clicks by code. A built-in button posts its command and a Qt button runs its clicked handler
// directly; delivering the pending messages afterwards means the posted command has been handled
// on return too.
void click_button(WindowHandle button) {
  if (button_state(button)) notify_click(button);
  else if (WindowRecord* r = record_of(button))
    if (auto* b = dynamic_cast<QAbstractButton*>(r->foreign_widget)) b->click();
  deliver_pending_messages();
}

// ---- toolbar -----------------------------------------------------------------
WindowHandle create_toolbar(WindowHandle parent, unsigned id, const Bitmap& strip, int button_width, int button_height,
                            const std::vector<ToolbarButton>& buttons) {
  if (!record_of(parent)) return nullptr;
  const Rect pc = client_rect(parent);
  // Three pixels above the button, the button's picture height plus 6, and three below: 16-pixel
  // pictures give a 28-pixel bar.
  const int height = button_height + 12;
  WindowHandle w = create_builtin_window(WindowKind::toolbar, "ToolbarWindow", toolbar_proc, parent, id,
                                         Rect{0, pc.bottom - height, pc.right, pc.bottom}, true);
  auto st = std::make_shared<ToolbarState>();
  st->strip = strip;
  st->button_width = button_width;
  st->button_height = button_height;
  st->buttons = buttons;
  w->control = st;
  // Tooltip text is worked out on demand from the pointer position: hit test first, then a
  // question to the parent through toolbar_tooltip.
  if (!toolbar_tooltip_at) {
    toolbar_tooltip_at = [](WindowHandle tb, int x, int y) -> std::string {
      ToolbarState* s = toolbar_state(tb);
      if (!s) return {};
      const int at = button_index_at(*s, x, y);
      return at < 0 ? std::string() : toolbar_tooltip(tb, s->buttons[static_cast<std::size_t>(at)].command);
    };
  }
  invalidate(w);
  return w;
}

void toolbar_enable(WindowHandle toolbar, int command, bool enabled) {
  ToolbarState* st = toolbar_state(toolbar);
  if (!st) return;
  const int at = index_of_command(*st, command);
  // An unknown command or an unchanged state returns early, so callers may repeat the call without
  // causing repaints.
  if (at < 0 || st->buttons[static_cast<std::size_t>(at)].enabled == enabled) return;
  st->buttons[static_cast<std::size_t>(at)].enabled = enabled;
  invalidate(toolbar);
}

void toolbar_hide(WindowHandle toolbar, int command, bool hidden) {
  ToolbarState* st = toolbar_state(toolbar);
  if (!st) return;
  const int at = index_of_command(*st, command);
  // Hiding also moves the later buttons, so the whole bar is repainted, but only on a real change.
  if (at < 0 || st->buttons[static_cast<std::size_t>(at)].hidden == hidden) return;
  st->buttons[static_cast<std::size_t>(at)].hidden = hidden;
  invalidate(toolbar);
}

bool toolbar_is_enabled(WindowHandle toolbar, int command) {
  ToolbarState* st = toolbar_state(toolbar);
  const int at = st ? index_of_command(*st, command) : -1;
  // An unknown command or a window that is not a toolbar counts as not enabled, and below as not
  // hidden.
  return at >= 0 && st->buttons[static_cast<std::size_t>(at)].enabled;
}

bool toolbar_is_hidden(WindowHandle toolbar, int command) {
  ToolbarState* st = toolbar_state(toolbar);
  const int at = st ? index_of_command(*st, command) : -1;
  return at >= 0 && st->buttons[static_cast<std::size_t>(at)].hidden;
}

Rect toolbar_button_rect(WindowHandle toolbar, int command) {
  ToolbarState* st = toolbar_state(toolbar);
  const int at = st ? index_of_command(*st, command) : -1;
  if (at < 0 || st->buttons[static_cast<std::size_t>(at)].hidden) return {};
  return button_rect_at(*st, static_cast<std::size_t>(at));
}

// Posts the button's command to the parent, with the toolbar as lparam and 0 in the high word.
// Mouse clicks and clicks by code both come through here, so the enabled and hidden checks hold
// for both.
void toolbar_click(WindowHandle toolbar, int command) {
  ToolbarState* st = toolbar_state(toolbar);
  const int at = st ? index_of_command(*st, command) : -1;
  if (at < 0) return;
  const ToolbarButton& b = st->buttons[static_cast<std::size_t>(at)];
  if (!b.enabled || b.hidden) return;
  WindowRecord* r = record_of(toolbar);
  post_message(r->parent, msg_command, make_wparam(static_cast<unsigned>(command), 0),
               reinterpret_cast<std::intptr_t>(toolbar));
}

// Asks the parent for the text: the request names the command and the parent writes into its
// buffer. It must be sent, not posted, because the request lives on this stack frame and is read
// as soon as the call returns.
std::string toolbar_tooltip(WindowHandle toolbar, int command) {
  WindowRecord* r = record_of(toolbar);
  if (!r || !r->parent) return {};
  TooltipRequest request;
  request.header.from = toolbar;
  request.header.id = static_cast<unsigned>(command);
  request.header.code = notify_tooltip_text;
  send_message(r->parent, msg_notify, r->id, reinterpret_cast<std::intptr_t>(&request));
  // Ends the text inside the buffer even if the parent filled it completely.
  request.text[sizeof request.text - 1] = '\0';
  return request.text;
}

// ---- dialogs -----------------------------------------------------------------
namespace {

// The dialog's window record and its controls, not yet shown.
WindowHandle build_dialog(WindowHandle owner, const DialogSpec& spec, DialogProc procedure,
                          const std::shared_ptr<DialogState>& st) {
  st->procedure = procedure;
  st->spec = spec;
  auto* dialog = new DialogWidget(owner_window(owner));
  dialog->setWindowTitle(qstring_of(spec.caption));
  // Qt is given at least one pixel each way, even for an empty description.
  dialog->setFixedSize(std::max(spec.width, 1), std::max(spec.height, 1));
  st->dialog = dialog;

  // The dialog's window record, with the Qt dialog as its widget.
  WindowHandle handle = adopt_widget(nullptr, 0, dialog);
  WindowRecord* r = handle;
  r->kind = WindowKind::dialog;
  r->procedure = dialog_window_proc;
  r->text = spec.caption;
  r->geometry = Rect{0, 0, spec.width, spec.height};
  r->control = st;
  r->has_background = true;
  // The picture's background takes the Qt theme's window colour, so the area painted by the
  // procedure matches the controls on top of it.
  const QColor face = dialog->palette().color(QPalette::Window);
  r->background = rgb(face.red(), face.green(), face.blue());
  resize_picture(r, spec.width, spec.height);
  if (spec.positioned) {
    // Without a given position the record starts at 0,0 and Qt chooses where the dialog appears.
    dialog->move(spec.position.x, spec.position.y);
    r->geometry = Rect{spec.position.x, spec.position.y, spec.position.x + spec.width, spec.position.y + spec.height};
  }
  // Linked only once the record has its procedure, state and picture, since from here on the
  // widget's events turn into messages.
  dialog->record = r;
  invalidate(r);

  QFont font;
  const bool has_font = spec.font.valid();
  if (has_font) font = qfont_of(spec.font);
  // One QFont serves all controls; with no font given they keep Qt's default.
  for (const ControlSpec& c : spec.controls) add_control(handle, dialog, c, has_font ? &font : nullptr);
  return handle;
}

}  // namespace

// Runs a modal dialog and returns its answer. The order is build, set-up message, wait, read the
// result, destroy. The local shared pointer keeps the state alive throughout, and the controls
// remain readable for the procedure until destroy_window. Without a procedure or a Qt application,
// where no widget can be built, the answer is cancel.
int run_dialog(WindowHandle owner, const DialogSpec& spec, DialogProc procedure, std::intptr_t init_value) {
  if (!procedure || !QApplication::instance()) return answer_cancel;
  auto st = std::make_shared<DialogState>();
  WindowHandle handle = build_dialog(owner, spec, procedure, st);
  QDialog* dialog = st->dialog;

  send_message(handle, msg_init_dialog, 0, init_value);
  // The procedure may end the dialog during set-up. It is not visible then, so end_dialog only
  // records the result and this check keeps the dialog from being shown.
  if (!st->ended) {
    if (in_test_mode()) {
      deliver_pending_messages();  // the first paint, as on showing
      int answer = answer_cancel;
      if (dialog_hook) answer = dialog_hook(handle, spec);
      // If the hook's clicks already ended the dialog, that result stands and the hook's return
      // value is dropped.
      if (!st->ended) {
        st->ended = true;
        st->result = answer;
      }
    } else {
      dialog->exec();
    }
  }
  const int result = st->result;
  // Unlinked before the record is destroyed, so events reaching the widget before its deferred
  // deletion find no record.
  static_cast<DialogWidget*>(dialog)->record = nullptr;
  destroy_window(handle);
  dialog->deleteLater();
  return result;
}

// Shows a dialog beside its owner and returns at once. From then on end_dialog destroys it, and
// dialog_window_proc releases the widget on msg_destroy. In test mode it is built and painted but
// not shown.
WindowHandle create_modeless_dialog(WindowHandle owner, const DialogSpec& spec, DialogProc procedure,
                                    std::intptr_t init_value) {
  if (!procedure || !QApplication::instance()) return nullptr;
  auto st = std::make_shared<DialogState>();
  st->modeless = true;
  WindowHandle handle = build_dialog(owner, spec, procedure, st);
  send_message(handle, msg_init_dialog, 0, init_value);
  if (!is_window(handle)) return nullptr;  // ended during its set-up
  if (!in_test_mode()) st->dialog->show();
  deliver_pending_messages();
  return handle;
}

// The first call fixes the result. A modeless dialog is destroyed here; a modal one only leaves
// its event loop, and run_dialog destroys it afterwards.
void end_dialog(WindowHandle dialog, int result) {
  DialogState* st = dialog_state(dialog);
  if (!st || st->ended) return;
  st->ended = true;
  st->result = result;
  if (st->modeless) {
    destroy_window(dialog);
    return;
  }
  // Before showing, and in test mode, there is no event loop to leave; the ended flag alone tells
  // run_dialog.
  if (st->dialog && st->dialog->isVisible()) st->dialog->done(result);
}

WindowHandle dialog_item(WindowHandle dialog, unsigned id) { return child_by_id(dialog, id); }

void select_item_text(WindowHandle dialog, unsigned id) {
  if (auto* e = dynamic_cast<QLineEdit*>(item_widget(dialog, id))) e->selectAll();
}

int item_text_limit(WindowHandle dialog, unsigned id) {
  auto* e = dynamic_cast<QLineEdit*>(item_widget(dialog, id));
  // 32767 is QLineEdit's own default, so it is reported as 0, meaning no limit was set.
  return e && e->maxLength() != 32767 ? e->maxLength() : 0;
}

bool item_text_hidden(WindowHandle dialog, unsigned id) {
  auto* e = dynamic_cast<QLineEdit*>(item_widget(dialog, id));
  return e && e->echoMode() == QLineEdit::Password;
}

bool item_text_all_selected(WindowHandle dialog, unsigned id) {
  auto* e = dynamic_cast<QLineEdit*>(item_widget(dialog, id));
  // An empty box counts as not selected, although its selected text equals its text.
  return e && !e->text().isEmpty() && e->selectedText() == e->text();
}

void set_item_text(WindowHandle dialog, unsigned id, const std::string& text) {
  QWidget* w = item_widget(dialog, id);
  // The record's copy is updated along with the widget. It keeps the original bytes, while the
  // widget gets text decoded in the dialog's character set.
  if (WindowRecord* r = record_of(child_by_id(dialog, id))) r->text = text;
  const QString q = qstring_of(text, text_charset(dialog));
  if (auto* b = dynamic_cast<QAbstractButton*>(w)) b->setText(q);
  else if (auto* l = dynamic_cast<QLabel*>(w)) l->setText(q);
  else if (auto* e = dynamic_cast<QLineEdit*>(w)) e->setText(q);
  else if (auto* g = dynamic_cast<QGroupBox*>(w)) g->setTitle(q);
}

// Reads what the widget shows now, including what was typed, and encodes it in the dialog's
// character set. The record's text is not used because typing does not update it. Other control
// types give an empty string.
std::string item_text(WindowHandle dialog, unsigned id) {
  QWidget* w = item_widget(dialog, id);
  const int charset = text_charset(dialog);
  if (auto* e = dynamic_cast<QLineEdit*>(w)) return bytes_of(e->text(), charset);
  if (auto* b = dynamic_cast<QAbstractButton*>(w)) return bytes_of(b->text(), charset);
  if (auto* l = dynamic_cast<QLabel*>(w)) return bytes_of(l->text(), charset);
  if (auto* c = dynamic_cast<QComboBox*>(w)) return bytes_of(c->currentText(), charset);
  return {};
}

// Reads leading spaces, an optional sign and digits, and stops at the first other character: "
// -12ab" gives -12 with ok true, while "abc" or a lone "-" gives 0 with ok false. ok may be null.
int item_int(WindowHandle dialog, unsigned id, bool* ok) {
  const std::string t = item_text(dialog, id);
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  long long value = 0;
  bool digits = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    // Clamped after each digit, so long input cannot overflow: the largest step is 2147483647 * 10
    // + 9, well within long long. The result therefore lies between -2147483647 and 2147483647.
    value = std::min<long long>(value * 10 + (t[i++] - '0'), 2147483647LL);
    digits = true;
  }
  if (ok) *ok = digits;
  return static_cast<int>(negative ? -value : value);
}

void set_item_int(WindowHandle dialog, unsigned id, int value) { set_item_text(dialog, id, std::to_string(value)); }

void check_item(WindowHandle dialog, unsigned id, int checked) {
  // Any nonzero value checks the item. setChecked does not emit clicked, so the procedure gets no
  // command for it.
  if (auto* b = dynamic_cast<QAbstractButton*>(item_widget(dialog, id))) b->setChecked(checked != 0);
}

int item_checked(WindowHandle dialog, unsigned id) {
  auto* b = dynamic_cast<QAbstractButton*>(item_widget(dialog, id));
  return b && b->isChecked() ? 1 : 0;
}

// Walks the ids from first to last inclusive, checking id and clearing the rest. An id outside the
// range clears them all. Unlike a click, this goes by the given range and not by group starts.
void check_radio(WindowHandle dialog, unsigned first, unsigned last, unsigned id) {
  for (unsigned i = first; i <= last; ++i) check_item(dialog, i, i == id ? 1 : 0);
}

void show_item(WindowHandle dialog, unsigned id, bool show) {
  show_window(child_by_id(dialog, id), show ? Show::normal : Show::hidden);
}

void enable_item(WindowHandle dialog, unsigned id, bool enable) { enable_window(child_by_id(dialog, id), enable); }

bool item_enabled(WindowHandle dialog, unsigned id) { return is_window_enabled(child_by_id(dialog, id)); }

bool item_visible(WindowHandle dialog, unsigned id) { return is_window_visible(child_by_id(dialog, id)); }

void trackbar_set_range(WindowHandle dialog, unsigned id, int minimum, int maximum) {
  if (auto* s = dynamic_cast<QSlider*>(item_widget(dialog, id))) {
    // Narrowing the range can move the slider's value, which would otherwise reach the procedure
    // as if the user had dragged it.
    const QSignalBlocker quiet(s);
    s->setRange(minimum, maximum);
  }
}

void trackbar_set_position(WindowHandle dialog, unsigned id, int position) {
  if (auto* s = dynamic_cast<QSlider*>(item_widget(dialog, id))) {
    const QSignalBlocker quiet(s);
    // Qt keeps the value inside the range, so the range has to be set first.
    s->setValue(position);
  }
}

int trackbar_position(WindowHandle dialog, unsigned id) {
  auto* s = dynamic_cast<QSlider*>(item_widget(dialog, id));
  return s ? s->value() : 0;
}

void list_clear(WindowHandle dialog, unsigned id) {
  QWidget* w = item_widget(dialog, id);
  if (auto* c = dynamic_cast<QComboBox*>(w)) {
    const QSignalBlocker quiet(c);
    c->clear();
  } else if (auto* l = dynamic_cast<QListWidget*>(w)) {
    // Clearing changes the current row; without the blocker the procedure would get a change
    // command while the list is being refilled.
    const QSignalBlocker quiet(l);
    l->clear();
  }
}

int list_add(WindowHandle dialog, unsigned id, const std::string& text) {
  QWidget* w = item_widget(dialog, id);
  if (auto* c = dynamic_cast<QComboBox*>(w)) {
    // The first entry added to an empty drop-down becomes its current one; that change is kept
    // quiet as well.
    const QSignalBlocker quiet(c);
    c->addItem(qstring_of(text, text_charset(dialog)));
    // Returns the new entry's index, counting from 0; -1 below means the item is neither kind of
    // list.
    return c->count() - 1;
  }
  if (auto* l = dynamic_cast<QListWidget*>(w)) {
    const QSignalBlocker quiet(l);
    l->addItem(qstring_of(text, text_charset(dialog)));
    return l->count() - 1;
  }
  return -1;
}

void list_select(WindowHandle dialog, unsigned id, int index) {
  QWidget* w = item_widget(dialog, id);
  if (auto* c = dynamic_cast<QComboBox*>(w)) {
    const QSignalBlocker quiet(c);
    // An index out of range clears the selection, which list_selection then reports as -1.
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
  } else if (auto* l = dynamic_cast<QListWidget*>(w)) {
    const QSignalBlocker quiet(l);
    l->setCurrentRow(index >= 0 && index < l->count() ? index : -1);
  }
}

int list_selection(WindowHandle dialog, unsigned id) {
  QWidget* w = item_widget(dialog, id);
  if (auto* c = dynamic_cast<QComboBox*>(w)) return c->currentIndex();
  if (auto* l = dynamic_cast<QListWidget*>(w)) return l->currentRow();
  return -1;
}

int list_count(WindowHandle dialog, unsigned id) {
  QWidget* w = item_widget(dialog, id);
  if (auto* c = dynamic_cast<QComboBox*>(w)) return c->count();
  if (auto* l = dynamic_cast<QListWidget*>(w)) return l->count();
  return 0;
}

// An index out of range, or an item that is no list, gives an empty string.
std::string list_text(WindowHandle dialog, unsigned id, int index) {
  QWidget* w = item_widget(dialog, id);
  const int charset = text_charset(dialog);
  if (auto* c = dynamic_cast<QComboBox*>(w))
    return index >= 0 && index < c->count() ? bytes_of(c->itemText(index), charset) : "";
  if (auto* l = dynamic_cast<QListWidget*>(w))
    return index >= 0 && index < l->count() ? bytes_of(l->item(index)->text(), charset) : "";
  return {};
}

// Puts a single Qt control into an ordinary window, outside any DialogSpec. Its commands go to
// that parent, its text is read as Windows-1252 unless the parent is a dialog with a Shift-JIS
// font, and it keeps Qt's default font.
WindowHandle create_child_control(WindowHandle parent, const ControlSpec& spec) {
  WindowRecord* r = record_of(parent);
  if (!r || !QApplication::instance()) return nullptr;
  // A window drawn by this layer has its own widget; an adopted one is reached through
  // foreign_widget.
  QWidget* host = r->widget ? static_cast<QWidget*>(r->widget) : r->foreign_widget;
  return add_control(parent, host, spec, nullptr);
}

namespace test {
void click_item(WindowHandle dialog, unsigned id) {
  WindowRecord* r = record_of(child_by_id(dialog, id));
  if (!r) return;
  if (auto* b = dynamic_cast<QAbstractButton*>(r->foreign_widget)) {
    // click() emits the same signal as a real click, so the procedure receives its usual command.
    if (b->isEnabled()) b->click();
  }
}
void choose_item(WindowHandle dialog, unsigned id, int index) {
  WindowRecord* r = record_of(child_by_id(dialog, id));
  if (auto* list = r ? dynamic_cast<QListWidget*>(r->foreign_widget) : nullptr) {
    // currentRowChanged sends the command here, so choosing the row that is already current sends
    // none.
    if (list->isEnabled() && index >= 0 && index < list->count()) list->setCurrentRow(index);
    return;
  }
  auto* box = r ? dynamic_cast<QComboBox*>(r->foreign_widget) : nullptr;
  if (!box || !box->isEnabled() || index < 0 || index >= box->count()) return;
  box->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, so the signal a person's choice would give is raised
  // by hand.
  emit box->activated(index);
}
void edit_item(WindowHandle dialog, unsigned id, const std::string& text) {
  WindowRecord* r = record_of(child_by_id(dialog, id));
  auto* edit = r ? dynamic_cast<QLineEdit*>(r->foreign_widget) : nullptr;
  if (!edit || !edit->isEnabled()) return;
  edit->setText(qstring_of(text, text_charset(dialog)));
  // setText does not emit textEdited, so it is raised here to make the procedure see the text as
  // typed.
  emit edit->textEdited(edit->text());
}
}  // namespace test

// ---- message boxes -----------------------------------------------------------
int message_box(WindowHandle owner, const std::string& text, const std::string& caption, unsigned flags) {
  // Recorded before anything else, so the box is noted whether it is shown or answered by the
  // hook.
  record_message_box(text, caption, flags);
  // The low four bits of flags choose the buttons and the next four the icon.
  const unsigned buttons = flags & 0xF;
  // Answer used when nobody can be asked and no hook is set: yes for boxes that offer it,
  // otherwise OK.
  const int first = (buttons == box_yes_no || buttons == box_yes_no_cancel) ? answer_yes : answer_ok;
  if (in_test_mode() || !QApplication::instance()) {
    return message_box_hook ? message_box_hook(text, caption, flags) : first;
  }
  QMessageBox box(owner_window(owner));
  box.setWindowTitle(qstring_of(caption));
  box.setText(qstring_of(text));
  switch (flags & 0xF0) {
    case box_icon_error: box.setIcon(QMessageBox::Critical); break;
    case box_icon_question: box.setIcon(QMessageBox::Question); break;
    case box_icon_warning: box.setIcon(QMessageBox::Warning); break;
    case box_icon_information: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (buttons) {
    case box_ok_cancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case box_yes_no: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case box_yes_no_cancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return answer_ok;
    case QMessageBox::Yes: return answer_yes;
    case QMessageBox::No: return answer_no;
    case QMessageBox::Cancel: return answer_cancel;
    // Closed without one of the buttons: a box with OK alone still counts as acknowledged, any
    // other as cancelled.
    default: return buttons == box_ok ? answer_ok : answer_cancel;
  }
}

// ---- colour dialog -----------------------------------------------------------
std::array<Colour, 16>& custom_colours() {
  static std::array<Colour, 16> colours = [] {
    std::array<Colour, 16> c;
    c.fill(rgb(255, 255, 255));
    return c;
  }();
  return colours;
}

bool choose_colour(WindowHandle owner, Colour& colour) {
  if (in_test_mode() || !QApplication::instance()) return colour_hook ? colour_hook(colour) : false;
  auto& custom = custom_colours();
  // Qt keeps custom colours of its own, so ours are copied in before the dialog and read back
  // after it.
  for (int i = 0; i < 16; ++i)
    QColorDialog::setCustomColor(i, QColor(red_of(custom[i]), green_of(custom[i]), blue_of(custom[i])));
  QColor chosen =
      QColorDialog::getColor(QColor(red_of(colour), green_of(colour), blue_of(colour)), owner_window(owner));
  for (int i = 0; i < 16; ++i) {
    QColor c = QColorDialog::customColor(i);
    // Read back before the check for cancel, so custom colours edited in a cancelled dialog are
    // kept.
    custom[i] = rgb(c.red(), c.green(), c.blue());
  }
  // An invalid colour is Qt's sign for cancel; the caller's colour stays as it was.
  if (!chosen.isValid()) return false;
  colour = rgb(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

// ---- printing ----------------------------------------------------------------
struct PrintJobImpl {
  // Declared before the painter because members are destroyed in reverse order, and a painter must
  // go before the device it paints on.
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  // The open page as a picture. It is valid from start_page to end_page and "none" outside a page.
  Canvas canvas;
  int width = 0;
  int height = 0;
  // Resolution of the page picture, not of the printer; end_page scales between the two.
  int dpi = 150;
  bool document = false;
  bool page_open = false;
  // Pages finished so far; start_page uses it to tell the first page from later ones.
  int pages = 0;
};

PrintJob::PrintJob(std::unique_ptr<PrintJobImpl> impl) : impl_(std::move(impl)) {}

// Finishes whatever is still open, page before document, so a job dropped half-way still puts its
// last page on paper or in the file.
PrintJob::~PrintJob() {
  if (impl_ && impl_->page_open) end_page();
  if (impl_ && impl_->document) end_document();
}

int PrintJob::page_width() const { return impl_->width; }
int PrintJob::page_height() const { return impl_->height; }
int PrintJob::dpi() const { return impl_->dpi; }

// Starts the painter on the printer, which has to succeed before start_page will work. A second
// call while the document is open returns true and leaves its name unchanged.
bool PrintJob::start_document(const std::string& name) {
  if (impl_->document) return true;
  impl_->printer->setDocName(qstring_of(name));
  impl_->document = impl_->painter.begin(impl_->printer.get());
  return impl_->document;
}

bool PrintJob::start_page() {
  if (!impl_->document || impl_->page_open) return false;
  // The printer begins with a fresh page, so newPage is needed only from the second one on;
  // calling it for the first would leave a blank sheet.
  if (impl_->pages > 0 && !impl_->printer->newPage()) return false;
  impl_->canvas = Canvas::create(impl_->width, impl_->height);
  // A new canvas is black, and paper has to start white.
  impl_->canvas.fill_rect(Rect{0, 0, impl_->width, impl_->height}, rgb(255, 255, 255));
  impl_->page_open = true;
  return impl_->canvas.valid();
}

Canvas& PrintJob::canvas() { return impl_->canvas; }

void PrintJob::end_page() {
  if (!impl_->page_open) return;
  impl_->page_open = false;
  if (QImage* image = canvas_image(impl_->canvas)) {
    const QRect target = impl_->painter.viewport();
    // Stretches the page picture over the whole printable area. An area of 8 by 10 inches is a
    // picture of 1200 by 1500 pixels at 150 dpi, drawn onto 9600 by 12000 on a 1200 dpi device.
    impl_->painter.drawImage(QRect(0, 0, target.width(), target.height()), *image);
  }
  ++impl_->pages;
  // Drops the picture; drawing through canvas() now does nothing until the next start_page.
  impl_->canvas = Canvas{};
}

void PrintJob::end_document() {
  // The page must be drawn while the painter is still active, so it is closed before
  // painter.end().
  if (impl_->page_open) end_page();
  if (impl_->document) impl_->painter.end();
  impl_->document = false;
}

// Sets up a printer and returns a job that has not started its document yet. Null means no Qt
// application, a cancelled dialog, or test mode without an output path.
std::unique_ptr<PrintJob> choose_printer(WindowHandle owner) {
  if (!QApplication::instance()) return nullptr;
  auto impl = std::make_unique<PrintJobImpl>();
  impl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (in_test_mode()) {
    if (print_output.empty()) return nullptr;
    impl->printer->setOutputFormat(QPrinter::PdfFormat);
    impl->printer->setOutputFileName(QString::fromStdString(print_output.string()));
  } else {
    // The dialog is limited to a single page and starts with one copy.
    impl->printer->setFromTo(1, 1);
    impl->printer->setCopyCount(1);
    QPrintDialog dialog(impl->printer.get(), owner_window(owner));
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
  }
  // Keeps the painter's origin at the corner of the printable area rather than of the sheet, which
  // matches the area measured next.
  impl->printer->setFullPage(false);
  // Measured after the dialog, since the person may have changed paper, orientation or margins
  // there. An inch of printable width becomes 150 pixels of page_width.
  const QRect area = impl->printer->pageLayout().paintRectPixels(impl->dpi);
  impl->width = std::max(area.width(), 1);
  impl->height = std::max(area.height(), 1);
  return std::make_unique<PrintJob>(std::move(impl));
}

// ---- beep --------------------------------------------------------------------
void beep() {
  if (in_test_mode() || !QApplication::instance()) {
    // Tests stay silent and can still see that a beep was asked for.
    record_beep();
    return;
  }
  QApplication::beep();
}

}  // namespace platform
