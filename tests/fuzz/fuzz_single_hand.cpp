// libFuzzer target: the single-hand file reader and the folder pack's INDEX
// (the first byte chooses which of the two reads the rest).
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_deal_runs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<unsigned char> rest(data + 1, data + size);
  if (data[0] & 1) fuzz::run_index(rest);
  else fuzz::run_single_hand(rest);
  return 0;
}
