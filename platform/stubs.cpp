// Temporary bodies of the platform entry points not yet written.
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "platform/application.h"
#include "platform/window_internal.h"

namespace platform {


// Gives platform entry points bodies that draw, play and show nothing. Most ignore their arguments
// and return a fixed answer: zero, false, null, a default object or a dialog answer. Those that
// return a reference use a function-local static, which outlives the call and is shared by all
// callers. A few do real work: call_window_proc and test_mode_active forward to other code,
// item_int writes its failure flag, and PrintJob takes ownership of its implementation.
Font::Font(const FontSpec&) {}
// One default specification serves every font, whatever it was constructed from.
const FontSpec& Font::spec() const { static FontSpec s; return s; }
// The requested size and colour are dropped; the result is a default Bitmap.
Bitmap Bitmap::create(int, int, Colour) { return {}; }
Bitmap Bitmap::create_indexed(int, int, const std::array<Colour, 256>&) { return {}; }
// With width and height both 0, loops over the pixels run no iterations.
int Bitmap::width() const { return 0; }
int Bitmap::height() const { return 0; }
int Bitmap::source_bits() const { return 0; }
bool Bitmap::indexed() const { return false; }
// Null for every row, so callers must test the pointer before using it.
std::uint8_t* Bitmap::index_row(int) { return nullptr; }
const std::uint8_t* Bitmap::index_row(int) const { return nullptr; }
// Writable and shared: an entry changed through one bitmap shows in all others. The const overload
// has its own array and does not see the change.
std::array<Colour, 256>& Bitmap::palette() { static std::array<Colour, 256> p{}; return p; }
const std::array<Colour, 256>& Bitmap::palette() const { static std::array<Colour, 256> p{}; return p; }
int Bitmap::palette_used() const { return 0; }
// 0 is black in the Colour layout. set_pixel keeps nothing, so a pixel read back after a write is
// still 0.
Colour Bitmap::pixel(int, int) const { return 0; }
void Bitmap::set_pixel(int, int, Colour) {}
Bitmap Bitmap::clone() const { return {}; }
// Failure has no separate signal; callers see only a default Bitmap.
Bitmap load_bmp(const std::vector<std::uint8_t>&) { return {}; }
Bitmap load_bmp_file(const std::filesystem::path&) { return {}; }
Bitmap make_mask_from_index(const Bitmap&, int) { return {}; }
Bitmap make_mask_from_colour(const Bitmap&, Colour) { return {}; }
// False tells the caller that no file was written.
bool save_bitmap_png(const Bitmap&, const std::filesystem::path&) { return false; }
Canvas Canvas::create(int, int) { return {}; }
Canvas Canvas::of_bitmap(const Bitmap&) { return {}; }
int Canvas::width() const { return 0; }
int Canvas::height() const { return 0; }
void Canvas::select_pen(const Pen&) {}
void Canvas::select_brush(const Brush&) {}
void Canvas::select_font(const Font&) {}
// Stays the same default font after select_font, which stores nothing.
const Font& Canvas::font() const { static Font f; return f; }
void Canvas::set_text_colour(Colour) {}
Colour Canvas::text_colour() const { return 0; }
void Canvas::set_background_mode(BackgroundMode) {}
void Canvas::set_background_colour(Colour) {}
void Canvas::set_clip(const Rect&) {}
void Canvas::clear_clip() {}
void Canvas::fill_rect(const Rect&, const Brush&) {}
void Canvas::fill_rect(const Rect&, Colour) {}
void Canvas::rectangle(const Rect&) {}
void Canvas::round_rect(const Rect&, int, int) {}
void Canvas::ellipse(const Rect&) {}
void Canvas::polygon(const Point*, int) {}
void Canvas::move_to(int, int) {}
void Canvas::line_to(int, int) {}
void Canvas::set_pixel(int, int, Colour) {}
Colour Canvas::pixel(int, int) const { return 0; }
void Canvas::text_out(int, int, std::string_view) {}
// The rectangle is passed by reference but left unchanged, so a caller measuring text gets back
// its own values and height 0.
int Canvas::draw_text(std::string_view, Rect&, unsigned) { return 0; }
// Zero for any text, so layouts that add up extents do not advance.
Size Canvas::text_extent(std::string_view) const { return {}; }
TextMetrics Canvas::text_metrics() const { return {}; }
void Canvas::copy_from(int, int, int, int, const Canvas&, int, int, RasterOp) {}
void Canvas::copy_bitmap(int, int, int, int, const Bitmap&, int, int, RasterOp) {}
void Canvas::stretch_bitmap(const Rect&, const Bitmap&, const Rect&, RasterOp) {}
void Canvas::stretch_from(const Rect&, const Canvas&, const Rect&, RasterOp) {}
Bitmap Canvas::save_rect(const Rect&) const { return {}; }
void Canvas::restore_rect(const Bitmap&, int, int) {}
Bitmap Canvas::to_bitmap() const { return {}; }
bool Canvas::save_png(const std::filesystem::path&) const { return false; }
// The session is a default object, and end_paint has nothing to release.
PaintSession begin_paint(WindowHandle) { return {}; }
void end_paint(WindowHandle, PaintSession&) {}
Canvas window_canvas(WindowHandle) { return {}; }
void flush_window_canvas(WindowHandle, const Rect*) {}

WindowHandle create_push_button(WindowHandle, unsigned, const std::string&, int, int, int, int, bool) { return nullptr; }
// Reports no previous procedure. call_window_proc accepts that null, so passing the result on to
// it is harmless.
WindowProc set_window_proc(WindowHandle, WindowProc) { return nullptr; }
// Calls the given procedure directly, with the window first and the rest in order; a null
// procedure gives 0.
long call_window_proc(WindowProc p, WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) {
  return p ? p(w, m, wp, lp) : 0;
}
void set_control_font(WindowHandle, const Font&) {}
void click_button(WindowHandle) {}
WindowHandle create_toolbar(WindowHandle, unsigned, const Bitmap&, int, int, const std::vector<ToolbarButton>&) {
  return nullptr;
}
void toolbar_enable(WindowHandle, int, bool) {}
void toolbar_hide(WindowHandle, int, bool) {}
// Does not reflect earlier toolbar_enable calls, since those keep no state.
bool toolbar_is_enabled(WindowHandle, int) { return false; }
bool toolbar_is_hidden(WindowHandle, int) { return false; }
// An empty rectangle contains no point, so hit tests against it fail.
Rect toolbar_button_rect(WindowHandle, int) { return {}; }
void toolbar_click(WindowHandle, int) {}
std::string toolbar_tooltip(WindowHandle, int) { return {}; }
// Returns at once without calling the dialog procedure, so nothing the procedure would set up or
// store happens.
int run_dialog(WindowHandle, const DialogSpec&, DialogProc, std::intptr_t) { return answer_cancel; }
void end_dialog(WindowHandle, int) {}
WindowHandle dialog_item(WindowHandle, unsigned) { return nullptr; }
void set_item_text(WindowHandle, unsigned, const std::string&) {}
std::string item_text(WindowHandle, unsigned) { return {}; }
// The flag may be null. When given, it is set to false, which tells this 0 from a real entry of 0.
int item_int(WindowHandle, unsigned, bool* ok) { if (ok) *ok = false; return 0; }
void set_item_int(WindowHandle, unsigned, int) {}
void check_item(WindowHandle, unsigned, int) {}
int item_checked(WindowHandle, unsigned) { return 0; }
void check_radio(WindowHandle, unsigned, unsigned, unsigned) {}
void show_item(WindowHandle, unsigned, bool) {}
void enable_item(WindowHandle, unsigned, bool) {}
bool item_enabled(WindowHandle, unsigned) { return false; }
bool item_visible(WindowHandle, unsigned) { return false; }
void trackbar_set_range(WindowHandle, unsigned, int, int) {}
void trackbar_set_position(WindowHandle, unsigned, int) {}
int trackbar_position(WindowHandle, unsigned) { return 0; }
void list_clear(WindowHandle, unsigned) {}
// -1 cannot be mistaken for an index, as 0 could. It agrees with list_selection and with a count
// of 0.
int list_add(WindowHandle, unsigned, const std::string&) { return -1; }
void list_select(WindowHandle, unsigned, int) {}
int list_selection(WindowHandle, unsigned) { return -1; }
int list_count(WindowHandle, unsigned) { return 0; }
// The answer is the same whatever buttons the flags ask for.
int message_box(WindowHandle, const std::string&, const std::string&, unsigned) { return answer_ok; }
// Starts with sixteen black entries. What callers write through the reference stays until the
// process ends.
std::array<Colour, 16>& custom_colours() { static std::array<Colour, 16> c{}; return c; }
// False leaves the caller's colour as it was.
bool choose_colour(WindowHandle, Colour&) { return false; }
// Must be complete before the destructor below, because unique_ptr deletes the object there.
struct PrintJobImpl {};
PrintJob::PrintJob(std::unique_ptr<PrintJobImpl> impl) : impl_(std::move(impl)) {}
PrintJob::~PrintJob() = default;
int PrintJob::page_width() const { return 0; }
int PrintJob::page_height() const { return 0; }
int PrintJob::dpi() const { return 0; }
// False here and from start_page tells the caller not to go on printing.
bool PrintJob::start_document(const std::string&) { return false; }
bool PrintJob::start_page() { return false; }
// One canvas is shared by all jobs and pages.
Canvas& PrintJob::canvas() { static Canvas c; return c; }
void PrintJob::end_page() {}
void PrintJob::end_document() {}
// Null means there is no job, so callers must test it before use.
std::unique_ptr<PrintJob> choose_printer(WindowHandle) { return nullptr; }

bool play_sound(std::string_view) { return false; }
void stop_sound() {}
// Non-zero is the refused answer, unlike the functions around it, where false is.
int media_command(std::string_view, WindowHandle) { return 1; }
bool media_available() { return false; }
bool open_web_address(std::string_view) { return false; }
bool open_document(std::string_view, const std::filesystem::path&) { return false; }
// An empty string is how a refused address is reported.
std::string normalise_web_address(std::string_view) { return {}; }




bool test_mode_active();
namespace test {
void set_dialog_hook(DialogHook) {}
void click_item(WindowHandle, unsigned) {}
void set_message_box_hook(MessageBoxHook) {}
// Nothing adds to this list or to the three record lists below, so they stay empty.
const std::vector<ShownBox>& shown_message_boxes() { static std::vector<ShownBox> v; return v; }
void set_colour_hook(ColourHook) {}
void set_print_output(const std::filesystem::path&) {}
int beep_count() { return 0; }
const std::vector<std::string>& played_sounds() { static std::vector<std::string> v; return v; }
const std::vector<std::string>& media_commands() { static std::vector<std::string> v; return v; }
const std::vector<std::string>& opened_addresses() { static std::vector<std::string> v; return v; }
void reset() {}
Bitmap window_picture(WindowHandle) { return {}; }
Colour window_pixel(WindowHandle, int, int) { return 0; }
bool save_window_png(WindowHandle, const std::filesystem::path&) { return false; }
// No message is queued by this or by the input functions after it, so window procedures see
// nothing.
void key(WindowHandle, unsigned, bool) {}
void type_text(WindowHandle, const std::string&) {}
void mouse_move(WindowHandle, int, int, unsigned) {}
void left_down(WindowHandle, int, int, unsigned) {}
void left_up(WindowHandle, int, int, unsigned) {}
void click(WindowHandle, int, int) {}
void double_click(WindowHandle, int, int) {}
void right_down(WindowHandle, int, int) {}
}  // namespace test

}  // namespace platform

namespace platform {
bool test_mode_active() { return in_test_mode(); }
}
namespace platform {
void beep() {}
// Starts empty. Calling an empty std::function throws std::bad_function_call, so test it first.
std::function<std::string(WindowHandle, int, int)> toolbar_tooltip_at;
}
