// The plain text description of a declarer-play deal that dealtool reads and
// writes: hands, contract, auction, the defence script as lines of play,
// pitch lists, defender rules and the lesson text. See dealtool.cpp for the
// format.
#pragma once

#include <string>
#include <vector>

#include "deals/hand_layout.h"

namespace dealtool {

// Parses a description into the deal model (owners, contract, book code, play
// tree, rules, auction) and the lesson text's logical bytes. On an error
// returns false with a message naming the line.
bool parse_description(const std::string& text, std::vector<int>& lesson_text, std::string& error);

// Describes the deal in the model (as the reader left it) in the same format,
// so that the description written back gives the same file.
std::string describe_deal();

// Sets deal_book_code from a deal file's four header characters (trailing
// spaces dropped), as the description names it.
void code_from_header(const std::vector<unsigned char>& bytes);

// Parses the description of a single-hand file into card_owner and the
// record of its auction and play: the four hands, "auction <dealer> <calls>"
// (every call legal) and "play <cards>" (every card legal, after an auction
// that ends in a contract). On an error returns false with a message.
bool parse_hand_layout(const std::string& text, HandLayoutRecord& record, std::string& error);

}  // namespace dealtool
