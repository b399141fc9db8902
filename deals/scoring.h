// Scoring arithmetic of duplicate bridge: the score of a contract, IMPs (or
// board-a-match points) for a score difference, and the dealer and
// vulnerability of a board by the standard rotation of sixteen boards.
// Invariant: pure arithmetic on the contract state; nothing is written but
// board_dealer_vulnerability's dealer and vulnerability.
#pragma once

// The score for the declarer's side: positive made, negative defeated, 0 no
// contract. Reads ns_tricks (the declarer side's tricks), tricks_needed, trump,
// doubling, declarer, ns_vulnerable and ew_vulnerable.
int contract_score();
// IMPs 0-24 for a non-negative difference (negative gives 0); with
// scoring_form 1 board-a-match points: 2 positive, 1 zero, 0 negative.
int imps_for_difference(int difference);
// Sets dealer, ns_vulnerable and ew_vulnerable from current_board (or the
// board's real number after a match header); board 0 changes nothing.
void board_dealer_vulnerability();
