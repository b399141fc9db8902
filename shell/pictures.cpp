// The picture loader and the image slots.
#include "shell/pictures.h"

int image_slot = 0;
char image_path[100];
int picture_palette_size = 16;

void load_dib(platform::WindowHandle) {}
int slot_has_picture(int) { return 0; }
platform::Size slot_picture_size(int) { return {}; }
void delete_slot_picture(int) {}
void delete_all_pictures() {}
