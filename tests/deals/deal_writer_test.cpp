// The deal-file writer refuses a value that does not fit a byte of the file
// and says where it is; dealtool's description names the line of such a value.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "deals/deal_file.h"
#include "deals/deal_tools.h"
#include "description.h"
#include "support/test_support.h"

namespace {

// A fixture that cannot be opened gives an empty string here, with no error of its own.
std::string sample_description() {
  std::ifstream in(test_support::fixture("deals/sample_deal.txt"));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int line_count(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Parsing leaves the tree in a global. Setting the root to null after freeing keeps later code
// from touching dead nodes.
void forget_tree() {
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
}

}  // namespace

TEST(DealWriter, AValueThatDoesNotFitIsAnErrorNotCutToFit) {
  std::vector<int> lesson;
  std::string error;
  ASSERT_TRUE(dealtool::parse_description(sample_description(), lesson, error)) << error;
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(write_deal_file_with_text(bytes, lesson, &error)) << error;
  EXPECT_TRUE(error.empty());

  // A byte ends at 255. The message counts rules from 1, so index 1 is reported as rule 2.
  defender_rules[1][3] = 300;
  EXPECT_FALSE(write_deal_file_with_text(bytes, lesson, &error));
  EXPECT_NE(error.find("rule 2"), std::string::npos) << error;
  EXPECT_NE(error.find("300"), std::string::npos) << error;
  // Restored so that the writes below can fail for the lesson text alone.
  defender_rules[1][3] = 2;

  // A lesson character above 222, and a byte 0 that would end the text.
  EXPECT_FALSE(write_deal_file_with_text(bytes, {'A', 240}, &error));
  EXPECT_NE(error.find("lesson text"), std::string::npos) << error;
  EXPECT_FALSE(write_deal_file_with_text(bytes, {'A', 0, 'B'}, &error));
  EXPECT_NE(error.find("lesson text"), std::string::npos) << error;
  EXPECT_TRUE(write_deal_file_with_text(bytes, {'A', 222}, &error)) << error;
  forget_tree();
}

TEST(DealWriter, TheDescriptionNamesTheLineOfAValueThatDoesNotFit) {
  const std::string sample = sample_description();
  // The added line's number is one more than the sample's line breaks, which holds as long as the
  // sample itself ends in a line break.
  const std::string line = "line " + std::to_string(line_count(sample) + 1) + ":";
  // The byte \xe9 is 233, above the 222 that the writer takes; the space after it ends the hex
  // escape.
  const struct {
    const char* added;
    const char* message;
  } cases[] = {
      {"rule W lead ; W random 300 => pitch\n", "random"},
      {"text Caf\xe9 au lait\n", "does not fit"},
  };
  for (const auto& c : cases) {
    std::vector<int> lesson;
    std::string error;
    EXPECT_FALSE(dealtool::parse_description(sample + c.added, lesson, error)) << c.added;
    EXPECT_NE(error.find(line), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A failed parse may already have built the sample's tree, so it is freed in each round.
    forget_tree();
  }
}
