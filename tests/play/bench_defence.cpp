// The defender's decisions as a student meets them: seeded random deals
// played from the opening lead through the play loop (commit_card ->
// play_card -> program_plays -> choose_defender_card), every trick until the
// contract is made or beaten, the declarer's side playing random cards in
// half of the deals and the double-dummy solver's best card in the other half.
// West's lead is the script's one card, so the trick search defends from the
// first card of North on. Each decision is timed (processor time of this
// thread) and filed by the mode its search ran in; the worst and the median
// are printed beside the 20 ms limit of a decision.
// usage: bench_defence [deals]   (5,000 by default)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "deals/declarer_play.h"
#include "play_fixture.h"
#include "search_oracle.h"

namespace {

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Decision {
  double ms;
  int trick, position, deal;
  long nodes;  // moves the decision's search tried (0: no search)
};

std::vector<Decision> quick_decisions, counting_decisions, other_decisions;
// A checksum of every card played in every deal: the same figure before and
// after a change of the search shows that its answers stayed the same.
unsigned long long cards_checksum = 1469598103934665603ull;

void add_to_checksum(int value) {
  cards_checksum = (cards_checksum ^ static_cast<unsigned>(value)) * 1099511628211ull;
}

// The mode choose_defender_card will search in, or -1 when it will not search.
int coming_mode() {
  const int held = cards_held(seat_to_play);
  const bool previous = current_trick > 1 || trick_position > 1;
  if (!previous || (defence_state != defence_search && held >= 5)) return -1;
  const bool counting = defence_state != defence_search || held < 5 || (trick_position == 4 && held == 5);
  return counting ? 1 : 0;
}

// The position before a decision, for a decision slower than half the limit:
// the hands still held (S, W, N, E as spades.hearts.diamonds.clubs), the
// strain, the tricks needed and North-South's tricks, the cards of the trick.
std::string position_text() {
  std::string text;
  for (int seat = 1; seat <= 4; ++seat) {
    text += "SWNE"[seat - 1];
    text += ": ";
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 14; rank >= 2; --rank)
        if (card_owner[suit][rank] == seat) text += " 23456789TJQKA"[rank - 1];
      if (suit < 4) text += '.';
    }
    text += "; ";
  }
  text += "strain " + std::to_string(trump) + ", needed " + std::to_string(tricks_needed) + ", N-S " +
          std::to_string(ns_tricks) + "; trick:";
  for (int p = 1; p < trick_position; ++p)
    text += " " + card_name(trick_table[current_trick][p].suit, trick_table[current_trick][p].rank);
  return text;
}

// The program's card, as the table window's handler of message 1028 plays it.
void timed_program_card(int deal) {
  const int mode = coming_mode();
  const int trick = current_trick, position = trick_position;
  const std::string before = position_text();
  search_node_count = 0;
  const double start = cpu_ms();
  program_plays();
  const Decision d{cpu_ms() - start, trick, position, deal, search_node_count};
  if (d.ms > 10.0)
    std::printf("slow decision, deal %d, trick %d, position %d: %.3f ms, %ld moves tried; %s\n", deal, trick, position,
                d.ms, d.nodes, before.c_str());
  (mode == 0 ? quick_decisions : mode == 1 ? counting_decisions : other_decisions).push_back(d);
}

bool defender_to_play() {
  return current_trick < 14 && trick_position <= 4 && (seat_to_play == 2 || seat_to_play == 4) &&
         contract_made == 0 && contract_defeated == 0;
}

void play_deal(std::mt19937& rng, int deal) {
  std::vector<int> deck;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r) deck.push_back(s * 20 + r);
  std::shuffle(deck.begin(), deck.end(), rng);
  clear_fixture();
  for (int i = 0; i < 52; ++i) card_owner[deck[i] / 20][deck[i] % 20] = i / 13 + 1;
  count_suit_lengths(1, 4, 1, 4);
  trump = std::uniform_int_distribution<int>(0, 4)(rng);
  tricks_needed = std::uniform_int_distribution<int>(7, 12)(rng);
  // West leads a random card of its hand; the script ends there.
  const int lead = deck[13 + std::uniform_int_distribution<int>(0, 12)(rng)];
  add_node(nullptr, 2, card_name(lead / 20, lead % 20).c_str(), node_bound);
  program_mode = 1;
  declarer = 1;
  dummy = 3;
  // The defenders are shown, so that the loop hands each of their turns back
  // here instead of playing it at once; the bench then plays it and times it.
  seat_visibility[1] = -1;
  seat_visibility[2] = seat_visibility[3] = seat_visibility[4] = -1;
  start_play();
  program_plays();
  const bool best = deal % 2 == 1;
  while (true) {
    if (defender_to_play()) {
      timed_program_card(deal);
    } else if (student_to_play()) {
      const std::vector<int> cards = student_legal_cards();
      const int c = best ? oracle_card(true)
                         : cards[std::uniform_int_distribution<int>(0, static_cast<int>(cards.size()) - 1)(rng)];
      if (!student_plays(c / 20, c % 20)) break;
    } else {
      break;
    }
  }
  for (int t = 1; t <= 13; ++t)
    for (int p = 1; p <= 4; ++p) add_to_checksum(trick_table[t][p].suit * 20 + trick_table[t][p].rank);
  add_to_checksum(contract_made * 2 + contract_defeated);
}

void report(const char* what, std::vector<Decision> decisions) {
  if (decisions.empty()) return;
  std::sort(decisions.begin(), decisions.end(), [](const Decision& a, const Decision& b) { return a.ms < b.ms; });
  const Decision& worst = decisions.back();
  std::printf("%s, %zu decisions: median %.4f ms, worst %.3f ms (deal %d, trick %d, position %d); worst against the "
              "limit of 20 ms: ratio %.2f\n",
              what, decisions.size(), decisions[decisions.size() / 2].ms, worst.ms, worst.deal, worst.trick,
              worst.position, worst.ms / 20.0);
}

void print_slowest(std::vector<Decision> decisions, int n) {
  std::sort(decisions.begin(), decisions.end(), [](const Decision& a, const Decision& b) { return a.ms > b.ms; });
  for (int i = 0; i < n && i < static_cast<int>(decisions.size()); ++i)
    std::printf("  slowest %d: %.3f ms, %ld moves tried (deal %d, trick %d, position %d)\n", i + 1, decisions[i].ms,
                decisions[i].nodes, decisions[i].deal, decisions[i].trick, decisions[i].position);
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
  std::mt19937 rng(20270105);
  for (int d = 0; d < deals; ++d) play_deal(rng, d);
  std::vector<Decision> all = quick_decisions;
  all.insert(all.end(), counting_decisions.begin(), counting_decisions.end());
  all.insert(all.end(), other_decisions.begin(), other_decisions.end());
  std::printf("%d deals played from the opening lead (declarer's side at random and double-dummy, deal by deal)\n",
              deals);
  report("every defender decision", all);
  print_slowest(all, 5);
  report("  searching in quick mode", quick_decisions);
  report("  searching in counting mode", counting_decisions);
  report("  by the rules, the heuristic or the script", other_decisions);
  std::printf("checksum of the cards played: %016llx\n", cards_checksum);
  return 0;
}
