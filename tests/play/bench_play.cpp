// Speed of the trick search beside the double-dummy solver of libdds, on
// seeded random deals: counting mode on 5-card endings, both modes at every
// defender decision of tricks 1 to 4 (cards played at random), and counting
// at trick 6, the first a claim may be made. Before the Google Benchmark
// runs, the per-decision worst case and median are printed in processor
// time. Like is put beside like: our counting mode (can the side to move
// take the tricks it needs) beside the solver's target mode for the same
// number of tricks, each from a cold start (our table of positions emptied,
// the solver given a new position each call); the quick mode, a question
// the solver has no form for, beside the 20 ms limit of a defender's
// decision. --figures prints only these.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "deals/declarer_play.h"
#include "search_oracle.h"

namespace {

// Everything the search reads, saved per position.
struct Position {
  int owners[5][15];
  int lengths[5][5];
  TrickPlay records[15][6];
  int led[15], leaders[15];
  int trump_strain, needed, ns, trick, position, seat;
  int mode;
};

Position save(int mode) {
  Position p{};
  std::memcpy(p.owners, card_owner, sizeof p.owners);
  std::memcpy(p.lengths, suit_length, sizeof p.lengths);
  std::memcpy(p.records, trick_table, sizeof p.records);
  std::memcpy(p.led, led_suit, sizeof p.led);
  std::memcpy(p.leaders, trick_leader, sizeof p.leaders);
  p.trump_strain = trump;
  p.needed = tricks_needed;
  p.ns = ns_tricks;
  p.trick = current_trick;
  p.position = trick_position;
  p.seat = seat_to_play;
  p.mode = mode;
  return p;
}

void restore(const Position& p) {
  std::memcpy(card_owner, p.owners, sizeof p.owners);
  std::memcpy(suit_length, p.lengths, sizeof p.lengths);
  std::memcpy(trick_table, p.records, sizeof p.records);
  std::memcpy(led_suit, p.led, sizeof p.led);
  std::memcpy(trick_leader, p.leaders, sizeof p.leaders);
  trump = p.trump_strain;
  tricks_needed = p.needed;
  ns_tricks = p.ns;
  current_trick = p.trick;
  trick_position = p.position;
  seat_to_play = p.seat;
}

int run_ours(const Position& p) {
  restore(p);
  search_to_target = p.mode;
  build_sorted_hands();
  int prev_t = p.position == 1 ? p.trick - 1 : p.trick;
  int prev_p = p.position == 1 ? 4 : p.position - 1;
  return search_tricks(prev_t, prev_p);
}

// The solver's target mode on the question our counting mode answers: the
// tricks that the side to move needs (North-South: the rest of the contract;
// the defence: enough to beat it).
int run_solver(const Position& p) {
  restore(p);
  const Ending e = current_position();
  const int ns_need = tricks_needed - ns_tricks;
  const bool ns_mover = seat_to_play == 1 || seat_to_play == 3;
  return oracle_target_met(e, ns_mover ? ns_need : e.cards_left - ns_need + 1);
}

std::vector<Position> quick_positions;
std::vector<Position> counting_positions;
// Counting at every card of trick 6, where a claim first counts.
std::vector<Position> claim_positions;
constexpr int claim_deals = 50;

void collect(int deals) {
  std::mt19937 rng(20261218);
  for (int d = 0; d < deals; ++d) {
    std::vector<int> deck;
    for (int s = 1; s <= 4; ++s)
      for (int r = 2; r <= 14; ++r) deck.push_back(s * 20 + r);
    std::shuffle(deck.begin(), deck.end(), rng);
    for (int i = 0; i < 52; ++i) card_owner[deck[i] / 20][deck[i] % 20] = i / 13 + 1;
    count_suit_lengths(1, 4, 1, 4);
    for (auto& t : trick_table)
      for (auto& r : t) r = TrickPlay{};
    trump = std::uniform_int_distribution<int>(0, 4)(rng);
    tricks_needed = std::uniform_int_distribution<int>(7, 12)(rng);
    program_mode = 0;
    ns_tricks = ew_tricks = 0;
    current_trick = 1;
    trick_position = 1;
    seat_to_play = 2;
    while (current_trick <= 4) {
      bool defender = seat_to_play == 2 || seat_to_play == 4;
      if (defender && !(current_trick == 1 && trick_position == 1)) quick_positions.push_back(save(0));
      play_random_legal_card(rng);
    }
    if (d < claim_deals) {
      // Played on at random to trick 6 with a generator of its own, then put
      // back, so that the other positions stay those of the seed.
      const Position at_trick_5 = save(0);
      const int ew = ew_tricks;
      std::mt19937 claim_rng(static_cast<unsigned>(d));
      while (current_trick <= 6) {
        if (current_trick == 6) claim_positions.push_back(save(1));
        play_random_legal_card(claim_rng);
      }
      restore(at_trick_5);
      ew_tricks = ew;
    }
    for (int q = 0; q < 4; ++q) {
      const Ending e = make_random_ending(rng, 5, q);
      ns_tricks = e.ns_tricks_before;
      seat_to_play = e.mover;
      counting_positions.push_back(save(1));
    }
  }
}

// The measuring thread's processor time: the machine may be shared.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void report(const char* what, std::vector<double> ours, std::vector<double> solver, double limit) {
  std::sort(ours.begin(), ours.end());
  std::sort(solver.begin(), solver.end());
  std::printf("%s, %zu decisions: ours median %.4f ms, worst %.3f ms; solver median %.4f ms, worst %.3f ms\n", what,
              ours.size(), ours[ours.size() / 2], ours.back(), solver[solver.size() / 2], solver.back());
  std::printf("  ours against the solver: median ratio %.3f, worst ratio %.3f", ours[ours.size() / 2] / solver[solver.size() / 2],
              ours.back() / solver.back());
  if (limit > 0) std::printf("; worst against the limit of %.0f ms: ratio %.2f", limit, ours.back() / limit);
  std::printf("\n");
}

// Our search in the mode given, from a cold start, beside the solver's
// target mode when `with_solver` (whose answers must agree with ours).
void decision_times(const std::vector<Position>& positions, const char* what, int mode, bool with_solver,
                    double limit) {
  std::vector<double> ours, solver;
  int disagreements = 0;
  for (Position p : positions) {
    p.mode = mode;
    forget_searched_positions();
    const double a = cpu_ms();
    const bool makes = run_ours(p) == p.needed;
    ours.push_back(cpu_ms() - a);
    if (!with_solver) continue;
    const double c = cpu_ms();
    const bool met = run_solver(p) == 1;
    solver.push_back(cpu_ms() - c);
    if (makes != (met == (p.seat == 1 || p.seat == 3))) ++disagreements;
  }
  if (with_solver) {
    report(what, ours, solver, limit);
    if (disagreements) std::printf("  ANSWERS DIFFER from the solver's at %d positions\n", disagreements);
    return;
  }
  std::sort(ours.begin(), ours.end());
  std::printf("%s, %zu decisions: ours median %.4f ms, worst %.3f ms", what, ours.size(), ours[ours.size() / 2],
              ours.back());
  if (limit > 0) std::printf("; worst against the limit of %.0f ms: ratio %.2f", limit, ours.back() / limit);
  std::printf("\n");
}

void BM_search_quick_tricks_1_to_4(benchmark::State& state) {
  for (auto _ : state)
    for (const Position& p : quick_positions) benchmark::DoNotOptimize(run_ours(p));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(quick_positions.size()));
}
void BM_solver_tricks_1_to_4(benchmark::State& state) {
  for (auto _ : state)
    for (const Position& p : quick_positions) benchmark::DoNotOptimize(run_solver(p));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(quick_positions.size()));
}
void BM_search_counting_5_card_endings(benchmark::State& state) {
  for (auto _ : state)
    for (const Position& p : counting_positions) benchmark::DoNotOptimize(run_ours(p));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(counting_positions.size()));
}
void BM_solver_5_card_endings(benchmark::State& state) {
  for (auto _ : state)
    for (const Position& p : counting_positions) benchmark::DoNotOptimize(run_solver(p));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(counting_positions.size()));
}

BENCHMARK(BM_search_quick_tricks_1_to_4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_solver_tricks_1_to_4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_search_counting_5_card_endings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_solver_5_card_endings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  collect(200);
  run_solver(counting_positions.front());  // the solver's first call sets it up
  decision_times(counting_positions, "counting beside the solver's target mode, 5-card endings", 1, true, 0);
  decision_times(quick_positions, "counting beside the solver's target mode, every defender card of tricks 1-4", 1,
                 true, 20.0);
  decision_times(quick_positions, "quick mode (no solver form), every defender card of tricks 1-4", 0, false, 20.0);
  decision_times(claim_positions, "counting beside the solver's target mode, every card of trick 6 (a claim)", 1,
                 true, 0);
  if (argc > 1 && std::string(argv[1]) == "--figures") return 0;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
