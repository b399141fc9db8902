// The deal, play and auction tokens (MD, PC, UP, PF, MC, SV, MB, UB, AN),
// called by movie_token_action with the token's argument.
// Invariant: no card is committed while a complete trick waits for its pause;
// every call and card stays inside the deal model's tables.
#pragma once

void deal_token(const char* argument);
void play_cards_token(const char* argument);
void take_back_cards_token(const char* argument);
void autoplay_token(const char* argument);
void claim_token(const char* argument);
void vulnerability_token(const char* argument);
void make_calls_token(const char* argument);
void take_back_calls_token(const char* argument);
void explain_call_token(const char* argument);
// Ends a running end-of-trick pause so that the next card may be played;
// false when a complete trick still waits.
bool finish_waiting_trick();
// The record of the last card played, or null when none was.
struct TrickPlay;
const TrickPlay* last_played_record();
