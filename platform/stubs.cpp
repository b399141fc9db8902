// Temporary bodies of the platform entry points not yet written.
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace platform {

bool register_window_class(const WindowClass&) { return true; }
bool window_class_registered(const std::string&) { return false; }
WindowHandle create_window(const std::string&, const std::string&, unsigned, int, int, int, int, WindowHandle,
                           unsigned, void*) { return nullptr; }
void destroy_window(WindowHandle) {}
bool is_window(WindowHandle) { return false; }
long send_message(WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
bool post_message(WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return false; }
long default_window_proc(WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
void set_message_filter(MessageFilter) {}
int run_message_loop() { return 0; }
void post_quit_message(int) {}
bool quit_requested() { return false; }
void deliver_pending_messages() {}
bool input_waiting() { return false; }
void sleep_ms(int) {}
void show_window(WindowHandle, Show) {}
bool is_window_visible(WindowHandle) { return false; }
bool is_maximized(WindowHandle) { return false; }
void move_window(WindowHandle, int, int, int, int) {}
Rect client_rect(WindowHandle) { return {}; }
Rect window_rect(WindowHandle) { return {}; }
void set_window_text(WindowHandle, const std::string&) {}
std::string window_text(WindowHandle) { return {}; }
WindowHandle parent_window(WindowHandle) { return nullptr; }
unsigned window_id(WindowHandle) { return 0; }
WindowHandle child_by_id(WindowHandle, unsigned) { return nullptr; }
void enable_window(WindowHandle, bool) {}
bool is_window_enabled(WindowHandle) { return false; }
void set_focus(WindowHandle) {}
WindowHandle focus_window() { return nullptr; }
void set_window_data(WindowHandle, std::intptr_t) {}
std::intptr_t window_data(WindowHandle) { return 0; }
void invalidate(WindowHandle, const Rect*) {}
void validate(WindowHandle, const Rect*) {}
void update_window(WindowHandle) {}
void capture_mouse(WindowHandle) {}
void release_capture() {}
WindowHandle captured_window() { return nullptr; }
void track_mouse_leave(WindowHandle) {}
Point cursor_position() { return {}; }
unsigned set_timer(WindowHandle, unsigned, unsigned) { return 0; }
bool kill_timer(WindowHandle, unsigned) { return false; }
bool timer_running(WindowHandle, unsigned) { return false; }
std::uint64_t tick_count() { return 0; }

Font::Font(const FontSpec&) {}
const FontSpec& Font::spec() const { static FontSpec s; return s; }
Bitmap Bitmap::create(int, int, Colour) { return {}; }
Bitmap Bitmap::create_indexed(int, int, const std::array<Colour, 256>&) { return {}; }
int Bitmap::width() const { return 0; }
int Bitmap::height() const { return 0; }
int Bitmap::source_bits() const { return 0; }
bool Bitmap::indexed() const { return false; }
std::uint8_t* Bitmap::index_row(int) { return nullptr; }
const std::uint8_t* Bitmap::index_row(int) const { return nullptr; }
std::array<Colour, 256>& Bitmap::palette() { static std::array<Colour, 256> p{}; return p; }
const std::array<Colour, 256>& Bitmap::palette() const { static std::array<Colour, 256> p{}; return p; }
int Bitmap::palette_used() const { return 0; }
Colour Bitmap::pixel(int, int) const { return 0; }
void Bitmap::set_pixel(int, int, Colour) {}
Bitmap Bitmap::clone() const { return {}; }
Bitmap load_bmp(const std::vector<std::uint8_t>&) { return {}; }
Bitmap load_bmp_file(const std::filesystem::path&) { return {}; }
Bitmap make_mask_from_index(const Bitmap&, int) { return {}; }
Bitmap make_mask_from_colour(const Bitmap&, Colour) { return {}; }
bool save_bitmap_png(const Bitmap&, const std::filesystem::path&) { return false; }
Canvas Canvas::create(int, int) { return {}; }
Canvas Canvas::of_bitmap(const Bitmap&) { return {}; }
int Canvas::width() const { return 0; }
int Canvas::height() const { return 0; }
void Canvas::select_pen(const Pen&) {}
void Canvas::select_brush(const Brush&) {}
void Canvas::select_font(const Font&) {}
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
int Canvas::draw_text(std::string_view, Rect&, unsigned) { return 0; }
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
PaintSession begin_paint(WindowHandle) { return {}; }
void end_paint(WindowHandle, PaintSession&) {}
Canvas window_canvas(WindowHandle) { return {}; }
void flush_window_canvas(WindowHandle, const Rect*) {}

WindowHandle create_push_button(WindowHandle, unsigned, const std::string&, int, int, int, int, bool) { return nullptr; }
WindowProc set_window_proc(WindowHandle, WindowProc) { return nullptr; }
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
bool toolbar_is_enabled(WindowHandle, int) { return false; }
bool toolbar_is_hidden(WindowHandle, int) { return false; }
Rect toolbar_button_rect(WindowHandle, int) { return {}; }
void toolbar_click(WindowHandle, int) {}
std::string toolbar_tooltip(WindowHandle, int) { return {}; }
int run_dialog(WindowHandle, const DialogSpec&, DialogProc, std::intptr_t) { return answer_cancel; }
void end_dialog(WindowHandle, int) {}
WindowHandle dialog_item(WindowHandle, unsigned) { return nullptr; }
void set_item_text(WindowHandle, unsigned, const std::string&) {}
std::string item_text(WindowHandle, unsigned) { return {}; }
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
int list_add(WindowHandle, unsigned, const std::string&) { return -1; }
void list_select(WindowHandle, unsigned, int) {}
int list_selection(WindowHandle, unsigned) { return -1; }
int list_count(WindowHandle, unsigned) { return 0; }
int message_box(WindowHandle, const std::string&, const std::string&, unsigned) { return answer_ok; }
std::array<Colour, 16>& custom_colours() { static std::array<Colour, 16> c{}; return c; }
bool choose_colour(WindowHandle, Colour&) { return false; }
struct PrintJobImpl {};
PrintJob::PrintJob(std::unique_ptr<PrintJobImpl> impl) : impl_(std::move(impl)) {}
PrintJob::~PrintJob() = default;
int PrintJob::page_width() const { return 0; }
int PrintJob::page_height() const { return 0; }
int PrintJob::dpi() const { return 0; }
bool PrintJob::start_document(const std::string&) { return false; }
bool PrintJob::start_page() { return false; }
Canvas& PrintJob::canvas() { static Canvas c; return c; }
void PrintJob::end_page() {}
void PrintJob::end_document() {}
std::unique_ptr<PrintJob> choose_printer(WindowHandle) { return nullptr; }

bool play_sound(std::string_view) { return false; }
void stop_sound() {}
int media_command(std::string_view, WindowHandle) { return 1; }
bool media_available() { return false; }
bool open_web_address(std::string_view) { return false; }
bool open_document(std::string_view, const std::filesystem::path&) { return false; }
std::string normalise_web_address(std::string_view) { return {}; }

int system_metric(int) { return 0; }
int screen_width() { return 800; }
int screen_height() { return 600; }
Rect work_area() { return {0, 0, 800, 600}; }
void set_screen_size_for_tests(int, int) {}
OsVersion os_version() { return {}; }

char32_t decode_byte(unsigned char b, int) { return b; }
std::u32string decode_text(std::string_view, int) { return {}; }
std::string decode_to_utf8(std::string_view b, int) { return std::string(b); }
int encode_char(char32_t c, int) { return c < 256 ? static_cast<int>(c) : -1; }
std::string encode_utf8(std::string_view u, int) { return std::string(u); }
std::string utf8_of(char32_t) { return {}; }

std::filesystem::path program_folder() { return {}; }
void set_program_folder(const std::filesystem::path&) {}
std::filesystem::path user_data_folder() { return {}; }
void set_user_data_folder(const std::filesystem::path&) {}
std::optional<std::vector<std::string>> split_name(std::string_view) { return std::nullopt; }
std::optional<std::filesystem::path> resolve_under(const std::filesystem::path&, std::string_view) { return std::nullopt; }
std::optional<std::filesystem::path> resolve_folder_under(const std::filesystem::path&, std::string_view) {
  return std::nullopt;
}
std::optional<std::filesystem::path> resolve_for_writing(std::string_view) { return std::nullopt; }
bool path_inside(const std::filesystem::path&, const std::filesystem::path&) { return false; }
bool file_exists(std::string_view) { return false; }
std::FILE* open_for_reading(std::string_view) { return nullptr; }
std::FILE* open_for_reading_under(const std::filesystem::path&, std::string_view) { return nullptr; }
bool read_whole_file(std::string_view, std::vector<std::uint8_t>&) { return false; }
bool read_whole_path(const std::filesystem::path&, std::vector<std::uint8_t>&) { return false; }
std::FILE* open_safe_write(std::string_view) { return nullptr; }
bool finish_safe_write(std::FILE*) { return false; }
void abandon_safe_write(std::FILE*) {}
bool write_whole_file(std::string_view, const std::vector<std::uint8_t>&) { return false; }
bool write_whole_path(const std::filesystem::path&, const std::vector<std::uint8_t>&) { return false; }
bool delete_file(std::string_view) { return false; }
std::optional<std::filesystem::path> resource_path(std::string_view) { return std::nullopt; }
bool load_resource(std::string_view, std::vector<std::uint8_t>&) { return false; }

namespace test {
void advance_clock(std::uint64_t) {}
std::uint64_t clock_now() { return 0; }
void set_dialog_hook(DialogHook) {}
void click_item(WindowHandle, unsigned) {}
void set_message_box_hook(MessageBoxHook) {}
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
void key(WindowHandle, unsigned, bool) {}
void type_text(WindowHandle, const std::string&) {}
void mouse_move(WindowHandle, int, int, unsigned) {}
void left_down(WindowHandle, int, int, unsigned) {}
void left_up(WindowHandle, int, int, unsigned) {}
void click(WindowHandle, int, int) {}
void double_click(WindowHandle, int, int) {}
void right_down(WindowHandle, int, int) {}
void queue_input(WindowHandle, unsigned, std::uintptr_t, std::intptr_t) {}
}  // namespace test

}  // namespace platform
