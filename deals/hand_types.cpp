// The hand-type list "HTYPES." (codes of the deal sets that are declarer-play
// deals, with their descriptions) and the choice of a deal file's mode.
// Invariant: a code holds at most 5 characters and a description at most 49,
// whatever the file holds; at most 50 entries.
#include <cstring>
#include <vector>

#include "deals/content_stream.h"
#include "deals/deal_model.h"
#include "deals/content_path.h"
#include "deals/hand_types.h"

char hand_type_codes[50][6];
char hand_type_names[50][50];
int hand_type_last = -1;

void read_hand_types_bytes(const unsigned char* data, unsigned long size) {
  unsigned long at = 0;
  auto next = [&]() -> int { return at < size ? data[at++] : -1; };
  int complete = 0;
  for (int line = 0; line < 50; ++line) {
    int c = next();
    if (c < 0 || c == 26) break;
    char* code = hand_type_codes[line];
    int n = 0;
    bool ended = false;
    while (c != ',') {
      if (c < 0) {
        ended = true;
        break;
      }
      if (n < 5) code[n++] = static_cast<char>(c);
      c = next();
    }
    code[n] = 0;
    if (ended) break;  // the end inside a code drops the line
    char* name = hand_type_names[line];
    n = 0;
    for (;;) {
      c = next();
      if (c < 0) break;
      if (c == 13) {
        // Skip the line feed of a CR-LF pair.
        if (at < size && data[at] == 10) ++at;
        break;
      }
      if (c == 10) break;  // a line ended by a line feed alone
      if (n < 49) name[n++] = static_cast<char>(c);
    }
    name[n] = 0;
    ++complete;
    if (c < 0) break;
  }
  hand_type_last = complete - 1;
}

void read_hand_types() {
  std::vector<unsigned char> bytes;
  hand_type_last = -1;
  if (!read_content_file("HTYPES.", bytes)) return;
  read_hand_types_bytes(bytes.data(), bytes.size());
}

void decide_deal_mode() {
  program_mode = 4;
  for (int i = 0; i <= hand_type_last && i < 50; ++i) {
    if (std::strcmp(deal_book_code, hand_type_codes[i]) == 0) {
      program_mode = 1;
      pass_count = 3;
      seat_to_act = 2;
      return;
    }
  }
}
