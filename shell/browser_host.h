// The web-browser host of the class "Browser Example", which nothing in the
// program opens. A window keeps an HTML view in its user data: HTML strings
// are shown as text with their formatting, with no script and nothing loaded;
// an address is not shown inside the window but handed to the desktop's
// browser, and only when it is an http or https address.
#pragma once

#include <string_view>

#include "platform/window.h"

constexpr const char* browser_class_name = "Browser Example";
// Windows of the class that exist; the loop of browser_sample_main ends when
// the last one is destroyed.
extern int browser_window_count;
// The window browser_sample_main made; null before and after it.
extern platform::WindowHandle browser_sample_window;

// Registers the class (once); 1 when it is registered.
int register_browser_class();
// Registers the class, opens a window showing `html`, and runs the message
// loop until the last browser window is destroyed; returns the loop's code.
int browser_sample_main(std::string_view html);

// Makes the HTML view filling the window's client area: 0 done (also when
// the window has one already), -1 without a window.
int embed_browser(platform::WindowHandle window);
// Hands an http or https address to the desktop's browser: 0 done, -1
// refused (another kind of address, or no view in the window).
int display_html_page(platform::WindowHandle window, std::string_view address);
// Shows the HTML text in the view: 0 done, -1 no view.
int display_html_string(platform::WindowHandle window, std::string_view html);
// Closes and frees the window's view; harmless without one.
void unembed_browser(platform::WindowHandle window);
// The view takes no accelerators: always 0 (not handled).
int browser_translate_accelerator(platform::WindowHandle window, int key);
// Fits the view to a new client size.
void resize_browser(platform::WindowHandle window, int width, int height);
// The view's stop action: nothing is ever loading, so there is nothing to stop.
void browser_page_action(platform::WindowHandle window);

long browser_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
