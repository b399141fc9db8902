// The book header, chapter list and position values, and the book-file reader.
//
// The reader consumes each field as the format lays it out (a string field up
// to its full width or its NUL) but stores at most width - 1 bytes and always a
// terminator, and it stops at the end of the data: a short or damaged file
// gives fewer chapters, never unterminated strings.
#include "lessons/book_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "deals/byte_offset.h"
#include "deals/content_stream.h"
#include "script/text_copy.h"

BookHeader book_header{{}, {}, {}, {}, 0, {}, -1};
char (&book_title)[50] = book_header.book_title;
char (&book_code)[20] = book_header.book_code;
char (&book_alt_name)[20] = book_header.book_alt_name;
char (&title_picture)[50] = book_header.title_picture;
int& chapter_count = book_header.chapter_count;
char (&help_file_name)[25] = book_header.help_file_name;
int& current_chapter = book_header.current_chapter;

char chapter_titles[chapter_slots][60];
char chapter_files[chapter_slots][20];
int chapter_flags[chapter_slots];
int chapter_start_step[chapter_slots];
int chapter_start_page[chapter_slots];

int book_open = 0;
int chapter_step = 0;
int chapter_page = 0;
int resume_step = 0;
int contents_pass = 0;
int startup_contents = 0;

namespace {

// A string field of the book file: bytes up to a NUL or `width` bytes.
// Returns false when the data ended inside the field.
bool read_string_field(ContentStream& in, char* target, int width, bool upper_case) {
  int stored = 0;
  for (int i = 0; i < width; ++i) {
    const int c = in.next_byte();
    if (c == -1) {
      target[stored] = 0;
      return false;
    }
    if (c == 0) break;
    if (stored < width - 1) {
      char ch = static_cast<char>(c);
      if (upper_case && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
      target[stored++] = ch;
    }
  }
  target[stored] = 0;
  return true;
}

// A number field: decimal digits, each plus the offset, ended by a byte equal
// to the offset, at most 10 bytes.
bool read_number_field(ContentStream& in, int* value) {
  char digits[11];
  int n = 0;
  for (int i = 0; i < 10; ++i) {
    const int c = in.next_byte();
    if (c == -1) return false;
    if (c == format_byte_offset) break;
    digits[n++] = static_cast<char>(c - format_byte_offset);
  }
  digits[n] = 0;
  *value = std::atoi(digits);
  return true;
}

void clear_chapter_slots() {
  for (int i = 0; i < chapter_slots; ++i) {
    chapter_titles[i][0] = 0;
    chapter_files[i][0] = 0;
    chapter_flags[i] = 1;
    chapter_start_step[i] = 0;
    chapter_start_page[i] = 0;
  }
}

}  // namespace

void new_book() {
  book_open = 1;
  clear_chapter_slots();
  chapter_count = 0;  // the slots are empty, so is the list
}

void read_book_file() {
  ContentStream& in = content_stream;
  chapter_count = 0;
  current_chapter = -1;
  bool ok = read_string_field(in, book_title, 50, false) && read_string_field(in, book_code, 20, false) &&
            read_string_field(in, title_picture, 50, false);
  std::snprintf(help_file_name, sizeof help_file_name, "%s.hlp", book_code);
  if (!ok) return;
  const int count = in.next_byte();
  if (count < 0) return;  // no count: no chapters
  for (int i = 0; i < count && i < max_chapters; ++i) {
    if (!read_string_field(in, chapter_titles[i], 60, false)) break;
    if (!read_string_field(in, chapter_files[i], 20, true)) break;
    chapter_count = i + 1;
    const int flag = in.next_byte();
    if (flag == -1) break;
    chapter_flags[i] = flag - format_byte_offset;
    if (!read_number_field(in, &chapter_start_step[i])) break;
    if (!read_number_field(in, &chapter_start_page[i])) break;
  }
}

void read_book_file(const unsigned char* data, std::size_t size) {
  open_content_bytes(data, size);
  read_book_file();
  content_stream.close();
}

std::vector<unsigned char> book_file_bytes() {
  std::vector<unsigned char> out;
  out.push_back(222);
  auto put_string = [&](const char* text, std::size_t width) {
    std::size_t n = 0;
    for (; n + 1 < width && text[n] != 0; ++n) out.push_back(static_cast<unsigned char>(text[n]));
    out.push_back(0);
  };
  auto put_number = [&](int value) {
    char digits[12];
    std::snprintf(digits, sizeof digits, "%d", value);
    for (int i = 0; digits[i] != 0 && i < 9; ++i) out.push_back(static_cast<unsigned char>(digits[i] + format_byte_offset));
    out.push_back(static_cast<unsigned char>(format_byte_offset));
  };
  put_string(book_title, sizeof book_title);
  put_string(book_code, sizeof book_code);
  put_string(title_picture, sizeof title_picture);
  const int count = chapter_count < 0 ? 0 : chapter_count > 255 ? 255 : chapter_count;
  out.push_back(static_cast<unsigned char>(count));
  for (int i = 0; i < count; ++i) {
    put_string(chapter_titles[i], sizeof chapter_titles[i]);
    put_string(chapter_files[i], sizeof chapter_files[i]);
    out.push_back(static_cast<unsigned char>(chapter_flags[i] + format_byte_offset));
    put_number(chapter_start_step[i]);
    put_number(chapter_start_page[i]);
  }
  return out;
}

bool add_book_chapter(const char* title, const char* file) {
  if (chapter_count < 0) chapter_count = 0;
  if (chapter_count >= max_chapters) return false;
  copy_text(chapter_titles[chapter_count], sizeof chapter_titles[0], title);
  copy_text(chapter_files[chapter_count], sizeof chapter_files[0], file);
  ++chapter_count;
  return true;
}
