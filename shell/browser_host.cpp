// The "Browser Example" host on the platform's HTML view.
#include "shell/browser_host.h"

#include "platform/html_view.h"

int browser_window_count = 0;
platform::WindowHandle browser_sample_window = nullptr;

namespace {

constexpr unsigned view_id = 1;

// The window's user data holds the view's handle as an integer. It is 0 again after
// unembed_browser, and a null window also gives null, so callers need just one null test.
platform::WindowHandle view_of(platform::WindowHandle window) {
  return window ? reinterpret_cast<platform::WindowHandle>(platform::window_data(window)) : nullptr;
}

}  // namespace

int register_browser_class() {
  // Asking first lets a repeated call succeed with 1 instead of registering the name a second
  // time.
  if (platform::window_class_registered(browser_class_name)) return 1;
  return platform::register_window_class({browser_class_name, browser_window_proc}) ? 1 : 0;
}

int embed_browser(platform::WindowHandle window) {
  if (!window) return -1;
  // A second call keeps the view already there; making another would overwrite the only stored
  // handle to the first.
  if (view_of(window)) return 0;
  const platform::Rect client = platform::client_rect(window);
  platform::WindowHandle view = platform::create_html_view(window, view_id, client);
  if (!view) return -1;
  platform::set_window_data(window, reinterpret_cast<std::intptr_t>(view));
  return 0;
}

int display_html_page(platform::WindowHandle window, std::string_view address) {
  platform::WindowHandle view = view_of(window);
  if (!view) return -1;
  return platform::follow_html_view_link(view, address) ? 0 : -1;
}

int display_html_string(platform::WindowHandle window, std::string_view html) {
  platform::WindowHandle view = view_of(window);
  if (!view) return -1;
  platform::set_html_view_text(view, html);
  return 0;
}

void unembed_browser(platform::WindowHandle window) {
  platform::WindowHandle view = view_of(window);
  if (!view) return;
  // The handle is cleared before the view is destroyed, so view_of no longer hands it out while
  // the destruction runs.
  platform::set_window_data(window, 0);
  platform::destroy_window(view);
}

int browser_translate_accelerator(platform::WindowHandle, int) { return 0; }

void resize_browser(platform::WindowHandle window, int width, int height) {
  if (platform::WindowHandle view = view_of(window)) platform::move_html_view(view, {0, 0, width, height});
}

void browser_page_action(platform::WindowHandle) {}

long browser_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_create:
      ++browser_window_count;
      return embed_browser(window) == 0 ? 0 : -1;
    case platform::msg_size:
      // Both sizes arrive packed in lparam, width in the low word and height in the high word: for
      // 640 by 480 that is 480 * 65536 + 640.
      resize_browser(window, static_cast<int>(platform::low_word(static_cast<std::uintptr_t>(lparam))),
                     static_cast<int>(platform::high_word(static_cast<std::uintptr_t>(lparam))));
      return 0;
    case platform::msg_destroy:
      unembed_browser(window);
      if (window == browser_sample_window) browser_sample_window = nullptr;
      // With two windows open, the first destroyed takes the count to 1 and the loop goes on; the
      // second takes it to 0 and posts the quit message that ends run_message_loop.
      if (--browser_window_count <= 0) {
        browser_window_count = 0;
        platform::post_quit_message(0);
      }
      return 0;
    default: return platform::default_window_proc(window, message, wparam, lparam);
  }
}

int browser_sample_main(std::string_view html) {
  if (!register_browser_class()) return -1;
  browser_sample_window = platform::create_window(browser_class_name, browser_class_name, 0, 0, 0, 640, 480, nullptr);
  if (!browser_sample_window) return -1;
  // The text is set before the window is shown, using the view that msg_create embedded while the
  // window was being made.
  display_html_string(browser_sample_window, html);
  platform::show_window(browser_sample_window, platform::Show::normal);
  return platform::run_message_loop();
}
