// The table of contents screen (selection_screen 1): the book's picture, the
// chapter titles in columns of twelve rows split into pages with previous- and
// next-page buttons, the look of normal, current, hovered and pressed entries,
// and the optional book style from the book script. The same code paints the
// deal chooser (selection_screen 2), which nothing opens.
//
// Invariant: every page holds at least one column, so the page count is
// bounded by the chapter count; the hit test uses the geometry the last paint
// recorded, with the same row height the painter used.
#pragma once

#include "platform/geometry.h"

namespace platform { class Canvas; }

// 0 the table, 1 the book's table of contents, 2 the deal chooser.
extern int selection_screen;

constexpr int contents_rows_per_column = 12;
constexpr int contents_max_columns = 12;
// Every page holds at least one column of up to twelve entries.
constexpr int contents_max_pages = 500;

// Pages of the list: the first and last row of each page (in the contents
// the rows are the chapters in order).
struct ListPage {
  int first;
  int last;
};
extern ListPage list_pages[contents_max_pages + 1];
extern int list_last_page;     // last page
// list_page (the page shown) and contents_relayout (1: the next paint counts
// the pages again from page 0) belong to the table window (play_window.h),
// which resets both on every size change.

// A column of the list: its x range, its first row and how many rows it
// shows. In the contents a row is a chapter (row n is entry n); the grouped
// deal chooser also has header rows, and a page that goes on with a group
// starts with that group's header again (continued_group, -1 for none).
struct DealListColumn {
  int left;
  int right;
  int first_entry;
  int entries;
  int continued_group;
};
// Where the last paint put the list, for the hit test.
struct DealListGeometry {
  int rows_per_column;
  int left;
  int top;
  int right;
  int bottom;
  int row_height;   // row pitch, the style's gap included
  int column_count;
  DealListColumn columns[contents_max_columns + 1];
};
extern DealListGeometry deal_list_geometry;

// The entry at a row of a column of the last paint; -1 for a header row.
int list_entry_at(const DealListColumn& column, int row);

// The previous (0) and next (1) page buttons as last drawn; empty when not shown.
extern platform::Rect page_button_rects[2];

// Book style from the book script (22 numbers and a face name): 0 list left x,
// 1 list top y, 2 row height, 3 extra space after each row, 4-6 text colour,
// 7 font weight, 8 font height, 9 (the face, kept in contents_style_face),
// 10-12 hover fill, 13-15 hover text, 16-18 hovered-and-pressed fill, 19-21
// its text colour.
constexpr int contents_style_fields = 22;
extern int contents_style[contents_style_fields];
extern char contents_style_face[32];
// 1 once the book script gave a style (the style's font exists).
extern int contents_style_on;

// Called by the book token with the style group. Bounds the values: row
// height at least 1, extra space 0..200, colours 0..255, positions inside
// -2000..2000, font height -200..200, weight 0..1000.
void set_contents_style(const int values[contents_style_fields], const char* face);
// Forgets the style (the built-in look comes back).
void clear_contents_style();

// Paints the selection screen into the off-screen picture of the paint in
// progress. Called by the table painter when selection_screen is above 0.
void paint_selection_screen(platform::Canvas& dc);

// Asks the next paint to show the page that holds current_chapter once the
// pages are counted (set by the contents set-up).
void turn_contents_to_current_chapter();

// Rectangle of the list area as redrawn on a press (from 25 pixels above the
// list top).
platform::Rect contents_list_area();
