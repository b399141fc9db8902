#include "script/step_snapshots.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "script/replay_state.h"

int step_snapshot_spacing = 4096;
int step_snapshots_on = 1;

namespace {

using Bytes = std::vector<unsigned char>;

// Most of the state (the page text, the explanations, the names) stays the
// same from one stop to the next, so a snapshot keeps only the runs of bytes
// in which it differs from a full copy that several snapshots share.
struct Snapshot {
  int offset_after;
  std::shared_ptr<const Bytes> base;
  // Runs that differ from `base`: a 4-byte offset, a 4-byte length, the bytes.
  Bytes delta;
};

// [segment][step]
std::map<int, std::map<int, Snapshot>> snapshots;
// The state being saved or restored.
Bytes scratch;

// Equal bytes that end a run: shorter gaps are kept inside the run, as a run's
// head costs 8 bytes.
constexpr std::size_t run_gap = 16;
// A snapshot that differs from its base in more than this share of the state
// becomes a base of its own.
constexpr std::size_t base_share = 8;

void put_number(Bytes& to, std::uint32_t n) {
  const auto* p = reinterpret_cast<const unsigned char*>(&n);
  to.insert(to.end(), p, p + sizeof n);
}

std::uint32_t get_number(const unsigned char* at) {
  std::uint32_t n = 0;
  std::memcpy(&n, at, sizeof n);
  return n;
}

Bytes runs_that_differ(const Bytes& base, const Bytes& now) {
  Bytes out;
  const std::size_t n = now.size();
  std::size_t i = 0;
  while (i < n) {
    while (i + 64 <= n && std::memcmp(base.data() + i, now.data() + i, 64) == 0) i += 64;
    while (i < n && base[i] == now[i]) ++i;
    if (i >= n) break;
    const std::size_t start = i;
    std::size_t end = i + 1;
    for (std::size_t equal = 0; i < n && equal < run_gap; ++i) {
      if (base[i] == now[i]) {
        ++equal;
      } else {
        equal = 0;
        end = i + 1;
      }
    }
    put_number(out, static_cast<std::uint32_t>(start));
    put_number(out, static_cast<std::uint32_t>(end - start));
    out.insert(out.end(), now.begin() + static_cast<std::ptrdiff_t>(start), now.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
  }
  return out;
}

void apply_runs(const Bytes& delta, Bytes& to) {
  for (std::size_t at = 0; at + 8 <= delta.size();) {
    const std::uint32_t offset = get_number(delta.data() + at);
    const std::uint32_t length = get_number(delta.data() + at + 4);
    std::memcpy(to.data() + offset, delta.data() + at + 8, length);
    at += 8 + length;
  }
}

// The base that a new snapshot at `next` (the first snapshot after it) shares:
// its neighbour's, the one before it first.
std::shared_ptr<const Bytes> neighbour_base(const std::map<int, Snapshot>& of_segment,
                                            std::map<int, Snapshot>::const_iterator next) {
  if (next != of_segment.begin()) return std::prev(next)->second.base;
  if (next != of_segment.end()) return next->second.base;
  return nullptr;
}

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
  if (next != of_segment.end() && next->second.offset_after - offset_after < step_snapshot_spacing) return;
  scratch.resize(replay_state_size());
  save_replay_state(scratch.data());
  Snapshot s{offset_after, neighbour_base(of_segment, next), {}};
  if (s.base && s.base->size() == scratch.size()) s.delta = runs_that_differ(*s.base, scratch);
  if (!s.base || s.base->size() != scratch.size() || s.delta.size() > scratch.size() / base_share) {
    s.base = std::make_shared<const Bytes>(scratch);
    s.delta.clear();
  }
  of_segment.emplace(step, std::move(s));
}

int restore_step_snapshot(int segment, int target) {
  if (!step_snapshots_on) return 0;
  auto found = snapshots.find(segment);
  if (found == snapshots.end()) return 0;
  auto next = found->second.lower_bound(target);
  if (next == found->second.begin()) return 0;
  const Snapshot& s = std::prev(next)->second;
  scratch = *s.base;
  apply_runs(s.delta, scratch);
  load_replay_state(scratch.data());
  return s.offset_after;
}

int step_snapshot_count() {
  int n = 0;
  for (const auto& [segment, of_segment] : snapshots) n += static_cast<int>(of_segment.size());
  return n;
}

std::size_t step_snapshot_bytes() {
  std::size_t n = 0;
  std::set<const Bytes*> bases;
  for (const auto& [segment, of_segment] : snapshots) {
    for (const auto& [step, s] : of_segment) {
      n += s.delta.size();
      if (bases.insert(s.base.get()).second) n += s.base->size();
    }
  }
  return n;
}
