// Times a full paint of the table window: a deal in play with the dummy's
// columns, the current trick and a quitted trick, in both layouts; and the
// same with the boxes over the table: an explained auction, the trick texts
// and the message box of a trick pause.
#include <benchmark/benchmark.h>

#include "platform/application.h"
#include "platform/window.h"
#include <cstdio>

#include "table/auction_box.h"
#include "table_fixture.h"

namespace {

void set_up_table(int large) {
  table_fixture::english_plain_table();
  if (!play_window) {
    create_play_window();
    platform::show_window(play_window, platform::Show::normal);
  }
  play_window_shown = 1;
  big_cards = large;
  platform::show_window(play_window, large ? platform::Show::maximized : platform::Show::normal);
  platform::deliver_pending_messages();
  table_fixture::contract(4, 1, 1);
  table_fixture::play(2, 2, 14);
  table_fixture::play(3, 3, 2);
  table_fixture::play(4, 4, 2);
  table_fixture::play(1, 1, 5);
  table_fixture::play(1, 1, 6);
  table_fixture::play(2, 2, 13);
}

void full_paint(benchmark::State& state) {
  set_up_table(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    repaint_play_window(1);
    benchmark::DoNotOptimize(card_rects[1][14]);
  }
}
BENCHMARK(full_paint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void full_paint_with_boxes(benchmark::State& state) {
  set_up_table(static_cast<int>(state.range(0)));
  // 1S P 4S P P P by South, explained; the second trick complete and waiting
  // in its pause, with the trick texts.
  const AuctionCall calls[] = {{1, 1}, {0, 1}, {4, 1}, {0, 1}, {0, 1}, {0, 1}};
  auction_start_column = 4;
  for (int i = 0; i < 6; ++i) auction_grid[1 + (i + 3) / 4][(i + 3) % 4 + 1] = calls[i];
  auction_rows = 3;
  std::snprintf(call_annotations[1][4], 200, "5+ @S~11-21 points");
  std::snprintf(call_annotations[2][2], 200, "Game");
  table_fixture::play(3, 3, 3);
  table_fixture::play(4, 4, 3, false);
  annotate_cards = 1;
  trick_pause_count = 3;
  std::snprintf(result_word, sizeof result_word, "West wins trick 2.");
  for (auto _ : state) {
    repaint_play_window(1);
    benchmark::DoNotOptimize(trick_count_rect);
  }
  annotate_cards = -1;
  trick_pause_count = 0;
}
BENCHMARK(full_paint_with_boxes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::start_test_mode(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
