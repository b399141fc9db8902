/*
 * Keeps copies of the replay state for each segment, ordered by step, so that a replay can begin
 * at the latest one below its target. An offered stop is kept when it lies far enough in the text
 * from its neighbours on both sides. A restore loads the copy and hands back the offset where
 * reading goes on.
 */
#include "script/step_snapshots.h"

#include <iterator>
#include <map>
#include <vector>

#include "script/replay_state.h"

int step_snapshot_spacing = 4096;
int step_snapshots_on = 1;

namespace {

struct Snapshot {
  int offset_after;
  std::vector<unsigned char> state;
};

// [segment][step]
std::map<int, std::map<int, Snapshot>> snapshots;

}  // namespace

void clear_step_snapshots() { snapshots.clear(); }

void offer_step_snapshot(int segment, int step, int offset_after) {
  if (!step_snapshots_on || step < 1) return;
  std::map<int, Snapshot>& of_segment = snapshots[segment];
  if (of_segment.count(step)) return;
  auto next = of_segment.upper_bound(step);
  if (next != of_segment.begin()) {
    const Snapshot& before = std::prev(next)->second;
    if (offset_after - before.offset_after < step_snapshot_spacing) return;
  }
  // The later neighbour counts too, because a replay can offer stops that lie before snapshots
  // already kept.
  if (next != of_segment.end() && next->second.offset_after - offset_after < step_snapshot_spacing) return;
  Snapshot s{offset_after, std::vector<unsigned char>(replay_state_size())};
  save_replay_state(s.state.data());
  of_segment.emplace(step, std::move(s));
}

int restore_step_snapshot(int segment, int target) {
  if (!step_snapshots_on) return 0;
  auto found = snapshots.find(segment);
  if (found == snapshots.end()) return 0;
  auto next = found->second.lower_bound(target);
  // A snapshot at the target itself is passed over: with steps 3 and 7 kept, target 7 restores
  // step 3.
  if (next == found->second.begin()) return 0;
  const Snapshot& s = std::prev(next)->second;
  load_replay_state(s.state.data());
  return s.offset_after;
}

int step_snapshot_count() {
  int n = 0;
  for (const auto& [segment, of_segment] : snapshots) n += static_cast<int>(of_segment.size());
  return n;
}
