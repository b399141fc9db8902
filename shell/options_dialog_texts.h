// Captions of the options dialog per language (Windows-1252 bytes).
#pragma once

struct OptionsTexts {
  const char* title;
  const char* pictures_of_cards;
  const char* show_played_cards;
  const char* confirm_end_of_trick;
  const char* annotate_cards;
  const char* big_deal;
  const char* animate_cards;
  const char* slow;
  const char* fast;
  const char* animate_messages;
  const char* autoplay_singletons;
  const char* sound;
  const char* language;
  const char* deck;
  const char* windows;
  const char* fancy;
  const char* big;
  const char* colour;
  const char* deal;
  const char* hand;
  const char* dummy;
  const char* names;
  const char* whose_turn;
  const char* auction;
  const char* played_cards;
  const char* current_trick;
  const char* restore_defaults;
  const char* apply;
  const char* help;
  const char* ok;
  const char* cancel;
  const char* voice;
  const char* player_at_bottom;
  const char* south;
  const char* you;
  const char* declarer;
  const char* font;
};

// The texts of a language; English for any number without texts of its own.
const OptionsTexts& options_texts(int language);
