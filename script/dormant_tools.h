// The script and match tools that nothing in this system starts (the
// commands have no button, key or menu): the new-match command with its
// prompts, the board reload, the script writer and the commentary export,
// the step list that is never filled; and the few live routines without a
// visible effect (confirm_save_on_close, enable_close_item, the card marks
// and the auction box's selection markers).
// Invariant: nothing here writes into the content the student opened: the
// writers go to the user's data folder.
#pragma once

#include <cstddef>
#include <string>

#include "script/annotation_window.h"  // command 1070
#include "script/list_window.h"  // scroll_list, the list window's commands 109 and 110
#include "script/step_list.h"

extern int topic_link_opened;  // 1 after a file link opened a topic from the chapter
extern int card_marks[5][15];  // [suit][rank]: a mark table no code reads
extern int auction_markers[3]; // selection markers of the auction box (-1 none)
extern int annotation_modified;

// Asks one line through the "Input" prompt; false when it was cancelled.
bool ask_line(const char* caption, char* reply, std::size_t size);
// Command 1046: a new match made in the editor, asked board by board.
void new_match();
// The scoring prompt of a new match; every board is scored again.
void new_match_scoring();
// Command 1067: the open-file dialog in "matches" (filter "*.lin"); the chosen
// file opens through open_chosen_match.
void open_match_dialog();
// Opens a match file chosen by name; when its event title begins with "!",
// merges the closed room of "closed.lin" in the same folder and restores
// current_path. A name reaching outside the program's folders is refused with
// a message (false).
bool open_chosen_match(const std::string& name);
// Board reload after a board command.
void load_table();
// Asked before a file closes: in a script outside a book with unsaved
// entries, "Save changes?"; always leaves changes_saved 1.
void confirm_save_on_close();
extern int close_item_enabled;  // menu command 1029; there is no menu to show it
// After a run that saw a match header: enables the close item and calls the
// two (empty) hooks that follow.
void enable_close_item();
void clear_card_marks();
void reset_auction_markers();
// The current deal in the script form, written to `name` in the user's data
// folder. False when it could not be written.
bool write_script_deal(const char* name);
// The AT and NT texts of the script, written to "<file>.txt" in the user's data folder.
bool export_commentary();
