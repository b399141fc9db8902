// libFuzzer target: the book file reader.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "lessons/book_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The book fields are globals that outlive one input, so each run starts from new_book.
  new_book();
  read_book_file(data, size);
  // memchr stays within the array even when no terminator exists.
  fuzz::check(std::memchr(book_title, 0, sizeof book_title) != nullptr, "book title ends");
  fuzz::check(std::memchr(book_code, 0, sizeof book_code) != nullptr, "book code ends");
  return 0;
}
