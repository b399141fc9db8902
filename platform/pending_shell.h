// A BMP writer for the tools that draw resources, declared here until the
// platform's canvas header holds it.
#pragma once

#include <filesystem>

#include "platform/canvas.h"

namespace platform {

// Writes the picture as a 24-bit bottom-up BMP; false when it cannot be written.
bool save_bitmap_bmp(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace platform
