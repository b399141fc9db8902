// Speed of stepping back in a played movie of 500,000 bytes (the fixture's
// played deal repeated as boards): one step back at the last page, and a walk
// back from the last page to the first, with the snapshots and, for
// reference, with a replay from the text's start; the bytes the snapshots
// hold beside the script's size; and Back with the table window made, where
// the cards of a page fly home, with animation off and at the fastest speed.
// Times are the thread's processor time (the machine may be shared), wall
// time beside them.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "platform/application.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "script/step_snapshots.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/core_event_handlers.h"
#include "shell/options.h"
#include "table/play_window.h"
#include "support/test_support.h"

namespace {

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double wall_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string movie() {
  std::ifstream in(test_support::fixture("script/single_deal.lin"), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string board = s.str();
  std::string text;
  for (int n = 1; text.size() + board.size() + 16 < 500000; ++n) text += "qx|o" + std::to_string(n) + "|" + board;
  return text;
}

struct Timed {
  double cpu, wall;
};

Timed timed_step_back() {
  const double c = cpu_ms(), w = wall_ms();
  quick_play = 1;
  step_back();
  return {cpu_ms() - c, wall_ms() - w};
}

// Back from every page of the movie's first board with the table window made:
// each Back takes the page's trick back, its cards flying home when animation
// is on (frames are drawn without the sleep between them: the fastest speed),
// and then the window paints what the Back left.
void back_in_the_table_window(const std::string& text, double limit) {
  create_play_window();
  platform::show_window(play_window, platform::Show::normal);
  pictures_of_cards = 1;
  animation_delay = 0;
  const std::string board = text.substr(0, text.find("qx|", 3));
  for (const int animate : {0, 1}) {
    animate_cards = animate;
    load_script_text(board);
    while (resume_offset > 0) step_forward();
    platform::deliver_pending_messages();
    std::vector<double> back, painted;
    while (step_count > 1) {
      const double c = cpu_ms();
      step_back();
      back.push_back(cpu_ms() - c);
      platform::deliver_pending_messages();
      painted.push_back(cpu_ms() - c);
    }
    std::sort(back.begin(), back.end());
    std::sort(painted.begin(), painted.end());
    std::printf("  Back in the table window, %s, %zu pages of one board: median %.3f ms, worst %.3f ms",
                animate ? "animation on at the fastest speed" : "animation off", back.size(), back[back.size() / 2],
                back.back());
    if (!animate) std::printf("; limit %.1f ms: ratio %.2f", limit, back.back() / limit);
    std::printf("\n    with the paint that follows: median %.3f ms, worst %.3f ms\n", painted[painted.size() / 2],
                painted.back());
  }
}

}  // namespace

int main(int argc, char** argv) {
  test_support::use_fresh_user_data_folder();
  install_core_event_handlers();
  platform::start_test_mode(argc, argv);
  const std::string text = movie();

  load_script_text(text);
  while (resume_offset > 0) step_forward();
  const int pages = step_count - 1;
  std::printf("step back, a played movie of %zu bytes, %d pages, %d snapshots kept while it ran forward\n",
              text.size(), pages, step_snapshot_count());
  const double bytes_limit = 4.0;
  const double times_size = static_cast<double>(step_snapshot_bytes()) / static_cast<double>(text.size());
  std::printf("  the snapshots hold %zu bytes, %.2f times the script's size; limit %.0f times: ratio %.2f\n",
              step_snapshot_bytes(), times_size, bytes_limit, times_size / bytes_limit);

  // One step back at the last page, then the walk back to the first page.
  std::vector<double> cpu, wall;
  const double walk_c = cpu_ms(), walk_w = wall_ms();
  while (step_count > 1) {
    const Timed t = timed_step_back();
    cpu.push_back(t.cpu);
    wall.push_back(t.wall);
  }
  const double walk_cpu = cpu_ms() - walk_c, walk_wall = wall_ms() - walk_w;
  std::vector<double> sorted = cpu;
  std::sort(sorted.begin(), sorted.end());
  const double limit = 1.0;
  std::printf("  one step back at the last page: %.3f ms (wall %.3f ms); limit %.1f ms: ratio %.2f\n", cpu.front(),
              wall.front(), limit, cpu.front() / limit);
  std::printf("  every step back of the walk: median %.3f ms, worst %.3f ms; limit %.1f ms: ratio %.2f\n",
              sorted[sorted.size() / 2], sorted.back(), limit, sorted.back() / limit);
  std::printf("  walk back from page %d to page 1: %.1f ms (wall %.1f ms) = %.4f ms per page\n", pages, walk_cpu,
              walk_wall, walk_cpu / pages);

  // The reference: a replay from the text's start for one step back.
  step_snapshots_on = 0;
  load_script_text(text);
  while (resume_offset > 0) step_forward();
  const Timed full = timed_step_back();
  step_snapshots_on = 1;
  std::printf("  reference, a replay from the start at the last page: %.3f ms (wall %.3f ms); a walk back so would take "
              "about %.0f ms (%d pages x half of it)\n",
              full.cpu, full.wall, full.cpu * pages / 2, pages);
  std::printf("  snapshots against the replay from the start, at the last page: ratio %.4f\n", cpu.front() / full.cpu);
  back_in_the_table_window(text, limit);
  return 0;
}
