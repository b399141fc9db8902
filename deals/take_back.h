// Take-back of cards and calls: undo_card puts play, the play tree and the
// defence state back to before the student's last card (one card in scripts);
// undo_call removes the last call and recomputes the contract state.
// Invariant: undo_card is the exact inverse of the cards it takes back: owners,
// lengths, trick records, counts, show-out marks and pitch-list marks.
#pragma once

// 1 while a script step has been posted and not yet run: the text view then
// waits for the step's own repaint. undo_card clears it first.
extern int script_step_posted;

void undo_card();
void undo_call();
