// The open-match dialog run by hand: the chosen match file opens, a title
// beginning with "!" merges the closed room of "closed.lin", and a name that
// reaches outside the program's folders is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "script/dormant_tools.h"
#include "script/match_record.h"
#include "script_test_support.h"

namespace {

// A failed ASSERT_TRUE returns only from this helper, and the test that called it goes on.
void write_match(const std::string& name, const std::string& text) {
  ASSERT_TRUE(platform::write_whole_file(name, std::vector<std::uint8_t>(text.begin(), text.end())));
}

class OpenMatch : public WithTableWindow {
 protected:
  // Sets the answer the file dialog will give, with nullopt for a cancel. The reply is copied into
  // the hook, but "asked" is reached through this, so the hook must not run once the fixture is
  // gone.
  void choose(std::optional<std::string> reply) {
    platform::test::set_open_file_hook([this, reply](const std::string& folder, const std::string& filter,
                                                     const std::string& pattern) {
      asked = folder + "|" + filter + "|" + pattern;
      return reply;
    });
  }
  std::string asked;
};

// RS gives two results for each board, open room first. Here each second one is empty, so the
// closed room has no result until a merge brings it.
const std::string open_room =
    "vg|!Cup,Final,I,1,2,Lions,0,Tigers,0|pn|Ann,Bob,Cid,Dee,x1,x2,x3,x4|rs|4SN=,,3NS=,,|"
    "qx|o1|md|3SAQ754HK62D8CA843,SK98HAJ9DKJT753C6,SJT63HT8DAQ9CQJ72,|pg||";
// The open-room results and names differ from those in the other file on purpose: if the merge
// took over both rooms, 1NN= would replace 4SN= and the checks would show it.
const std::string closed_room =
    "vg|!Cup,Final,I,1,2,Lions,0,Tigers,0|pn|y1,y2,y3,y4,Eve,Fay,Gus,Hal|rs|1NN=,4SN-1,1NN=,3NS-2,|"
    "qx|c1|md|3SAQ754HK62D8CA843,SK98HAJ9DKJT753C6,SJT63HT8DAQ9CQJ72,|pg||";

TEST_F(OpenMatch, AnExclaimedTitleMergesTheClosedRoomOfTheSameFolder) {
  write_match("matches\\cup.lin", open_room);
  write_match("matches\\closed.lin", closed_room);
  choose("matches\\cup.lin");
  open_match_dialog();
  EXPECT_EQ(asked, "matches|Bridge match *.lin|*.lin");
  EXPECT_TRUE(platform::test::shown_message_boxes().empty());
  EXPECT_STREQ(current_path, "matches\\cup.lin") << "the path is restored after the merge";
  EXPECT_EQ(closed_room_pass, 0);
  EXPECT_STREQ(player_names[0][1], "Ann") << "the open room's names stay";
  EXPECT_STREQ(player_names[1][1], "Eve") << "the closed room's names come from closed.lin";
  // Four spades need 6 + 4 = 10 tricks; the 1NN= of closed.lin would have left 7 here.
  EXPECT_EQ(board_tricks_needed[0][0], 10) << "open room result of board 1 stays";
  // 4SN-1 is one short of ten tricks, so 9 were made; in the same way 3NS-2 on board 2 gives 9 - 2
  // = 7.
  EXPECT_EQ(board_tricks_made[1][0], 9) << "closed room result of board 1 is merged";
  EXPECT_EQ(board_tricks_needed[0][1], 9);
  EXPECT_EQ(board_tricks_made[1][1], 7);
  EXPECT_NE(board_swings[0], 0) << "the merged board is scored";
}

TEST_F(OpenMatch, APlainTitleOpensOneFile) {
  std::string plain = open_room;
  // Only the "!" goes, and closed.lin still lies in the folder, so it is the title that decides
  // about the merge and not the presence of the file.
  plain.replace(plain.find("!Cup"), 4, "Cup");
  write_match("matches\\plain.lin", plain);
  write_match("matches\\closed.lin", closed_room);
  choose("matches\\plain.lin");
  open_match_dialog();
  EXPECT_STREQ(player_names[1][1], "x1");
  // -1 marks a board without a result, which is what the empty closed-room entry leaves.
  EXPECT_EQ(board_tricks_made[1][0], -1);
}

TEST_F(OpenMatch, CancellingOpensNothing) {
  // The path is set to a known name first, so that any opening would show as a change.
  std::snprintf(current_path, sizeof current_path, "%s", "before.lin");
  choose(std::nullopt);
  open_match_dialog();
  EXPECT_STREQ(current_path, "before.lin");
}

TEST_F(OpenMatch, NamesOutsideTheProgramFoldersAreRefused) {
  // The third name starts inside a proper folder and then climbs two levels, ending above the
  // program folder, so looking at the start of a name is not enough.
  for (const char* name : {"/etc/passwd", "..\\..\\secret.lin", "matches\\..\\..\\x.lin", "C:\\x.lin", ""}) {
    // The reset drops the message box of the name before, so the count of one below holds for each
    // name alone. The hook is set after it.
    platform::test::reset();
    std::snprintf(current_path, sizeof current_path, "%s", "before.lin");
    choose(std::string(name));
    open_match_dialog();
    EXPECT_STREQ(current_path, "before.lin") << name;
    ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u) << name;
    EXPECT_NE(platform::test::shown_message_boxes()[0].text.find("not inside the program folder"), std::string::npos);
  }
}

}  // namespace
