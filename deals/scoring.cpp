// Scoring arithmetic of duplicate bridge.
// Invariant: contract_score agrees with the laws of duplicate bridge for every
// contract, doubling, vulnerability and number of tricks 0-13.
#include "deals/scoring.h"

#include "deals/deal_model.h"
#include "script/match_record.h"
#include "script/token_state.h"

// The contract is scored for the declarer's side alone: a declarer other than seat 1 or 3 takes
// the East-West vulnerability, and a tricks_needed below 7 means no contract.
int contract_score() {
  int taken = ns_tricks;
  if (taken > 13) taken = 13;
  if (taken < 0) taken = 0;
  const bool vulnerable = (declarer == 1 || declarer == 3) ? ns_vulnerable == 1 : ew_vulnerable == 1;
  if (tricks_needed < 7) return 0;
  const int needed = tricks_needed > 13 ? 13 : tricks_needed;
  const int factor = doubling == 4 ? 4 : doubling == 2 ? 2 : 1;
  if (taken < needed) {
    const int down = needed - taken;
    int penalty = 0;
    if (factor == 1) {
      penalty = (vulnerable ? 100 : 50) * down;
    } else {
      // Doubled, one to four down cost 200, 500, 800, 1100 vulnerable and 100, 300, 500, 800
      // otherwise; redoubling doubles these.
      if (vulnerable)
        penalty = 300 * down - 100;
      else
        penalty = down == 1 ? 100 : down <= 3 ? 100 + 200 * (down - 1) : 500 + 300 * (down - 3);
      if (factor == 4) penalty *= 2;
    }
    return -penalty;
  }
  const int level = needed - 6;
  // Notrump stored as 5 scores as notrump.
  const bool notrump = trump == 0 || trump == 5;
  const bool minor = trump == 3 || trump == 4;
  // Doubling is part of the trick score, so it can lift a part-score to game: two spades doubled
  // gives 30 * 2 * 2 = 120, past the 100 that earns the game bonus.
  const int trick_score = ((minor ? 20 : 30) * level + (notrump ? 10 : 0)) * factor;
  int score = trick_score;
  score += trick_score >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (factor == 2) score += 50;
  if (factor == 4) score += 100;
  if (needed >= 12) score += vulnerable ? 750 : 500;
  // Adds to the small slam bonus above, so a vulnerable grand slam gets 750 + 750 = 1500.
  if (needed == 13) score += vulnerable ? 750 : 500;
  const int over = taken - needed;
  if (factor == 1)
    score += over * (minor ? 20 : 30);
  else
    score += over * (vulnerable ? 200 : 100) * (factor / 2);
  return score;
}

int imps_for_difference(int difference) {
  if (scoring_form == 1) return difference > 0 ? 2 : difference == 0 ? 1 : 0;
  static const int band_low[25] = {0,   20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                                   750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  static const int band_high[25] = {10,  40,   80,   120,  160,  210,  260,  310,  360,  420,  490,  590, 740,
                                    890, 1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990, 0x7fffffff};
  // The bands leave gaps between multiples of 10, which is enough because contract scores are such
  // multiples; a negative difference matches no band.
  for (int imps = 0; imps < 25; ++imps)
    if (difference >= band_low[imps] && difference <= band_high[imps]) return imps;
  return 0;
}

void board_dealer_vulnerability() {
  int board = current_board;
  const int index = current_board - first_board;
  if (match_header_seen == 1 && index >= 0 && index < 64 && board_numbers[index] > 0) board = board_numbers[index];
  if (board == 0) return;
  // C++ remainders keep the sign, so a negative board number is brought back into 0-15; board 16
  // gives 0.
  int r = board % 16;
  if (r < 0) r += 16;
  ns_vulnerable = (r == 2 || r == 4 || r == 5 || r == 7 || r == 10 || r == 12 || r == 13 || r == 15) ? 1 : 0;
  ew_vulnerable = (r == 0 || r == 3 || r == 4 || r == 6 || r == 7 || r == 9 || r == 10 || r == 13) ? 1 : 0;
  int d = board % 4;
  if (d < 0) d += 4;
  // Board 1 gives seat 3, board 2 seat 4, board 3 wraps from 5 to seat 1, and board 4 gives seat
  // 2.
  dealer = d + 2 == 5 ? 1 : d + 2;
}
