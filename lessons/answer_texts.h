// The words of the question panel and of answer feedback in each language:
// button labels, the feedback lines, and the sentences that reveal an answer.
// Texts are Windows-1252 bytes; a language without words of its own uses the
// English ones. Suit mark-up "@S", "@H", "@D", "@C" in a text is drawn as the
// suit's symbol by the panel.
#pragma once

#include <string>

enum class Feedback {
  choice_right,
  choice_wrong,
  card_right,
  card_wrong,
  hand_right,
  hand_wrong,
  no_hand,
  points_right,
  points_wrong,
  call_right,
  call_wrong,
  call_illegal,
  suit_right,
  suit_wrong,
};

const char* feedback_text(Feedback feedback, int language);

// The panel's labels: "Yes" (0) or "No" (1); the Tell me button with its '&'.
const char* yes_no_label(int language, int which);
const char* tell_me_label(int language);
// The key that runs Tell me: 'T', 'V' or 'G', 0 for a language without one.
char tell_me_hot_letter(int language);
// Headings of the point table: high-card points, distribution points by method.
const char* high_card_heading(int language);
const char* distribution_heading(int language, int method);

// "South has 12 high card points." subject: "This hand" when own_hand, else
// seat_name; point_kind and method as in the question.
std::string point_reveal_text(int language, bool own_hand, const char* seat_name, int count, int point_kind,
                              int method);
// "The first hand." or "The second hand." ('2' gives second).
std::string hand_reveal_text(int language, char answer);
// "The correct answer is %s." for a yes/no (kind 9) or multiple-choice
// question; empty when the answer names no button.
std::string choice_reveal_text(int language, int kind, const char* answer, const char* choices);
// "The @SQ or the @HQ is the correct card." from the answer's alternatives;
// rank_letters are the language's letters of ranks 0..14.
std::string card_reveal_text(int language, const char* answer, const char* rank_letters);
// "The correct call is 1NT or 2@C." from the answer's alternatives.
std::string call_reveal_text(int language, const char* answer);
// The player and suit reveals of the kinds that nothing defines.
std::string player_reveal_text(const char* seat_name);
std::string suit_reveal_text(int suit);
