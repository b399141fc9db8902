// The book's glossary: terms (upper-cased, several may share a definition)
// and their definitions, read from "hands\<book code>\glossary.txt".
// Invariant: indices 0..glossary_term_last and 0..glossary_definition_last are
// valid; every definition's offsets lie inside glossary_text; an empty
// definition has definition_last = definition_first - 1 and shows nothing.
#pragma once

#include <cstddef>

constexpr int glossary_term_slots = 1500;
constexpr int glossary_term_size = 50;      // 49 characters and a NUL
constexpr int glossary_text_size = 100000;

extern char glossary_terms[glossary_term_slots][glossary_term_size];
extern int term_definition[glossary_term_slots];
extern int definition_first[glossary_term_slots];
extern int definition_last[glossary_term_slots];   // inclusive
extern int glossary_term_last;        // -1 none
extern int glossary_definition_last;  // -1 none
extern char* glossary_text;           // glossary_text_size bytes, or null

// Reads the current book's glossary (book_code). A missing file gives an
// empty glossary.
void read_glossary();

// Reads a glossary from bytes in the glossary file format.
void read_glossary_bytes(const unsigned char* data, std::size_t size);

// Frees the definitions and empties the tables.
void free_glossary();

// The definition index of the term equal to text[0..length) (compared
// upper-cased, cut to 49 characters), or -1 when no term matches or its
// definition is empty.
int find_glossary_definition(const char* text, int length);

// The text of definition d (pointer and length); length 0 for none.
const char* glossary_definition(int d, int* length);
