// libFuzzer target: the glossary reader and its look-up over its own text.
#include <cstdint>

#include "lessons/glossary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  read_glossary_bytes(data, size);
  const char* text = reinterpret_cast<const char*>(data);
  const int length = static_cast<int>(size < 60 ? size : 60);
  for (int n = 1; n <= length; ++n) {
    const int d = find_glossary_definition(text, n);
    if (d >= 0) {
      int definition_length = 0;
      glossary_definition(d, &definition_length);
    }
  }
  free_glossary();
  return 0;
}
