// The lesson page painter: lays the page text out again from its start on
// every paint and draws it, above the table or filling the window.
#pragma once

namespace platform { class Canvas; }

// Paints the lesson page. selector 100 is the table window; start_offset is
// the offset in commentary_text where the text begins (0).
void paint_lesson_page(int selector, platform::Canvas& dc, int start_offset);
// 1 once the script's chapter-title settings (P1) have made their fonts.
int title_fonts_made();
