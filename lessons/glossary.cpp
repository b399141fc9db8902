// The glossary tables and reader.
#include "lessons/glossary.h"

char glossary_terms[glossary_term_slots][glossary_term_size];
int term_definition[glossary_term_slots];
int definition_first[glossary_term_slots];
int definition_last[glossary_term_slots];
int glossary_term_last = -1;
int glossary_definition_last = -1;
char* glossary_text = nullptr;

void read_glossary() { glossary_term_last = glossary_definition_last = -1; }
void read_glossary_bytes(const unsigned char*, std::size_t) { glossary_term_last = glossary_definition_last = -1; }
void free_glossary() {
  delete[] glossary_text;
  glossary_text = nullptr;
  glossary_term_last = glossary_definition_last = -1;
}
int find_glossary_definition(const char*, int) { return -1; }
const char* glossary_definition(int, int* length) {
  *length = 0;
  return "";
}
