// Picture-loader entry point that the contents screen uses, declared here
// until the picture loader's own header holds it.
#pragma once

#include "platform/canvas.h"

// The picture in an image slot; an invalid bitmap when the slot is empty.
const platform::Bitmap& slot_picture(int slot);
