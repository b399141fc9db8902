// libFuzzer target: the page mark-up reader, read to its end (inside and
// outside a box).
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "lessons/page_markup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  const int length = static_cast<int>(size);
  for (int in_box = 0; in_box < 2; ++in_box) {
    MarkupReader reader(text, length);
    reader.set_in_box(in_box == 1);
    // The loop has no bound of its own: it ends at end_of_text or when a check aborts.
    for (int items = 0;; ++items) {
      const MarkupItem item = reader.next();
      fuzz::check(item.start >= 0 && item.end <= length && item.length < markup_word_size, "item inside the text");
      // Counting starts at 0, so 10 bytes allow 13 items, the end item included; a reader that
      // stops advancing aborts here.
      fuzz::check(items <= length + 2, "the reader moves on");
      if (item.kind == MarkupKind::end_of_text) break;
    }
  }
  return 0;
}
