// dealtool: the authoring tool for declarer-play deals, on the program's own
// deal-file writer and reader.
//
//   dealtool write <description.txt> <deal-file>   write a deal file from a description
//   dealtool dump <deal-file>                       print a deal file as a description
//   dealtool pack <folder> <file>...                write <folder>/INDEX and <folder>/DATA
//   dealtool hand <description.txt> <file>          write a single-hand file (a hand layout)
//
// The description is plain text, one statement a line; '#' starts a comment
// (except in text lines). Cards are a suit letter and a rank: SA, HT or H10, D2.
//
//   code TST                  the deal set's code (the name's letters, at most 4)
//   contract 4S               level and strain: C D H S NT (South declares)
//   north KQT2 A32 K43 762    a hand: spades hearts diamonds clubs, '-' a void
//   south / west / east       the other three hands (52 cards in all)
//   auction S 1S P 4S P P P   dealer, then calls: 1C..7NT, P, X, XX (at most 5 rounds)
//   line CK C2 C4 CA SA dead  a line of the defence script from West's lead,
//                             every card in play order; lines share their
//                             common beginning, and a new card below a shared
//                             card is another alternative (at most 6). The last
//                             card may be marked: bound (default; the script
//                             goes on), dead (the trick search defends after
//                             it: a student's card) or free (the rules defend
//                             after it: a defender's card).
//   west 65 QJT9 QJT9 KQJ     after a line: West's 13 cards on the nodes of that
//                             line (for lines that re-deal the defence)
//   pitch west D9 !H9         after a line ending "free": West's (or East's)
//                             discard order; '!' marks a floating card
//   rule <conditions> => <action> [west <cards>]
//                             a defender rule, tried in the order given.
//                             Conditions, joined by ';', each "<who> <kind>":
//                             who S W N E, EW, NS; kinds: lead, play, pitch
//                             (must discard), winning, has <card>, hasnt <card>,
//                             played <card>, led <suit>, random <0-10>,
//                             len <suit> <|=|> <number or seat>.
//                             Action: none, pitch, low <suit>, high <suit> or a
//                             card. "west" lists the hand the rule deals West
//                             (up to 13 cards; "Sx" any spade).
//   text <words>              a line of the lesson text (shown on the page while
//                             a deal of a book is played); in it [played CA SA], [back CA],
//                             [westhand <13 cards>], [mark <seat|NS|EW> <suit>]
//                             and card mentions @HA.
//
// A hand layout's description has the four hands, and may record an auction
// and a play that stepping through the layout shows call by call and card by
// card:
//
//   auction W P 1H P 4H P P P any number of legal calls from the dealer
//   play SK S3 SA S2 ...      legal cards in play order from the opening
//                             lead (only after an auction ending in a contract)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_tools.h"
#include "description.h"

namespace {

bool read_file(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int usage() {
  std::cerr << "usage: dealtool write <description> <deal-file>\n"
               "       dealtool dump <deal-file>\n"
               "       dealtool pack <folder> <file>...\n"
               "       dealtool hand <description> <single-hand-file>\n";
  return 2;
}

int read_deal(const std::vector<unsigned char>& bytes) {
  open_content_bytes(bytes.data(), bytes.size());
  const int first = content_stream.next_byte();
  const int ok = first >= 0 && first != 201 && first != 222 ? read_deal_file(first) : 0;
  content_stream.close();
  return ok;
}

int write_command(const std::string& description_path, const std::string& out_path) {
  std::vector<unsigned char> source;
  if (!read_file(description_path, source)) {
    std::cerr << "dealtool: cannot read " << description_path << "\n";
    return 1;
  }
  std::vector<int> text;
  std::string error;
  if (!dealtool::parse_description(std::string(source.begin(), source.end()), text, error)) {
    std::cerr << description_path << ": " << error << "\n";
    return 1;
  }
  std::vector<unsigned char> bytes;
  if (!write_deal_file_with_text(bytes, text, &error)) {
    std::cerr << description_path << ": " << error << "\n";
    return 1;
  }
  // What is written must read back: the program refuses anything else.
  if (!read_deal(bytes)) {
    std::cerr << "dealtool: the deal does not read back (is the code's first letter unusual?)\n";
    return 1;
  }
  if (!write_bytes_to_path(out_path, bytes)) {
    std::cerr << "dealtool: cannot write " << out_path << "\n";
    return 1;
  }
  return 0;
}

int hand_command(const std::string& description_path, const std::string& out_path) {
  std::vector<unsigned char> source;
  if (!read_file(description_path, source)) {
    std::cerr << "dealtool: cannot read " << description_path << "\n";
    return 1;
  }
  HandLayoutRecord record;
  std::string error;
  if (!dealtool::parse_hand_layout(std::string(source.begin(), source.end()), record, error)) {
    std::cerr << description_path << ": " << error << "\n";
    return 1;
  }
  std::vector<unsigned char> bytes;
  write_hand_layout(bytes, record);
  if (!write_bytes_to_path(out_path, bytes)) {
    std::cerr << "dealtool: cannot write " << out_path << "\n";
    return 1;
  }
  return 0;
}

int dump_command(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!read_file(path, bytes)) {
    std::cerr << "dealtool: cannot read " << path << "\n";
    return 1;
  }
  if (!read_deal(bytes)) {
    std::cerr << path << ": not a deal file, or a damaged one\n";
    return 1;
  }
  dealtool::code_from_header(bytes);
  std::cout << dealtool::describe_deal();
  return 0;
}

int pack_command(const std::string& folder, const std::vector<std::string>& files) {
  std::vector<std::pair<std::string, std::vector<unsigned char>>> members;
  for (const std::string& file : files) {
    std::vector<unsigned char> bytes;
    if (!read_file(file, bytes)) {
      std::cerr << "dealtool: cannot read " << file << "\n";
      return 1;
    }
    members.push_back({std::filesystem::path(file).filename().string(), std::move(bytes)});
  }
  std::vector<unsigned char> index, data;
  std::string error;
  if (!build_folder_pack(members, index, data, error)) {
    std::cerr << "dealtool: " << error << "\n";
    return 1;
  }
  const std::filesystem::path out(folder);
  if (!write_bytes_to_path((out / "INDEX").string(), index) || !write_bytes_to_path((out / "DATA").string(), data)) {
    std::cerr << "dealtool: cannot write the pack in " << folder << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "write" && argc == 4) return write_command(argv[2], argv[3]);
  if (command == "hand" && argc == 4) return hand_command(argv[2], argv[3]);
  if (command == "dump" && argc == 3) return dump_command(argv[2]);
  if (command == "pack" && argc >= 4) return pack_command(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  return usage();
}
