// The glossary tables and their reader.
//
// File format: entries "\TERM1,TERM2,...\definition\"; anything between one
// entry's closing '\' and the next opening '\' is ignored; a byte 255 or the
// end of the file ends the reading at once.
//
// Kept safe against damaged files: an entry whose terms are cut off by the end
// of the file is dropped whole (none of its terms may point at a definition
// that never came); an empty definition is stored as empty (last = first - 1)
// and looks up as "no definition", so no tooltip shows a neighbour's byte;
// freeing the text also empties the tables.
#include "lessons/glossary.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "lessons/book_file.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "shell/language_tables.h"

char glossary_terms[glossary_term_slots][glossary_term_size];
int term_definition[glossary_term_slots];
int definition_first[glossary_term_slots];
int definition_last[glossary_term_slots];
int glossary_term_last = -1;
int glossary_definition_last = -1;
char* glossary_text = nullptr;

namespace {

char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : static_cast<char>(c); }

}  // namespace

void read_glossary_bytes(const unsigned char* data, std::size_t size) {
  glossary_term_last = -1;
  glossary_definition_last = -1;
  if (glossary_text == nullptr) {
    glossary_text = new (std::nothrow) char[glossary_text_size];
    if (glossary_text == nullptr) return;
  }
  std::memset(glossary_text, 0, glossary_text_size);

  std::size_t at = 0;
  auto next = [&]() -> int {
    if (at >= size || data[at] == 255) return -1;
    return data[at++];
  };
  int offset = 0;
  for (;;) {
    int c;
    do c = next();
    while (c != -1 && c != '\\');
    if (c == -1) return;

    // The terms of one entry, all sharing the definition that follows.
    const int first_term = glossary_term_last + 1;
    if (first_term >= glossary_term_slots) return;
    glossary_term_last = first_term;
    int length = 0;
    glossary_terms[first_term][0] = 0;
    term_definition[first_term] = glossary_definition_last + 1;
    for (;;) {
      c = next();
      if (c == -1 || (c == ',' && glossary_term_last + 1 >= glossary_term_slots)) {
        glossary_term_last = first_term - 1;  // the entry is incomplete: drop it
        return;
      }
      if (c == '\\') break;
      if (c == ',') {
        const int t = ++glossary_term_last;
        glossary_terms[t][0] = 0;
        term_definition[t] = glossary_definition_last + 1;
        length = 0;
        continue;
      }
      if (length < glossary_term_size - 1) {
        char* term = glossary_terms[glossary_term_last];
        term[length++] = upper(static_cast<unsigned char>(c));
        term[length] = 0;
      }
    }

    const int d = ++glossary_definition_last;
    definition_first[d] = offset;
    definition_last[d] = offset - 1;
    for (;;) {
      c = next();
      if (c == -1) return;
      if (c == '\\') break;
      glossary_text[offset] = static_cast<char>(c);
      definition_last[d] = offset;
      if (offset < glossary_text_size - 1) ++offset;
    }
  }
}

void read_glossary() {
  glossary_term_last = -1;
  glossary_definition_last = -1;
  const std::string name = std::string("hands\\") + book_code + "\\glossary.txt";
  std::vector<std::uint8_t> bytes;
  if (!platform::read_whole_file(name, bytes)) return;
  // A glossary in UTF-8 becomes the language's code page as it is read.
  bytes.push_back(0);
  const std::size_t length = platform::convert_utf8_in_place(reinterpret_cast<char*>(bytes.data()), bytes.size() - 1,
                                                             platform::content_charset(language_id));
  read_glossary_bytes(bytes.data(), length);
}

void free_glossary() {
  delete[] glossary_text;
  glossary_text = nullptr;
  glossary_term_last = -1;
  glossary_definition_last = -1;
}

int find_glossary_definition(const char* text, int length) {
  if (glossary_text == nullptr || text == nullptr || length <= 0) return -1;
  char wanted[glossary_term_size];
  int n = 0;
  for (int i = 0; i < length && n < glossary_term_size - 1; ++i)
    wanted[n++] = upper(static_cast<unsigned char>(text[i]));
  wanted[n] = 0;
  for (int t = 0; t <= glossary_term_last; ++t) {
    if (std::strcmp(glossary_terms[t], wanted) != 0) continue;
    const int d = term_definition[t];
    if (d < 0 || d > glossary_definition_last) return -1;
    return definition_last[d] >= definition_first[d] ? d : -1;
  }
  return -1;
}

const char* glossary_definition(int d, int* length) {
  *length = 0;
  if (glossary_text == nullptr || d < 0 || d > glossary_definition_last) return "";
  if (definition_last[d] < definition_first[d]) return "";
  *length = definition_last[d] - definition_first[d] + 1;
  return glossary_text + definition_first[d];
}
