// The hotspot table recorded by the page painter, the glossary lookup of a
// hovered term, the link tooltip and the click actions of web, deal-record and
// file links.
// Invariant: a link hover that ends (cancel_link_hover) always gives the mouse
// capture back, so that the next click reaches the control under the pointer.
#include "lessons/hotspots.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "lessons/book.h"
#include "lessons/glossary.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/media.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/table_input.h"

int hotspot_starts[hotspot_slots];
int hotspot_ends[hotspot_slots];
platform::Rect hotspot_rects[hotspot_slots];
char hotspot_kinds[hotspot_slots];
int hotspot_last = -1;

namespace {

using platform::rgb;

constexpr int tooltip_text_limit = 511;
constexpr int web_address_limit = 490;

bool hovered_hotspot_valid() { return hover_hotspot >= 0 && hover_hotspot <= hotspot_last && hover_hotspot < hotspot_slots; }

// The click handler empties the table (hotspot_last -1) before a deal-record
// or file link acts; the hovered entry itself is still as painted.
bool hovered_entry_kept() { return hover_hotspot >= 0 && hover_hotspot < hotspot_slots; }

// The hovered link's characters, start to end inclusive, inside the page text.
std::string_view hotspot_text(int index) {
  const int start = std::max(0, hotspot_starts[index]);
  const int end = std::min(hotspot_ends[index], commentary_length - 1);
  if (end < start) return {};
  return std::string_view(commentary_text + start, static_cast<std::size_t>(end - start + 1));
}

const char* topic_tooltip() {
  switch (language_id) {
    case language_danish: return "Klik for at gå til dette emne"_cp1252;
    case language_dutch: return "Klik naar dit onderwerp";
    case language_german: return "Klicken, um zum Thema zu kommen";
    case language_italian: return "Cliccare per andare a questo argomento";
    case language_swedish: return "Klicka för komma till detta avsnitt"_cp1252;
    default: return "Click to go to this topic";
  }
}

const char* web_tooltip() {
  switch (language_id) {
    case language_danish: return "Klik for at gå til web-adressen (du skal være koblet op til internettet)"_cp1252;
    case language_dutch: return "Klik naar deze website via uw standaard browser";
    case language_german: return "Klicken Sie, um die Internet-Adresse mit Ihrem Default-Browser zu besuchen.";
    case language_italian: return "Cliccare per connetteresi a questo sito";
    case language_swedish: return "Klicka för att besöka den här hemsidan med din webläsare"_cp1252;
    default: return "Click to visit this web site with your default browser";
  }
}

// The target name of a deal-record or file link: from the nearest '^' before
// the link's start, past "^*G" or "^*F", up to the comma; upper-cased into
// search_name. False (search_name empty) when there is none or it does not fit.
bool copy_target_name() {
  search_name[0] = 0;
  if (!hovered_entry_kept()) return false;
  int at = std::min(hotspot_starts[hover_hotspot], commentary_length - 1);
  while (at > 1 && commentary_text[at] != '^') --at;
  if (commentary_text[at] != '^') return false;
  at += 3;
  int n = 0;
  while (at < commentary_length && commentary_text[at] != ',' && commentary_text[at] != 0) {
    if (n >= static_cast<int>(sizeof search_name) - 1) {
      search_name[0] = 0;
      return false;  // a name longer than a record or file name can be
    }
    search_name[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(commentary_text[at])));
    ++at;
  }
  search_name[n] = 0;
  return n > 0;
}

}  // namespace

void lookup_glossary_term(int from_script) {
  link_code = -1;
  if (hover_hotspot < 0 || hover_hotspot > hotspot_last) return;
  const char* text = from_script ? script_text : commentary_text;
  const int limit = from_script ? script_text_size : commentary_length;
  const int start = hotspot_starts[hover_hotspot] < 0 ? 0 : hotspot_starts[hover_hotspot];
  const int end = hotspot_ends[hover_hotspot] >= limit ? limit - 1 : hotspot_ends[hover_hotspot];
  if (end < start) return;
  link_code = find_glossary_definition(text + start, end - start + 1);
  if (link_code < 0 && from_script) {
    const std::string term(text + start, static_cast<std::size_t>(end - start + 1));
    platform::message_box(play_window, term, term, platform::box_ok);
  }
}

void draw_link_tooltip(platform::Canvas& dc) {
  if (link_code < 0 || !hovered_hotspot_valid()) return;
  std::string text;
  if (link_code == 10000 || link_code == 9998) {
    text = topic_tooltip();
  } else if (link_code == 9999) {
    text = web_tooltip();
  } else {
    int length = 0;
    const char* definition = glossary_definition(link_code, &length);
    text.assign(definition, static_cast<std::size_t>(std::min(length, tooltip_text_limit)));
    // A definition longer than the tooltip holds ends at its last whole word.
    if (length > tooltip_text_limit) {
      const std::size_t blank = text.find_last_of(' ');
      if (blank != std::string::npos && blank > 0) text.resize(blank);
      text += " ...";
    }
  }
  if (text.empty()) return;

  const int client = dc.width();
  int limit = static_cast<int>(0.9 * client);
  if (link_code == 9999) limit = static_cast<int>(0.75 * limit);
  dc.select_font(trick_text_font);
  const int text_width = dc.text_extent(text).width;
  int width, height;
  if (text_width < limit - 10) {
    width = text_width + 10;
    height = line_unit - 3;
  } else {
    width = limit;
    platform::Rect measure{0, 0, limit - 10, 0};
    height = dc.draw_text(text, measure, platform::text_word_break | platform::text_calc_rect) + 3;
  }

  const platform::Rect& link = hotspot_rects[hover_hotspot];
  int bottom = link.top - 4;
  int top = bottom - height;
  if (top < 0) {
    top = link.bottom + 4;
    bottom = top + height;
  }
  int left;
  if (link.left > client / 2) {
    left = std::max(link.left, width + 5) - width;
  } else {
    left = std::min(link.right, client - width - 5);
  }
  const platform::Rect box{left, top, left + width, bottom};

  const bool banner = book_open && slot_picture(chapter_picture_slot).valid();
  if (banner) {
    dc.fill_rect(box, rgb(53, 72, 139));
    dc.set_text_colour(rgb(255, 255, 255));
  } else {
    dc.select_pen(platform::solid_pen(1, rgb(0, 0, 0)));
    dc.select_brush(platform::solid_brush(rgb(0, 0, 255)));
    dc.round_rect(box, 8, 8);
    dc.set_text_colour(rgb(191, 191, 191));
  }
  dc.set_background_mode(platform::BackgroundMode::transparent);
  platform::Rect inside{box.left + 5, box.top, box.right - 5, box.bottom};
  dc.draw_text(text, inside, platform::text_word_break | platform::text_left);
}

void cancel_link_hover() {
  if (link_code == -1 && hover_hotspot == -1) return;
  link_code = -1;
  hover_hotspot = -1;
  hotspot_last = -1;
  if (play_window != nullptr && platform::captured_window() == play_window) platform::release_capture();
  repaint_table(0);
}

std::string web_link_address(std::string_view text) {
  std::string address;
  for (std::size_t i = 0; i < text.size(); ++i) {
    address += text[i];
    if (text[i] == '~' && i + 1 < text.size() && text[i + 1] == '~') ++i;
  }
  while (!address.empty() && address.back() == ' ') address.pop_back();
  std::string lower = address.substr(0, 8);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An address that names its own scheme keeps it; any other goes over http.
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) address = "http://" + address;
  if (address.size() > web_address_limit) address.resize(web_address_limit);
  return address;
}

void open_web_link() {
  if (!hovered_hotspot_valid()) return;
  if (!platform::open_web_address(web_link_address(hotspot_text(hover_hotspot)))) platform::beep();
}

void jump_to_deal_record() {
  if (!copy_target_name()) {
    platform::beep();
    return;
  }
  seek_deal_record();
}

void seek_deal_record() {
  const int from_step = step_count;
  const int from_segment = target_segment;
  step_count = 0;
  target_step = 0;
  quick_play = 2;
  run_movie(-target_segment);
  search_state = 1;
  record_found = 0;
  link_code = -1;
  while (search_state == 1 && record_found == 0) {
    const int before_offset = resume_offset;
    const int before_step = step_count;
    step_forward();
    // A step that made no progress ends the search.
    if (resume_offset == before_offset && step_count == before_step) break;
  }
  if (match_header_seen) {
    if (search_state == 3) {
      score_view = 1;
      repaint_play_window(0);
      platform::message_box(play_window, "Deal record not found.", "Error",
                            platform::box_ok | platform::box_icon_warning);
    } else {
      score_view = 0;
    }
  }
  search_name[0] = 0;
  if (!match_header_seen && record_found == 0) {
    // A lesson without that record: back to the page that linked it, with a
    // beep, instead of leaving the student at the end of the lesson.
    search_state = 0;
    step_count = 0;
    const int saved_replay = lesson_replay;
    lesson_replay = 1;
    run_movie(-from_segment);
    while (step_count < from_step) {
      const int before_offset = resume_offset;
      const int before_step = step_count;
      step_forward();
      if (resume_offset == before_offset && step_count == before_step) break;
    }
    lesson_replay = saved_replay;
    platform::beep();
  }
  quick_play = 0;
  search_state = 0;
  record_found = 0;
}

void open_file_link() {
  const bool named = copy_target_name();
  cancel_link_hover();
  if (!named) {
    platform::beep();
    return;
  }
  // A file that is neither in the folder's pack nor on disk beeps, as every
  // missing link does.
  if (open_linked_file(1)) topic_link_opened = 1;
  else platform::beep();
}
