// Small builders for deal-file bytes and for the sample deal the deal tests
// share: a 4-spade contract by South with a short defence script, one rule,
// a pitch list and a 1S-4S auction.
#pragma once

#include <string>
#include <vector>

#include "deals/byte_offset.h"
#include "deals/deal_model.h"

namespace deal_test {

// Deal-file bytes written by hand, every value with the format's offset.
struct DealBytes {
  std::vector<unsigned char> bytes;
  DealBytes& value(int logical) {
    bytes.push_back(static_cast<unsigned char>(logical + format_byte_offset));
    return *this;
  }
  DealBytes& values(const std::vector<int>& logical) {
    for (int v : logical) value(v);
    return *this;
  }
  DealBytes& header(const char* code = "TST ") {
    for (int i = 0; i < 4; ++i) value(static_cast<unsigned char>(code[i]));
    return *this;
  }
  // tricks needed, trump, then owners: every card to the seat of a full
  // standard layout (each seat one suit: South spades, West hearts, ...).
  DealBytes& contract_and_owners(int needed = 10, int strain = 1) {
    value(needed).value(strain);
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 2; rank <= 14; ++rank) value(suit);
      value(0);
    }
    return *this;
  }
  // A node record with a West hand of the 13 hearts (West's suit above).
  DealBytes& node(int rank, int suit, int last_child, int seat, int child_index, int depth, int type = 0) {
    values({rank, suit, last_child, seat, child_index, depth, type});
    for (int rank2 = 2; rank2 <= 14; ++rank2) value(card_code(2, rank2));
    if (type == 2)
      for (int i = 0; i < 28; ++i) value(0);
    return *this;
  }
  DealBytes& end_tree() { return value(192); }
  DealBytes& no_rules() { return value(-1); }
  DealBytes& empty_text() { return value(0); }
  // Twenty cells, given as {level, call} pairs (missing ones empty).
  DealBytes& auction(const std::vector<std::pair<int, int>>& cells = {}) {
    for (int i = 0; i < 20; ++i) {
      const auto cell = i < static_cast<int>(cells.size()) ? cells[i] : std::pair<int, int>{0, 0};
      value(cell.first).value(cell.second);
    }
    return *this;
  }
  // A minimal whole file: header, contract, owners, a root lead, no rules,
  // empty text and an empty auction.
  static DealBytes minimal() {
    DealBytes d;
    d.header().contract_and_owners().node(14, 2, -1, 2, 0, 1).end_tree().no_rules().empty_text().auction();
    return d;
  }
};

// INDEX bytes of a folder pack with the given member names and offsets.
std::vector<unsigned char> index_bytes(const std::vector<std::pair<std::string, int>>& members);

// Puts the sample deal into the model (owners, contract, tree, rules,
// auction, book code "TST").
void set_up_sample_deal();
// The sample deal written by the system's own writer.
std::vector<unsigned char> sample_deal_bytes();
// Reads bytes as a deal file the way the opener does (first byte first).
int read_deal_bytes(const std::vector<unsigned char>& bytes);

}  // namespace deal_test
