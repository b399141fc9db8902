// The lesson page painter: lays the page text out again from its start on
// every paint and draws it, above the table or filling the window.
#pragma once

namespace platform { class Canvas; }

// Paints the lesson page. selector 100 is the table window; start_offset is
// the offset in commentary_text where the text begins (0). The selectors no
// window passes lay a text out alone on their canvas: 10 the glossary text
// (from that offset) in the heading font with lines 25 pixels apart, 11 the
// page text as the commentary panel shows it, 499 the second pane of the
// panel quiz; in program mode 6 selector 100 is the quiz's first pane.
void paint_lesson_page(int selector, platform::Canvas& dc, int start_offset);

// The panel quiz's two text panes: the text of script_text from an offset,
// lines half the quiz font size apart, the text above the pane's offset left
// out, hand diagrams squeezed to 0.7 of their width with South five rows
// below North. After a paint the pane's range (in half font sizes) covers the text,
// its scroll position stays inside it and the offset follows the position.
extern int quiz_font_size;
extern int quiz_pane_scroll[2];  // in half font sizes
extern int quiz_pane_range[2];
extern int quiz_pane_offset[2];  // in pixels
void paint_quiz_pane(int pane, platform::Canvas& dc, int start_offset);
// 1 once the script's chapter-title settings (P1) have made their fonts.
int title_fonts_made();
