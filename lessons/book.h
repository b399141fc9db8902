// The one lesson book of the run: its header, its chapter list (parallel
// arrays of 501 slots, at most 500 used), the position values the resume
// record keeps, and the steps that show the contents and open chapters.
// Invariant: every string field is NUL-terminated within its size, whatever
// the book file or the BK token held.
#pragma once

#include <cstddef>
#include <cstdio>

#include "lessons/book_file.h"

// Loads the book pictures "tc", "ch", "sp" and "tp" into their slots.
void load_book_pictures();

// Shows the table of contents (or, once at start-up, the alternative first file).
void show_contents();

// Opens the current chapter's file; from_entry 1 takes the entry's start step
// and start page.
void open_chapter(int from_entry);
// Replays the chapter just opened, when it is a script, in fast mode to the
// page, step and question given (question -1: any). Stops when a step makes no
// progress (the text has ended); true when the position was reached.
bool replay_chapter_to(int page, int step, int question);

// Opens the nearest earlier chapter that has a title (index 0 whatever its title).
void previous_chapter();

// Ends the book; write_resume 1 writes the resume record "lastfile".
void close_book(int write_resume);

// Builds the resume record's bytes from the current position (used by close_book).
// Returns the number of bytes written into out (at most out_size).
std::size_t build_resume_record(unsigned char* out, std::size_t out_size);
