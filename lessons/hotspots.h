// The hotspot table of the page text (links recorded by every paint of the
// lesson page) and the link actions that use it.
// Invariant: entries 0..hotspot_last are valid; hotspot_last < hotspot_slots.
// A link that wrapped has its right edge left of its left edge.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace platform { class Canvas; }

// The rectangles of the hit tables (the platform's rectangle).
using PageRect = platform::Rect;

constexpr int hotspot_slots = 150;

extern int hotspot_starts[hotspot_slots];    // offset of the first character
extern int hotspot_ends[hotspot_slots];      // offset of the last character
extern platform::Rect hotspot_rects[hotspot_slots];
extern char hotspot_kinds[hotspot_slots];    // 'B', 'H', 'G' or 'F'
extern int hotspot_last;                     // -1 none

// Looks the hovered hotspot's text up in the glossary and sets link_code to
// its definition index, or -1.
void lookup_glossary_term(int from_script);

// Draws the tooltip of the hovered link (link_code >= 0).
void draw_link_tooltip(platform::Canvas& dc);

// Ends a link hover: link_code, hover_hotspot and hotspot_last -1, and the
// table window gives the mouse capture back.
void cancel_link_hover();

// Click actions of a pressed web, deal-record or file link.
void open_web_link();
void jump_to_deal_record();
void open_file_link();
// Replays the script from its start to the deal record named in search_name
// (a match's board command sets it directly).
void seek_deal_record();

// The address a web link's text opens: a doubled tilde made single, a
// trailing blank dropped, "http://" in front unless it names http or https,
// at most 490 characters. The desktop service validates it before use.
std::string web_link_address(std::string_view text);
