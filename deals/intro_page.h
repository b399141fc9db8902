// The introduction page of a declarer-play deal opened outside a book, in the
// page mark-up, written into commentary_text. A book is always open in the
// running program, so the opener never composes it there; a deal of a book
// shows its lesson text instead.
#pragma once

// The contract as the page shows it: level and "NT", "@S", "@H", "@D", "@C"
// ("SA" for notrump in German and Dutch), into out (at least 8 bytes).
void intro_contract_text(char* out, int size);
// Writes the page into commentary_text (and commentary_length).
void write_intro_page();
// A deal opened in a book shows its own lesson text (the contract, the lead,
// what to watch for) on the page while it is played: script_text's text,
// its line breaks and suit symbols kept, written into commentary_text.
void write_deal_text_page();
