// The book, page-title and deal-record tokens (BK, MN, QX), called by
// movie_token_action with the token's argument.
// Invariant: a deal record's index stays inside deal_record_steps.
#pragma once

void book_token(const char* argument);
void page_title_token(int at_target, const char* argument);
void deal_record_token(const char* argument);
