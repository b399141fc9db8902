/*
 * Reads and writes the optional record that follows a single-hand layout. The reader fills a local
 * copy and publishes it in hand_layout_record only after the last card has passed its check, so
 * other code sees a whole record or an empty one. The writer emits the layout from card_owner and
 * takes the record from its caller, in the same field order as the reader expects.
 */
#include "deals/hand_layout.h"

#include "deals/content_stream.h"
#include "deals/deal_model.h"

HandLayoutRecord hand_layout_record;

namespace {

constexpr unsigned char record_marker[4] = {'R', 'E', 'C', 1};

}  // namespace

// Splits the code into tens and units: 35 is level 3, call 5 and passes, while 80 is level 8 and
// fails.
bool valid_call_code(int code) {
  const int level = code / 10, call = code % 10;
  if (level == 0) return call >= call_pass && call <= call_redouble;
  return level >= 1 && level <= 7 && call >= 0 && call <= 5;
}

void read_hand_layout_record() {
  HandLayoutRecord& r = hand_layout_record;
  r = HandLayoutRecord{};
  ContentStream& in = content_stream;
  for (unsigned char expected : record_marker)
    if (in.next_byte() != expected) return;
  HandLayoutRecord read{};
  read.dealer = in.next_byte();
  read.call_count = in.next_byte();
  if (!valid_seat(read.dealer) || read.call_count < 0 || read.call_count > 99) return;
  for (int i = 0; i < read.call_count; ++i) {
    read.calls[i] = in.next_byte();
    if (!valid_call_code(read.calls[i])) return;
  }
  read.card_count = in.next_byte();
  if (read.card_count < 0 || read.card_count > 52) return;
  // Indexed directly by suit and rank, so row 0 and the low columns stay unused. A repeated card
  // rejects the whole record.
  bool seen[5][15] = {};
  for (int i = 0; i < read.card_count; ++i) {
    const int code = in.next_byte();
    if (!valid_card_code(code) || seen[code_suit(code)][code_rank(code)]) return;
    seen[code_suit(code)][code_rank(code)] = true;
    read.cards[i] = code;
  }
  r = read;
}

void write_hand_layout(std::vector<unsigned char>& bytes, const HandLayoutRecord& record) {
  bytes = {201, 128, 0, 0};
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 14; rank >= 2; --rank) {
      const int owner = card_owner[suit][rank];
      // A negative owner is written as its magnitude, so -3 becomes 3.
      bytes.push_back(static_cast<unsigned char>(owner < 0 ? -owner : owner));
    }
  bytes.insert(bytes.end(), {0, 0, 0});
  if (!valid_seat(record.dealer)) return;
  bytes.insert(bytes.end(), record_marker, record_marker + 4);
  bytes.push_back(static_cast<unsigned char>(record.dealer));
  bytes.push_back(static_cast<unsigned char>(record.call_count));
  for (int i = 0; i < record.call_count; ++i) bytes.push_back(static_cast<unsigned char>(record.calls[i]));
  bytes.push_back(static_cast<unsigned char>(record.card_count));
  for (int i = 0; i < record.card_count; ++i) bytes.push_back(static_cast<unsigned char>(record.cards[i]));
}
