// Snapshots of the registered engine state (script/replay_state.h), taken at
// the stops of a script while it runs forward or replays, so that a replay to
// a stop starts from the nearest snapshot before it. One snapshot at most per
// step_snapshot_spacing bytes of text: stepping back then replays a bounded
// stretch of text wherever the page, and walking back through a script costs
// time in proportion to its pages. A snapshot keeps only the bytes in which
// it differs from a full copy of the state that its neighbours share.
// Invariant: every snapshot belongs to the text loaded since the last
// clear_step_snapshots, and holds the state a replay has at that stop.
#pragma once

#include <cstddef>

// Bytes of script text between two snapshots (tests set 1: every stop).
extern int step_snapshot_spacing;
// 0 turns the snapshots off (each replay runs from the text's start).
extern int step_snapshots_on;

// Forgets every snapshot (a new text, or a reset of the engine).
void clear_step_snapshots();
// At a counted stop of `segment` (the stop's step and the offset after its
// token): keeps a snapshot when the text has moved on far enough since the
// previous one.
void offer_step_snapshot(int segment, int step, int offset_after);
// The latest snapshot of `segment` whose step is below `target`: restores it
// and returns the offset after its stop; 0 when there is none.
int restore_step_snapshot(int segment, int target);
// Snapshots kept, and the bytes they hold (for measurements).
int step_snapshot_count();
std::size_t step_snapshot_bytes();
