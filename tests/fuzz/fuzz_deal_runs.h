// The readers of deal files, single-hand files, the folder pack's INDEX and
// the hand-type list, run on one input each with the deal model's invariants
// checked afterwards; shared by deal_fuzz and the libFuzzer targets.
#pragma once

#include <vector>

namespace fuzz {

extern long deals_loaded;  // inputs that loaded as a deal file
void run_deal(const std::vector<unsigned char>& bytes);
void run_single_hand(const std::vector<unsigned char>& bytes);
void run_index(const std::vector<unsigned char>& bytes);
void run_hand_types(const std::vector<unsigned char>& bytes);

}  // namespace fuzz
