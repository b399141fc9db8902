// libFuzzer target: the BMP reader, as a file and as a bitmap without its file
// header (a pack member's form).
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/bmp_decode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::DecodedBmp d;
  for (int form = 0; form < 2; ++form) {
    const bool ok = form == 0 ? platform::decode_bmp_file(data, size, d) : platform::decode_dib(data, size, 0, 0, d);
    if (!ok) continue;
    const std::size_t pixels = static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height);
    fuzz::check(static_cast<std::int64_t>(pixels) <= platform::bmp_max_pixels, "picture within the bound");
    fuzz::check((d.indexed ? d.indices.size() : d.colours.size()) == pixels, "every pixel decoded");
  }
  return 0;
}
