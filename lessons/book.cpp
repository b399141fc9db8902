// The book: header, chapter list, position values.
#include "lessons/book.h"

BookHeader book_header{{}, {}, {}, {}, 0, {}, -1};
char (&book_title)[50] = book_header.book_title;
char (&book_code)[20] = book_header.book_code;
char (&book_alt_name)[20] = book_header.book_alt_name;
char (&title_picture)[50] = book_header.title_picture;
int& chapter_count = book_header.chapter_count;
char (&help_file_name)[25] = book_header.help_file_name;
int& current_chapter = book_header.current_chapter;

char chapter_titles[chapter_slots][60];
char chapter_files[chapter_slots][20];
int chapter_flags[chapter_slots];
int chapter_start_step[chapter_slots];
int chapter_start_page[chapter_slots];

int book_open = 0;
int chapter_step = 0;
int chapter_page = 0;
int resume_step = 0;
int contents_pass = 0;
int startup_contents = 0;

void new_book() { book_open = 1; }
void read_book_file(std::FILE*) {}
void read_book_file(const unsigned char*, std::size_t) {}
bool add_book_chapter(const char*, const char*) { return false; }
void load_book_pictures() {}
void show_contents() {}
void open_chapter(int) {}
void previous_chapter() {}
void close_book(int) { book_open = 0; }
std::size_t build_resume_record(unsigned char*, std::size_t) { return 0; }
