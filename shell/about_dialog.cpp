// The About box and the book's splash.
#include "shell/about_dialog.h"

int about_mode = 1;
int about_is_splash = 0;

void show_about_dialog(int mode) { about_mode = mode == 0 ? 1 : mode; }
