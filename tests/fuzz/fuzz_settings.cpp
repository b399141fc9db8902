// libFuzzer target: the settings files: the user profile, the colour file and
// the resume record, each read from the same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/settings_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::strcpy(user_code, "OSK");
  fuzz::write_user_file("profiles/nprofile.OSK", data, size);
  read_profile();
  fuzz::write_user_file("profiles/ncolor", data, size);
  read_colour_file();
  LastFileRecord record{};
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (decode_last_file_record(bytes, record)) {
    fuzz::check(std::memchr(record.name, 0, sizeof record.name) != nullptr, "record name ends");
    LastFileRecord again{};
    fuzz::check(decode_last_file_record(encode_last_file_record(record), again) == 1, "a record reads back");
  }
  fuzz::write_user_file("LASTFILE", data, size);
  std::string taken;
  take_resume_file(taken);
  return 0;
}
