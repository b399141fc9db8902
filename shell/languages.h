// Changing the language: the tables of the new language, the texts already
// shown rewritten, the fonts and keyboard code page of the language.
// Invariant: seat_names[1..4] and rank_letters always hold the tables of
// language_id (after set_language_strings).
#pragma once

#include "shell/language_tables.h"

// Applies language_id to seat_names and rank_letters and rewrites the texts
// already shown in the old language; sends the font command of font_choice.
void set_language_strings();
// The SL token: upper-cases arg in place (ASCII letters only) and selects the
// language whose name matches, else changes nothing.
void select_language_by_name(char* arg);
// Empty; called after every change of the language (defined with the toolbar).
void language_changed_hook();
