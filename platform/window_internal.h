// Inside the platform layer only: the window record, its Qt host widget and
// the hooks that the window, canvas and control files share. Never included
// outside platform/.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/window.h"

namespace platform {

class HostWidget;

enum class WindowKind { plain, button, toolbar, dialog, dialog_item };

struct WindowRecord {
  std::string class_name;
  WindowProc procedure = nullptr;
  unsigned class_style = 0;
  bool has_background = false;
  Colour background = rgb(255, 255, 255);
  unsigned style = 0;
  unsigned id = 0;
  WindowRecord* parent = nullptr;
  std::vector<WindowRecord*> children;
  std::string text;
  std::intptr_t data = 0;
  bool alive = true;
  bool visible = false;
  bool enabled = true;
  bool maximized = false;
  bool track_leave = false;
  Rect geometry;          // position (screen or parent client) and client size
  Rect normal_geometry;   // before maximising
  QImage picture;         // what the window shows
  Rect invalid;           // still to paint
  Rect last_painted;      // the area of the last paint
  bool erase_pending = false;
  HostWidget* widget = nullptr;
  QWidget* foreign_widget = nullptr;  // dialog items: the Qt control itself
  WindowKind kind = WindowKind::plain;
  std::shared_ptr<void> control;      // state owned by controls.cpp
};

// The Qt widget standing for a window: shows its picture and turns Qt input
// into queued messages.
class HostWidget : public QWidget {
 public:
  HostWidget(WindowRecord* record, QWidget* parent);
  WindowRecord* record;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool event(QEvent* event) override;
};

WindowRecord* record_of(WindowHandle window);  // null unless alive
// The virtual key of a Qt key code (0 for keys the program does not know).
unsigned vk_of_qt(int key);
// Queues a message as input (mouse moves in a row are merged).
void queue_input_message(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// Queues a key-down (or system key-down) that gives `character` (-1: none);
// the character message follows once the filter has passed the key.
void queue_key_input(WindowHandle window, unsigned message, std::uintptr_t virtual_key, std::intptr_t lparam,
                     int character);
// Creates a window record of a built-in kind (controls).
WindowHandle create_builtin_window(WindowKind kind, const std::string& class_name, WindowProc procedure,
                                   WindowHandle parent, unsigned id, const Rect& geometry, bool visible);
// A record for a Qt control inside a dialog (no picture of its own).
WindowHandle adopt_widget(WindowHandle parent, unsigned id, QWidget* widget);
void resize_picture(WindowRecord* record, int width, int height);
QImage& picture_of(WindowRecord* record);
// Tooltip asked of a toolbar when the pointer rests (controls.cpp).
extern std::function<std::string(WindowHandle, int x, int y)> toolbar_tooltip_at;

// Side-effect records for tests (test_mode.cpp).
void record_beep();
void record_sound(const std::string& name);
void record_media_command(const std::string& command);
void record_opened(const std::string& what);

// Qt strings from our bytes and back.
QString qstring_of(std::string_view bytes, int charset = 0);
QString decode_shift_jis(std::string_view bytes);    // shift_jis.cpp
std::string encode_shift_jis(const QString& text);  // '?' for what it cannot hold
std::string bytes_of(const QString& text, int charset = 0);
QImage::Format picture_format();
// The Qt font a Font draws and measures with, so that Qt's own controls show
// the face the canvas measures (canvas.cpp).
QFont qfont_of(const Font& font);
// The pictures behind a canvas and a bitmap (canvas.cpp).
QImage* canvas_image(const Canvas& canvas);
const QImage& bitmap_image(const Bitmap& bitmap);
void record_message_box(const std::string& text, const std::string& caption, unsigned flags);

}  // namespace platform
