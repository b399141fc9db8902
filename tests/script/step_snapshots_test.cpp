// Stepping back from snapshots: walking back through a script with a snapshot
// at every stop gives, at every stop, the state a replay from the text's
// start gives (the test snapshot of the engine and every registered block),
// and each registered block that a step back must restore is seen by the
// test snapshot or by another block, so a block left unregistered shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "script/replay_state.h"
#include "script/script_buffers.h"
#include "script/script_state.h"
#include "script/step_snapshots.h"
#include "script/stepping.h"
#include "script_test_support.h"
#include "support/test_support.h"

namespace {

struct Stop {
  EngineSnapshot engine;
  std::vector<unsigned char> blocks;
};

// The blocks' bytes, with block `hidden` (if any) cleared, and the trick
// records of cards not played (which take-backs mark as they go) left out.
std::vector<unsigned char> registered_state(int hidden) {
  std::vector<unsigned char> bytes(replay_state_size());
  save_replay_state(bytes.data());
  std::size_t at = 0;
  for (int i = 0; i < replay_state_block_count(); ++i) {
    const std::size_t size = replay_state_block(i).size;
    if (i == hidden) std::memset(bytes.data() + at, 0, size);
    if (replay_state_block(i).data == static_cast<void*>(trick_table)) {
      for (int t = 0; t < 15; ++t)
        for (int p = 0; p < 6; ++p)
          if (!(t < current_trick || (t == current_trick && p < trick_position)))
            std::memset(bytes.data() + at + sizeof(TrickPlay) * static_cast<std::size_t>(t * 6 + p), 0, sizeof(TrickPlay));
    }
    at += size;
  }
  return bytes;
}

// The registered block holding byte `at`.
std::string block_at(std::size_t at) {
  for (int i = 0; i < replay_state_block_count(); ++i) {
    if (at < replay_state_block(i).size) return std::string(replay_state_block(i).name) + " byte " + std::to_string(at);
    at -= replay_state_block(i).size;
  }
  return "?";
}

// Steps forward to the end of the text, then back stop by stop to the first.
std::vector<Stop> walk_back(const std::string& text, bool snapshots, int hidden = -1) {
  step_snapshots_on = snapshots ? 1 : 0;
  step_snapshot_spacing = 1;
  load_script_text(text);
  while (resume_offset > 0) step_forward();
  std::vector<Stop> stops;
  while (step_count > 1) {
    quick_play = 1;
    step_back();
    stops.push_back(Stop{take_snapshot(), registered_state(hidden)});
  }
  step_snapshots_on = 1;
  step_snapshot_spacing = 4096;
  return stops;
}

// The first difference between two walks, or "" when there is none.
std::string difference(const std::vector<Stop>& a, const std::vector<Stop>& b) {
  if (a.size() != b.size()) return "the walks have " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " stops";
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!(a[k].engine == b[k].engine))
      return "stop " + std::to_string(k) + ":\n  " + describe(a[k].engine) + "\n  " + describe(b[k].engine);
    for (std::size_t i = 0; i < a[k].blocks.size(); ++i)
      if (a[k].blocks[i] != b[k].blocks[i]) return "stop " + std::to_string(k) + ": block " + block_at(i);
  }
  return "";
}

class StepSnapshots : public ::testing::TestWithParam<const char*> {};

TEST_P(StepSnapshots, WalkingBackGivesWhatAReplayFromTheStartGives) {
  const std::string text = read_fixture(GetParam());
  const std::vector<Stop> full = walk_back(text, false);
  ASSERT_GE(full.size(), 6u);
  const std::vector<Stop> from_snapshots = walk_back(text, true);
  EXPECT_GT(step_snapshot_count(), 3);
  EXPECT_EQ("", difference(full, from_snapshots));
}

// A block left out of the snapshots (as a module that forgot its one
// registering line) is caught by the engine snapshot the stepping tests
// compare: the walk back then differs from the full replays in what a student
// sees (cards, auction, page text).
TEST(StepSnapshots, ALeftOutBlockShowsInTheEngineSnapshot) {
  const std::string text = read_fixture("script/single_deal.lin");
  const std::vector<Stop> full = walk_back(text, false);
  const void* seen[] = {card_owner, auction_grid, commentary_text};
  int checked = 0;
  for (int i = 0; i < replay_state_block_count(); ++i) {
    bool listed = false;
    for (const void* p : seen) listed = listed || replay_state_block(i).data == p;
    if (!listed) continue;
    set_replay_state_skipped(i, true);
    const std::vector<Stop> left_out = walk_back(text, true);
    set_replay_state_skipped(i, false);
    bool differs = left_out.size() != full.size();
    for (std::size_t k = 0; !differs && k < full.size(); ++k) differs = !(left_out[k].engine == full[k].engine);
    EXPECT_TRUE(differs) << "block " << replay_state_block(i).name << " left out goes unseen";
    ++checked;
  }
  EXPECT_EQ(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StepSnapshots,
                         ::testing::Values("script/lesson_pages.lin", "script/single_deal.lin", "script/match.lin"));

}  // namespace

// A long played movie keeps its snapshots in a few times its own size: each
// snapshot holds only what differs from a full copy its neighbours share, and
// a walk back from there still gives what replays from the start give.
TEST(StepSnapshots, ALongMovieKeepsItsSnapshotsInAFewTimesItsSize) {
  const std::string board = read_fixture("script/single_deal.lin");
  std::string text;
  for (int n = 1; text.size() + board.size() + 16 < 100000; ++n) text += "qx|o" + std::to_string(n) + "|" + board;
  load_script_text(text);
  while (resume_offset > 0) step_forward();
  EXPECT_GT(step_snapshot_count(), 20);
  EXPECT_LE(step_snapshot_bytes(), 4 * text.size());
  const EngineSnapshot at_end = take_snapshot();
  quick_play = 1;
  step_back();
  step_back();
  quick_play = 1;
  step_forward();
  step_forward();
  EXPECT_TRUE(take_snapshot() == at_end) << describe(take_snapshot()) << "\n" << describe(at_end);
}
