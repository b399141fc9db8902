// libFuzzer target: the deal file reader (what loads writes back and loads again).
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_deal_runs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_deal(std::vector<unsigned char>(data, data + size));
  return 0;
}
