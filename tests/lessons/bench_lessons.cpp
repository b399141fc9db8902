// Speed of one paint of a lesson page holding a full page text of 100,000
// bytes (every word laid out, the visible ones drawn, links recorded).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "lessons/hotspots.h"
#include "lessons/page_painter.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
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

// The page as plain text, as one centred text, or as one box (two passes).
void BM_PaintFullPage(benchmark::State& state) {
  std::string page = full_page();
  if (state.range(0) == 1) page = "^-" + page.substr(2);
  if (state.range(0) == 2) page = "{" + page.substr(2) + "}";
  std::memcpy(commentary_text, page.data(), page.size());
  commentary_text[page.size()] = 0;
  commentary_length = static_cast<int>(page.size());
  line_unit = 22;
  create_table_window_fonts();
  big_text = 1;
  text_mode = 1;
  platform::Canvas dc = platform::Canvas::create(800, 525);
  for (auto _ : state) {
    paint_lesson_page(100, dc, 0);
    benchmark::DoNotOptimize(hotspot_last);
  }
  state.counters["bytes"] = static_cast<double>(commentary_length);
}
BENCHMARK(BM_PaintFullPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::start_test_mode(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
