// Speed of one paint of a lesson page holding a full page text of 100,000
// bytes (every word laid out, the visible ones drawn, links recorded), plain,
// centred and boxed, and of a page with four diagrams (a full deal, a hand of
// card pictures, a written and a live auction), one of them in a box.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <string>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/hotspots.h"
#include "lessons/page_painter.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

namespace {

std::string full_page() {
  const std::string paragraph =
      "Each honour has a value: ace 4, king 3, queen 2, jack 1. Their total is the ^*BHCP^*N count. "
      "A hand such as @SAK2 @HQJ3 @DK432 @CJ32 holds ^*I14^*N high-card points.\r\n"
      "`^\x07Open ^*B1NT^*N`^\x0f with a balanced hand of 15 to 17 points; ## and ~~ stay as they are.\r\n";
  std::string page;
  while (page.size() + paragraph.size() < 99999) page += paragraph;
  page.append(99999 - page.size(), 'x');
  return page;
}

// The page as plain text (0), as one centred text (1), or as one box (2,
// two passes).
void set_page(int form) {
  std::string page = full_page();
  if (form == 1) page = "^-" + page.substr(2);
  if (form == 2) page = "{" + page.substr(2) + "}";
  std::memcpy(commentary_text, page.data(), page.size());
  commentary_text[page.size()] = 0;
  commentary_length = static_cast<int>(page.size());
  line_unit = 22;
  create_table_window_fonts();
  big_text = 1;
  text_mode = 1;
  program_mode = 0;
}

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void set_four_diagram_page();

// Processor time of 30 paints after a first one, median and worst, beside the
// limit of 10 ms and a frame of 16.7 ms.
void figures() {
  const char* forms[] = {"plain", "centred", "boxed", "diagrams"};
  for (int form = 0; form < 4; ++form) {
    if (form < 3) set_page(form);
    else set_four_diagram_page();
    platform::Canvas dc = platform::Canvas::create(800, 525);
    paint_lesson_page(100, dc, 0);
    std::vector<double> times;
    for (int i = 0; i < 30; ++i) {
      const double start = cpu_ms();
      paint_lesson_page(100, dc, 0);
      times.push_back(cpu_ms() - start);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%-8s page of %5d bytes: median %.2f ms, worst %.2f ms; limit 10 ms: ratio %.2f; frame 16.7 ms: ratio %.2f\n",
                forms[form], commentary_length, median, times.back(), median / 10.0, median / 16.7);
  }
}

void BM_PaintFullPage(benchmark::State& state) {
  set_page(static_cast<int>(state.range(0)));
  platform::Canvas dc = platform::Canvas::create(800, 525);
  for (auto _ : state) {
    paint_lesson_page(100, dc, 0);
    benchmark::DoNotOptimize(hotspot_last);
  }
  state.counters["bytes"] = static_cast<double>(commentary_length);
}
BENCHMARK(BM_PaintFullPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A page with a full deal, a hand of card pictures in a box, and a written and
// a live auction.
void set_four_diagram_page() {
  const std::string page =
      "The deal: ^@SAKQJHAKQDAKQCAKQ,ST98HJT9DJT9CJT98,S765H876D876C7654@ North deals.\r\n"
      "{South holds ^@PSAK5HQJ3D2CA8743@ and hears}\r\n"
      "The auction so far ^!-1SP2H?@ and at the table ^!>@ with the call to find.\r\n";
  std::memcpy(commentary_text, page.data(), page.size());
  commentary_text[page.size()] = 0;
  commentary_length = static_cast<int>(page.size());
  platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
  language_id = language_english;
  set_language_strings();
  declarer_hint_seat = 3;
  line_unit = 22;
  create_drawing_fonts();
  create_table_window_fonts();
  set_card_size();
  load_deck_bitmaps();
  reset_deal_state();
  auction_grid[1][2] = AuctionCall{1, 2};
  auction_grid[1][3] = AuctionCall{0, 1};
  auction_row = 1;
  auction_column = 4;
  big_text = 1;
  text_mode = 1;
  program_mode = 2;
}

void BM_PaintFourDiagrams(benchmark::State& state) {
  set_four_diagram_page();
  platform::Canvas dc = platform::Canvas::create(800, 525);
  for (auto _ : state) {
    paint_lesson_page(100, dc, 0);
    benchmark::DoNotOptimize(hotspot_last);
  }
  dc.save_png("bench_four_diagrams.png");
}
BENCHMARK(BM_PaintFourDiagrams)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::start_test_mode(argc, argv);
  figures();
  if (argc > 1 && std::string(argv[1]) == "--figures") return 0;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
