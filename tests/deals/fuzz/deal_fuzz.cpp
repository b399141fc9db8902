// Fuzzing the readers of outside input (deal files, single-hand files, the
// folder pack's INDEX and the hand-type list) under AddressSanitizer and
// UndefinedBehaviorSanitizer: every prefix of a valid file and seeded random
// byte changes must load or be refused without any report, and whatever
// loads must keep the model's invariants.
//
// Usage: deal_fuzz [rounds [seed]]; DEAL_FUZZ_ROUNDS in the environment also
// sets the rounds (default 20000 per input).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "fuzz/fuzz_deal_runs.h"
#include "deals/byte_offset.h"
#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/folder_pack.h"
#include "deals/content_path.h"
#include "deals/hand_types.h"
#include "script/script_buffers.h"

namespace {

// Where the seed deal's lesson text starts: half the changes land from there
// on, so that the page builder and the auction see damaged input often.
std::size_t deal_text_start = 0;

// A deal exercising every part of the format: the tests' sample deal (a
// branching tree with a Free node and pitch lists), rules of every kind, and
// a lesson text with every page command.
std::vector<unsigned char> seed_deal() {
  deal_test::set_up_sample_deal();
  const std::vector<std::vector<int>> conditions = {
      {0, 204, 7},
      {2, 206, 3, 2, 1, 2, 202, 2, 3, 12, 201, 9, 5},
      {3, 202, 1, 205, 6, 4, 203, 8, 1, 14, 204, 10},
  };
  const int actions[3] = {1, 60, 75};
  std::memset(defender_rules, 0, sizeof defender_rules);
  for (int r = 0; r < 3; ++r) {
    for (std::size_t i = 0; i < conditions[r].size(); ++i) defender_rules[r][i] = conditions[r][i];
    defender_rules[r][36] = actions[r];
    defender_rules[r][37] = r == 1 ? 60 : 200;
    if (r == 1) {
      defender_rules[r][38] = 69;
      defender_rules[r][39] = 200;
    }
  }
  defender_rules_last = 2;
  auction_grid[2][1] = {0, 2};  // West doubles 1S
  std::vector<int> text = {'W', 'i', 'n', ' ', 18, 94, 34, 18, 'a', 16, 'b', ' ', ' ', 20, 65, 62, 1, 'c',
                           ' ', 3, 'K', ')', 19, 34, 19, 1, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
                           1, 18, 22, 18, 13, 22, 23, 24, 127, 200, 200, 200, 200, 42, 43, 44, 45, 46, 47, 48, 49,
                           62, 63, 64, 65, 66, 67, 68, 69, 82, 83, 84, 85, 86, 87, 88, 89, 'x', 13, '.', ','};
  std::vector<unsigned char> bytes;
  write_deal_file_with_text(bytes, text);
  deal_text_start = bytes.size() - 41 - text.size();
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  return bytes;
}

std::vector<unsigned char> seed_single_hand() {
  std::vector<unsigned char> bytes = {201, 'p', 'r', 128, 0, 0};
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 14; rank >= 2; --rank) bytes.push_back(static_cast<unsigned char>((rank + suit) % 4 + 1));
  bytes.insert(bytes.end(), {0, 0, 0});
  return bytes;
}

std::vector<unsigned char> seed_index() {
  return deal_test::index_bytes({{"A.LIN", 0}, {"B.BOK", 1234}, {"TST01.S01", 56789}});
}

std::vector<unsigned char> seed_hand_types() {
  const std::string text = "TST,Test deals\r\nPLY,Play practice\r\nABCDEFG,Long code\nX,Y";
  return {text.begin(), text.end()};
}

std::vector<unsigned char> mutate(std::vector<unsigned char> bytes, std::mt19937& random, std::size_t focus) {
  const int changes = 1 + static_cast<int>(random() % 8);
  const bool tail = focus > 0 && random() % 2 == 0;
  auto at = [&]() -> std::size_t {
    if (tail && bytes.size() > focus) return focus + random() % (bytes.size() - focus);
    return random() % bytes.size();
  };
  for (int i = 0; i < changes; ++i) {
    const unsigned kind = random() % 4;
    if (bytes.empty() || kind == 0) {
      bytes.insert(bytes.begin() + static_cast<long>(bytes.empty() ? 0 : at()),
                   static_cast<unsigned char>(random()));
    } else if (kind == 1) {
      bytes.erase(bytes.begin() + static_cast<long>(at()));
    } else if (kind == 2) {
      bytes[at()] = static_cast<unsigned char>(random());
    } else {
      // A logical value near the edges of the format's ranges.
      static const int edges[] = {-1, 0, 1, 5, 6, 7, 13, 14, 15, 29, 30, 36, 38, 61, 100, 192, 200, 206, 222};
      bytes[at()] = static_cast<unsigned char>(edges[random() % 19] + format_byte_offset);
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  long rounds = 20000;
  if (const char* env = std::getenv("DEAL_FUZZ_ROUNDS")) rounds = std::atol(env);
  if (argc > 1) rounds = std::atol(argv[1]);
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261218u;
  struct Input {
    const char* name;
    std::vector<unsigned char> bytes;
    void (*run)(const std::vector<unsigned char>&);
  };
  const Input inputs[] = {
      {"deal file", seed_deal(), fuzz::run_deal},
      {"single-hand file", seed_single_hand(), fuzz::run_single_hand},
      {"INDEX", seed_index(), fuzz::run_index},
      {"HTYPES", seed_hand_types(), fuzz::run_hand_types},
  };
  // The seed deal must itself load.
  reset_deal_state();
  open_content_bytes(inputs[0].bytes.data(), inputs[0].bytes.size());
  if (!read_deal_file(content_stream.next_byte())) {
    std::fprintf(stderr, "the seed deal does not load\n");
    return 1;
  }
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  free_page_records();
  std::mt19937 random(seed);
  for (const Input& input : inputs) {
    for (std::size_t n = 0; n <= input.bytes.size(); ++n)
      input.run(std::vector<unsigned char>(input.bytes.begin(), input.bytes.begin() + static_cast<long>(n)));
    const std::size_t focus = input.run == fuzz::run_deal ? deal_text_start : 0;
    for (long i = 0; i < rounds; ++i) input.run(mutate(input.bytes, random, focus));
    std::printf("%s: %zu prefixes and %ld changed copies\n", input.name, input.bytes.size() + 1, rounds);
  }
  std::printf("deal files that loaded: %ld\n", fuzz::deals_loaded);
  return 0;
}
