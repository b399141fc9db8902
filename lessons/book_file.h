// The one lesson book of the run as its file and the BK token give it: the
// header, the chapter list (parallel arrays of 501 slots, at most 500 used),
// the position values the resume record keeps, and the book-file reader.
// Invariant: every string field is NUL-terminated within its size, whatever
// the book file or the BK token held.
#pragma once

#include <cstddef>
#include <vector>

constexpr int chapter_slots = 501;  // indices 0..500
constexpr int max_chapters = 500;

struct BookHeader {
  char book_title[50];
  char book_code[20];
  char book_alt_name[20];   // alternative first file (BK token only)
  char title_picture[50];
  int chapter_count;
  char help_file_name[25];  // book code + ".hlp"; always fits a 19-character code
  int current_chapter;      // -1 none
};

extern BookHeader book_header;

// The header's fields under their own names, as every subsystem uses them.
extern char (&book_title)[50];
extern char (&book_code)[20];
extern char (&book_alt_name)[20];
extern char (&title_picture)[50];
extern int& chapter_count;
extern char (&help_file_name)[25];
extern int& current_chapter;

// ChapterEntry, held as parallel arrays.
extern char chapter_titles[chapter_slots][60];  // empty: skipped by previous_chapter
extern char chapter_files[chapter_slots][20];
extern int chapter_flags[chapter_slots];        // default 1; editor only
extern int chapter_start_step[chapter_slots];
extern int chapter_start_page[chapter_slots];

// Image slots of the four optional book pictures.
constexpr int contents_picture_slot = 10000;  // "tc"
constexpr int chapter_picture_slot = 10001;   // "ch"
constexpr int splash_picture_slot = 10002;    // "sp"
constexpr int top_picture_slot = 10003;       // "tp"

// Position values of the book, kept in the resume record.
extern int book_open;          // 1 from new_book or start-up until close_book
extern int chapter_step;
extern int chapter_page;
extern int resume_step;
extern int contents_pass;      // 1 while the alternative first file is shown
extern int startup_contents;   // 1 while start-up still has to show the contents

// Empties the book (all 501 slots: empty title and file, steps 0, flag 1; no
// chapters) and marks it open.
void new_book();

// Reads a book file's fields after its type byte 222 from the shared content
// stream (the opener has read the type byte). The byte form opens the given
// bytes, which start after the type byte, as that stream. Reading stops
// cleanly at the end of the data.
void read_book_file();
void read_book_file(const unsigned char* data, std::size_t size);

// The book as a book file: the type byte 222 and the fields the reader
// reads. Only the first 255 chapters fit the format's one-byte count.
std::vector<unsigned char> book_file_bytes();

// Appends one chapter entry as the BK token gives it (title cut to 59, file
// cut to 19, case kept). Returns false when the book already has 500.
bool add_book_chapter(const char* title, const char* file);

