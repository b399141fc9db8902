// markermaker: draws the hand markers "DANGER" and "SAFE" of the table window
// (the danger hand and the safe hand of a safety play) as 24-bit BMPs, with
// the words of each language that has its own: plain (English), "DU" Dutch,
// "SW" Swedish, "GE" German (110 pixels wide), "IT" Italian.
// Usage: markermaker <output folder>
#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/canvas.h"

namespace {

using platform::rgb;

struct Marker {
  const char* name;
  const char* word;  // Windows-1252 bytes
  int width;
  bool danger;
};

const Marker markers[] = {
    {"DANGER", "DANGER", 100, true},   {"SAFE", "SAFE", 100, false},
    {"DANGERDU", "GEVAAR", 100, true}, {"SAFEDU", "VEILIG", 100, false},
    {"DANGERSW", "FARA", 100, true},   {"SAFESW", "S\xC4KER", 100, false},
    {"DANGERGE", "GEFAHR", 110, true}, {"SAFEGE", "SICHER", 110, false},
    {"DANGERIT", "PERICOLO", 100, true}, {"SAFEIT", "SICURO", 100, false},
};

platform::Bitmap draw_marker(const Marker& m) {
  platform::Canvas dc = platform::Canvas::create(m.width, 30);
  platform::Colour fill = m.danger ? rgb(208, 32, 32) : rgb(32, 144, 64);
  // A plain rectangle: the picture is copied as it stands, corners and all.
  dc.select_pen(platform::solid_pen(2, rgb(0, 0, 0)));
  dc.select_brush(platform::solid_brush(fill));
  dc.rectangle({0, 0, m.width, 30});
  platform::FontSpec spec;
  spec.height = -16;
  spec.weight = 700;
  spec.face = "Arial";
  dc.select_font(platform::Font(spec));
  dc.set_background_mode(platform::BackgroundMode::transparent);
  dc.set_text_colour(rgb(255, 255, 255));
  platform::Rect area{0, 0, m.width, 30};
  dc.draw_text(m.word, area, platform::text_center | platform::text_vcenter | platform::text_single_line);
  return dc.to_bitmap();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: markermaker <output folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  platform::start_test_mode(argc, argv);
  for (const Marker& m : markers) {
    if (!platform::save_bitmap_bmp(draw_marker(m), folder + "/" + m.name + ".bmp")) {
      std::fprintf(stderr, "markermaker: cannot write %s into %s\n", m.name, folder.c_str());
      return 1;
    }
  }
  return 0;
}
