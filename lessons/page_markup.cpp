// Reader of the page mark-up.
#include "lessons/page_markup.h"

MarkupReader::MarkupReader(const char* text, int length, int position)
    : text_(text), length_(length), position_(position) {}

MarkupItem MarkupReader::next() { return MarkupItem{}; }
void MarkupReader::append(char, int) {}
MarkupItem MarkupReader::take_word() { return MarkupItem{}; }
MarkupItem MarkupReader::escape(MarkupKind kind, int, int, int) {
  MarkupItem item;
  item.kind = kind;
  return item;
}
