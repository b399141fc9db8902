// The About box and the book's splash: one modal box shown when a book is
// opened (the splash picture for 5 seconds when the book has one, else the
// About box with the title picture, the logo and OK).
#pragma once

#include "platform/window.h"

// 1 About (0 is taken as 1), 2 launcher, 3 main menu, 4 open chooser; after a
// chooser button closed the box, that button's id (104-113).
extern int about_mode;
extern int about_is_splash;  // 1 while the box is shown as the splash
// The box while it runs; null otherwise.
extern platform::WindowHandle about_box_window;

// Runs the box modally; returns when it is closed.
void show_about_dialog(int mode);
