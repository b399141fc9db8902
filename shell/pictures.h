// The picture loader and the image slots: every BMP the program shows is read
// by load_dib into a numbered slot, from the folder pack of its folder or from
// the file itself. Callers set image_slot and image_path; painters read the
// slots.
// Invariant: a slot holds a picture only after a successful read; slots 2, 3
// and 10000-10003 are emptied before their file is opened.
#pragma once

#include "deals/content_path.h"  // image_path

#include "platform/canvas.h"
#include "platform/window.h"

extern int image_slot;
extern int picture_palette_size;

// Reads image_path into image_slot (the window is unused on this platform).
void load_dib(platform::WindowHandle window);

// The picture in a slot; an invalid bitmap when the slot is empty. Slots 0
// and 4 are the one main picture.
const platform::Bitmap& slot_picture(int slot);
// 1 when the slot holds a picture.
int slot_has_picture(int slot);
// The picture's size; 0 x 0 when the slot is empty.
platform::Size slot_picture_size(int slot);
// Empties a slot (also used by the owners of the slots).
void delete_slot_picture(int slot);
// Empties every slot (shutdown).
void delete_all_pictures();
