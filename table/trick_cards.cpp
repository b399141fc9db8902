// Trick cards and trick texts: the cards of the current trick at their trick
// positions, each with a box telling the play in words when texts are
// wanted, and the box of a hovered quitted trick (past tense) with its cards
// appearing one by one and the trick counts up to it.
#include "table/trick_cards.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "platform/text_encoding.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/card_flight.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_input.h"
#include "table/table_painter.h"

// Paints the cards of one trick with boxes that describe them, and builds the same words as
// strings for callers that do not draw. The drawing entry picks the current or the hovered trick;
// each play is read from trick_table, classified, worded through the language's table, measured
// and then drawn. Positions 1 to 4 are the order of play, and each play also records the card that
// was winning once it had been played. A text must be worded and measured before its box is
// placed, because the box takes its width from the widest line.
platform::Rect previous_trick_box_rect;

// Both drawing functions paint nothing while this is 1, so the flying cards do not also show at
// their resting places.
int whole_trick_flying() {
  return (flight_type == flight_trick_to_quitted || flight_type == flight_trick_to_quitted_sideways ||
          flight_type == flight_quitted_to_trick || flight_type == flight_quitted_to_trick_sideways)
             ? 1
             : 0;
}

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);

// What a card did in its trick.
enum Play : int { opening_lead = 0, lead = 1, follow = 2, ruff = 3, discard = 4 };

// The words of one language: the first line by tense and play (with the
// position and the seat), the article before the card, the particle after
// it, the winner's third line by tense, and what ends the winner's second
// line before it.
struct TrickWords {
  // Indexed by past (0 or 1) and then by a Play value, so the columns must keep the order of that
  // enum. Each form takes the position as %i and then the seat name as %s, the order in which
  // card_text passes them.
  const char* first[2][5];
  // Comes before the suit symbol; for Spanish, card_text appends "el " or "la " to it.
  const char* article[5];
  const char* particle[5];
  // Indexed by past; the single %i receives the trick number.
  const char* winning[2];
  // Replaces the full stop after the rank and particle when a winner's line follows.
  const char* join;
};

// A seven that wins trick 5 from position 3 by following suit reads "3. West follows", "with the",
// suit symbol, "7," and then "winning trick 5."
const TrickWords english{{{"%i. %s leads ", "%i. %s leads ", "%i. %s follows", "%i. %s trumps", "%i. %s discards"},
                          {"%i. %s led ", "%i. %s led ", "%i. %s followed", "%i. %s trumped", "%i. %s discarded"}},
                         {" the ", " the ", "with the ", "with the ", "the "},
                         {"", "", "", "", ""},
                         {"winning trick %i.", "winning trick %i."},
                         ","};
const TrickWords danish{{{"%i. %s spiller ud ", "%i. %s spiller ud ", "%i. %s bekender", "%i. %s trumfer",
                          "%i. %s kaster"},
                         {"%i. %s spillede ud ", "%i. %s spillede ud ", "%i. %s bekendte", "%i. %s trumfede",
                          "%i. %s kastede"}},
                        {"med ", "med ", "med ", "med ", ""},
                        {"", "", "", "", ""},
                        {"vinder stik %i.", "vandt stik %i."},
                        ","};
// The one table that words the opening lead differently from later leads: "komt uit" with "met"
// before the card, against "speelt" with "voor" after it.
const TrickWords dutch{{{"%i. %s komt uit ", "%i. %s speelt ", "%i. %s bekent", "%i. %s troeft", "%i. %s gooit"},
                        {"%i. %s kwam uit ", "%i. %s speelde ", "%i. %s bekende", "%i. %s troefde",
                         "%i. %s gooide"}},
                       {"met ", "", "met ", "met ", ""},
                       {"", " voor", "", "", " af"},
                       {"wint slag %i.", "won slag %i."},
                       ","};
// Literals with accented letters go through _cp1252 to become single-byte text; the others are
// pure ASCII, whose bytes are the same in Windows-1252.
const TrickWords french{{{"%i. %s entame ", "%i. %s entame ", "%i. %s fournit", "%i. %s coupe",
                          "%i. %s défausse"_cp1252},
                         {"%i. %s a entamé "_cp1252, "%i. %s a entamé "_cp1252, "%i. %s a fourni",
                          "%i. %s a coupé"_cp1252, "%i. %s a défaussé"_cp1252}},
                        {"du ", "du ", "le ", "du ", "le "},
                        {"", "", "", "", ""},
                        {"remporte la levée %i."_cp1252, "a remporté la levée %i."_cp1252},
                        ","};
// German splits its verbs, so the second half goes into particle: "2. Nord gibt" is completed by
// "7 zu." after the suit symbol. For the winner the join follows the particle, giving "7 zu und"
// and then "gewinnt Stich 3."
const TrickWords german{{{"%i. %s spielt ", "%i. %s spielt ", "%i. %s gibt", "%i. %s sticht", "%i. %s wirft"},
                         {"%i. %s spielte ", "%i. %s spielte ", "%i. %s gab", "%i. %s stach", "%i. %s warf"}},
                        {"", "", "", "mit ", ""},
                        {" aus", " aus", " zu", "", " ab"},
                        {"gewinnt Stich %i.", "gewann Stich %i."},
                        " und"};
const TrickWords italian{{{"%i. %s attacca ", "%i. %s attacca ", "%i. %s risponde", "%i. %s taglia",
                           "%i. %s scarta"},
                          {"%i. %s ha attaccato ", "%i. %s ha attaccato ", "%i. %s ha risposto",
                           "%i. %s ha tagliato", "%i. %s ha scartato"}},
                         {"con ", "con ", "con ", "con ", ""},
                         {"", "", "", "", ""},
                         {"vince la presa %i.", "ha vinto la presa %i."},
                         ","};
// Spanish puts "la" before the queen and "el" before any other card.
const TrickWords spanish{{{"%i. %s sale ", "%i. %s sale ", "%i. %s asiste", "%i. %s falla", "%i. %s descarta"},
                          {"%i. %s salió "_cp1252, "%i. %s salió "_cp1252, "%i. %s asistió"_cp1252,
                           "%i. %s falló"_cp1252, "%i. %s descartó"_cp1252}},
                         {"con ", "con ", "con ", "con ", ""},
                         {"", "", "", "", ""},
                         {"gana la baza %i.", "ganó la baza %i."_cp1252},
                         ","};
const TrickWords norwegian{{{"%i. %s spiller ut ", "%i. %s spiller ut ", "%i. %s følger"_cp1252,
                             "%i. %s trumfer", "%i. %s kaster"},
                            {"%i. %s spilte ut ", "%i. %s spilte ut ", "%i. %s fulgte", "%i. %s trumfet",
                             "%i. %s kastet"}},
                           {"med ", "med ", "med ", "med ", ""},
                           {"", "", "", "", ""},
                           {"vinner stikk %i.", "vant stikk %i."},
                           ","};
// The join is a word here instead of a comma: the card line ends in "som" and the next one goes on
// with "vinner stick 3."
const TrickWords swedish{{{"%i. %s spelar ut ", "%i. %s spelar ut ", "%i. %s bekänner"_cp1252, "%i. %s trumfar",
                           "%i. %s kastar"},
                          {"%i. %s spelade ut ", "%i. %s spelade ut ", "%i. %s bekände"_cp1252,
                           "%i. %s trumfade", "%i. %s kastade"}},
                         {"med ", "med ", "med ", "med ", ""},
                         {"", "", "", "", ""},
                         {"vinner stick %i.", "vann stick %i."},
                         " som"};

// Returns the table itself, not a copy: english_texts and card_text recognise a language by
// comparing addresses. A language id without a case of its own gets English.
const TrickWords& words() {
  switch (language_id) {
    case language_danish: return danish;
    case language_dutch: return dutch;
    case language_french: return french;
    case language_german: return german;
    case language_italian: return italian;
    case language_spanish: return spanish;
    case language_norwegian: return norwegian;
    case language_swedish: return swedish;
    default: return english;
  }
}


// The text of one card: its first line, the article, suit and rank with what
// ends the line, and the winner's third line (empty when there is none).
struct CardText {
  std::string first;
  std::string article;
  // Kept apart from the words around it because its symbol is drawn in a different font and
  // colour.
  int suit = 0;
  std::string rest;
  std::string winning;
  // An empty winning text is the sole sign of a card without a winner's line, so the box height
  // and the drawing both follow from it.
  int lines() const { return winning.empty() ? 2 : 3; }
};

// The order of the tests matters. The first position is a lead whatever its suit, and following
// suit is tested before ruffing, so a trump played on a trump lead is a follow. With hearts led
// and spades trump, a spade is a ruff and a club a discard; when trump is not a valid suit, each
// card off the led suit is a discard.
int play_of(int trick, int position) {
  const TrickPlay& card = trick_table[trick][position];
  if (position == 1) return trick == 1 ? opening_lead : lead;
  const int led = trick_table[trick][1].suit;
  if (card.suit == led) return follow;
  if (valid_suit(trump) && card.suit == trump) return ruff;
  return discard;
}

// Words one play. Past indexes the word tables directly, so it must be 0 or 1, and trick and
// position must already be in range. The caller decides through won whether the winner's line is
// added, because that depends on how much of the trick is being shown.
CardText card_text(int trick, int position, int past, bool won) {
  const TrickWords& w = words();
  const TrickPlay& card = trick_table[trick][position];
  const int play = play_of(trick, position);
  CardText t;
  char buffer[128];
  // An invalid seat gives an empty name instead of an index outside seat_names.
  std::string seat(valid_seat(card.player) ? seat_names[card.player] : "");
  std::snprintf(buffer, sizeof buffer, w.first[past][play], position, seat.c_str());
  t.first = buffer;
  t.article = w.article[play];
  // Rank 12 is the queen: "con " becomes "con la " for her and "con el " for a king. A discard
  // starts from an empty article and gets just "la " or "el ".
  if (&w == &spanish) t.article += card.rank == 12 ? "la " : "el ";
  t.suit = card.suit;
  // Rank, particle and ending form one string, so they can be measured and drawn in one piece
  // after the suit symbol.
  t.rest = rank_text(card.rank) + w.particle[play] + (won ? w.join : ".");
  if (won) {
    std::snprintf(buffer, sizeof buffer, w.winning[past], trick);
    t.winning = buffer;
  }
  return t;
}

constexpr unsigned one_line = platform::text_single_line | platform::text_vcenter;

int line_height() { return font_sizes[3] + 3; }

// Widths of the three parts of the card line: article, glyph, rank and end.
struct CardLine {
  // Measured once and passed on to the drawing, so that the three parts join without gaps and the
  // line is centred by the same widths that sized the box.
  int article, glyph, rest;
  int total() const { return article + glyph + rest; }
};

// The symbol has its own font, so the font is switched between the measurements. The symbol font
// is still selected on return, and later code must select the font it needs.
CardLine measure_card_line(Canvas& dc, const CardText& t) {
  char glyph[2] = {suit_glyph(t.suit), 0};
  dc.select_font(trick_text_font);
  CardLine m{dc.text_extent(t.article).width, 0, dc.text_extent(t.rest).width};
  dc.select_font(small_suit_glyph_font);
  m.glyph = dc.text_extent(glyph).width;
  return m;
}

// The widest of the lines (the card line as measured).
int widest_line(Canvas& dc, const CardText& t, const CardLine& m) {
  // Selected again because measure_card_line, which runs before this, leaves the symbol font in
  // place.
  dc.select_font(trick_text_font);
  int w = dc.text_extent(t.first).width;
  if (!t.winning.empty()) w = std::max(w, dc.text_extent(t.winning).width);
  return std::max(w, m.total());
}

// Divides the box into equal rows, one for each line; a remainder of the division stays free at
// the bottom, so a height of 61 gives three rows of 20. The first and third lines are centred by
// draw_text, while the card line is placed by hand from its three measured widths.
void draw_text_box(Canvas& dc, const Rect& box, const CardText& t, const CardLine& m, Colour fill, int pen) {
  dc.select_pen(platform::solid_pen(pen, black));
  dc.select_brush(platform::solid_brush(fill));
  dc.round_rect(box, 10, 10);
  const int n = t.lines();
  const int h = box.height() / n;
  dc.set_text_colour(black);
  dc.select_font(trick_text_font);
  Rect r{box.left, box.top, box.right, box.top + h};
  dc.draw_text(t.first, r, platform::text_center | one_line);
  // Centres the three parts as a unit: in a box 120 wide, a total of 80 starts 20 pixels from the
  // left edge.
  int x = box.left + (box.width() - m.total()) / 2;
  const int top = box.top + h;
  Rect a{x, top, x + m.article, top + h};
  dc.draw_text(t.article, a, platform::text_left | one_line);
  x += m.article;
  char glyph[2] = {suit_glyph(t.suit), 0};
  dc.select_font(small_suit_glyph_font);
  dc.set_text_colour(is_red_suit(t.suit) ? rgb(255, 0, 0) : black);
  // The symbol sits a quarter of the text size higher than the words beside it, 4 pixels for a
  // size of 16.
  const int raise = font_sizes[3] / 4;
  Rect g{x, top - raise, x + m.glyph, top + h - raise};
  dc.draw_text(glyph, g, platform::text_left | one_line);
  x += m.glyph;
  dc.select_font(trick_text_font);
  // Back to black after a possibly red symbol, for the rest of this line and the winner's line.
  dc.set_text_colour(black);
  Rect rest{x, top, x + m.rest, top + h};
  dc.draw_text(t.rest, rest, platform::text_left | one_line);
  if (n == 3) {
    Rect w{box.left, top + h, box.right, top + 2 * h};
    dc.draw_text(t.winning, w, platform::text_center | one_line);
  }
}

// A text box beside its card: right of the bottom and right cards, left of
// the left and top cards.
Rect box_beside_card(int position, const Rect& card, int width, int height) {
  // The bottom card's box starts at its lower edge and runs downwards, and the top card's box ends
  // at its upper edge, so these two lie diagonally off their cards. The side boxes stay level with
  // theirs: the right one lines up with the card's top, the left one with its bottom. For a card
  // with its left edge at 300 and a width of 120, the left box spans 176 to 296.
  switch (position) {
    case position_bottom: return {card.right + 5, card.bottom - 1, card.right + 5 + width, card.bottom - 1 + height};
    case position_right: return {card.right + 5, card.top, card.right + 5 + width, card.top + height};
    case position_left: return {card.left - 4 - width, card.bottom - height, card.left - 4, card.bottom};
    default: return {card.left - 4 - width, card.top - height, card.left - 4, card.top};
  }
}

// In the text diagram: at the top right of the player's hand box.
Rect box_in_hand(int position, int width, int lines) {
  const Rect& hand = hand_box_rects[position];
  // Half the distance from the top of the hand box to the bottom of the name box. If that distance
  // is 40, each line gets 20: two lines fill it exactly and three reach 60.
  const int half = (name_box_rects[position].bottom - hand.top) / 2;
  return {hand.right - width, hand.top, hand.right, hand.top + lines * half};
}

bool texts_wanted() { return annotate_cards == 1 || trick_display_s == 1; }

// The card winning the trick so far, and still winning at the last position shown.
bool winning_card(int trick, int position, int last) {
  // The comparison uses the winner recorded at the last shown play, so the highlight moves as
  // cards are added: a card that led after two plays loses it once the third one beats it.
  const TrickPlay& shown = trick_table[trick][last];
  const TrickPlay& card = trick_table[trick][position];
  return card.suit == shown.winner_suit && card.rank == shown.winner_rank;
}

// Tested before a play is used, so that an entry without a real card is skipped instead of
// reaching the seat, suit and rank lookups.
bool card_valid(const TrickPlay& t) { return valid_seat(t.player) && valid_suit(t.suit) && valid_rank(t.rank); }

void draw_current_trick(Canvas& dc) {
  if (current_trick < 1 || current_trick > 13 || opening_lead_in_flight == 1 || whole_trick_flying()) return;
  // trick_position is the place of the next card, so the cards before it are on the table: 3 means
  // two cards, and 5 means the trick is full.
  int last = std::min(trick_position - 1, 4);
  if (flight_to_trick == 1) last -= 1;  // the card still flying from its hand
  if (last < 1) return;
  const int t = current_trick;
  const bool pictures = pictures_of_cards == 1;
  const bool texts = texts_wanted();
  // The winner's line waits until the fourth card has landed and nothing moves any more; until
  // then each card has two lines.
  const bool complete = trick_position == 5 && card_motion_busy == 0 && flight_to_trick == 0;
  for (int p = 1; p <= last; ++p) {
    const TrickPlay& card = trick_table[t][p];
    if (!card_valid(card)) continue;
    const int position = seat_to_screen(card.player);
    const int x = trick_card_position(position, 0);
    const int y = trick_card_position(position, 1);
    if (pictures) {
      bool highlight = (texts || yw_flag == 1) && winning_card(t, p, last);
      draw_card_face(dc, card.suit, card.rank, highlight ? deck_highlighted : deck_normal, x, y, card_height, 1);
    }
    if (!texts) continue;
    bool won = complete && card.player == trick_table[t][4].winner_player;
    CardText text = card_text(t, p, 0, won);
    const CardLine m = measure_card_line(dc, text);
    const int width = widest_line(dc, text, m);
    if (pictures) {
      Rect box = box_beside_card(position, {x, y, x + card_width, y + card_height}, width + 5,
                                 text.lines() * line_height() + 4);
      draw_text_box(dc, box, text, m, light_grey, 1);
    } else if (!hand_box_rects[position].empty()) {
      // Without pictures the box goes into the player's hand box, and nothing is drawn for a hand
      // whose box is empty.
      draw_text_box(dc, box_in_hand(position, width + 7, text.lines()), text, m, light_grey, 2);
    }
  }
}

// The previous-trick box at the bottom right, with the trick area (the four
// trick places together) that its cards are drawn from.
struct PreviousTrickBox {
  Rect box, area;
  int height = 0;
  bool english = false;  // English texts: the narrower box
};

PreviousTrickBox previous_trick_box(Canvas& dc) {
  PreviousTrickBox b;
  const bool texts = texts_wanted();
  const bool pictures = pictures_of_cards == 1;
  // The four trick places together: the cards keep their arrangement in the box.
  Rect& area = b.area;
  area = {100000, 100000, -100000, -100000};
  for (int position = 1; position <= 4; ++position) {
    int x = trick_card_position(position, 0), y = trick_card_position(position, 1);
    area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + card_width),
            std::max(area.bottom, y + card_height)};
  }
  // The box is sized from the trick area of the card flights.
  trick_area_rect();
  const int area_width = trick_area.right - trick_area.left, area_height = trick_area.bottom - trick_area.top;
  // Every language but English takes the wider box, Polish too, whose words are English.
  const bool english = language_id == language_english || language_id < 1 || language_id > 14;
  b.english = english;
  dc.select_font(trick_text_font);
  const int sample = dc.text_extent("2. West discarded").width;
  int width = area_width + 45 + (english ? 0 : 50) + (large_layout == 1 ? 30 : 0);
  if (texts) width += 2 * sample - 20;
  b.height = area_height + 6 + (texts ? 6 * line_height() + 14 : 30);
  const int W = client_width();
  const int bottom = table_bottom() - 10 - (pictures ? card_height : 15);
  b.box = {W - 5 - width, bottom - b.height, W - 5, bottom};
  return b;
}

// The hovered quitted trick in its box at the bottom right.
void draw_previous_trick(Canvas& dc) {
  const int t = hovered_trick + 1;
  if (t < 1 || t > 13 || t >= current_trick || opening_lead_in_flight == 1 || whole_trick_flying()) return;
  const int last = std::clamp(trick_reveal_count, 1, 4);
  const bool texts = texts_wanted();
  const PreviousTrickBox b = previous_trick_box(dc);
  const Rect& box = b.box;
  const Rect& area = b.area;
  const int height = b.height;
  const bool english = b.english;
  previous_trick_box_rect = box;
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(light_grey));
  dc.round_rect(box, 10, 10);

  int dx;
  if (texts)
    dx = box.left + 170 + (large_layout == 1 ? 80 : 0) - (english ? 0 : 25) - area.left;
  else
    dx = box.right - 5 - area.right;
  if (big_cards_active == 1) dx -= 10;
  const int dy = box.top + (height - area.height()) / 2 - area.top;
  for (int p = 1; p <= last; ++p) {
    const TrickPlay& card = trick_table[t][p];
    if (!card_valid(card)) continue;
    const int position = seat_to_screen(card.player);
    const int x = trick_card_position(position, 0) + dx;
    const int y = trick_card_position(position, 1) + dy;
    const bool highlight = (texts || yw_flag == 1) && winning_card(t, p, last);
    draw_card_face(dc, card.suit, card.rank, highlight ? deck_highlighted : deck_normal, x, y, card_height, 1);
    if (!texts) continue;
    CardText text = card_text(t, p, 1, card.player == trick_winner[t] && valid_seat(trick_winner[t]));
    const CardLine m = measure_card_line(dc, text);
    Rect text_box = box_beside_card(position, {x, y, x + card_width, y + card_height}, widest_line(dc, text, m) + 5,
                                    text.lines() * line_height() + 4);
    draw_text_box(dc, text_box, text, m, names_brush.colour, 1);
  }

  // The title and the trick counts up to this trick.
  const char* form = "Trick %i";
  switch (language_id) {
    case language_german: form = "Stich %i"; break;
    case language_danish: form = "Stik %i:"; break;
    case language_dutch: form = "Slag %i:"; break;
    case language_french: form = "Levée %i:"_cp1252; break;
    case language_italian: form = "Presa %i:"; break;
    case language_norwegian: form = "Stikk %i:"; break;
    case language_swedish: form = "Stick %i:"; break;
    case language_spanish: form = "Baza %i:"; break;
    default: break;
  }
  char title[32];
  std::snprintf(title, sizeof title, form, t);
  int ns = 0, ew = 0;
  for (int i = 1; i <= t; ++i) {
    if (trick_winner[i] == 1 || trick_winner[i] == 3) ++ns;
    if (trick_winner[i] == 2 || trick_winner[i] == 4) ++ew;
  }
  auto letter = [](int seat) { return seat_names[seat][0] ? seat_names[seat][0] : ' '; };
  char counts[48];
  if (language_id == language_german)
    std::snprintf(counts, sizeof counts, "%c/%c %i %c/%c %i", letter(3), letter(1), ns_tricks, letter(4), letter(2),
                  ew_tricks);
  else
    std::snprintf(counts, sizeof counts, "%c%c %i %c%c %i", letter(3), letter(1), ns, letter(4), letter(2), ew);
  dc.select_font(list_font);
  dc.set_text_colour(black);
  dc.text_out(box.left + 3, box.bottom - 46, title);
  dc.text_out(box.left + 3, box.bottom - 24, counts);
}

}  // namespace

void draw_trick_text(Canvas& dc, int past, platform::WindowHandle) {
  if (past == 0)
    draw_current_trick(dc);
  else
    draw_previous_trick(dc);
}

void place_previous_trick_box(Canvas& dc) {
  if (pictures_of_cards != 1 && current_trick > 1) previous_trick_box_rect = previous_trick_box(dc).box;
}

int trick_text_lines(int trick, int position, int past, std::string lines[3]) {
  // The range tests come first so that trick_table is not indexed outside its tricks and
  // positions. On a return of 0 the caller's strings are left untouched.
  if (trick < 1 || trick > 13 || position < 1 || position > 4 || !card_valid(trick_table[trick][position])) return 0;
  // The fourth play's record names the winner of the whole trick, so in the present tense it is
  // used only for an earlier trick or once all four cards are played.
  bool won = trick_table[trick][position].player == trick_table[trick][4].winner_player &&
             (past == 1 || trick_position == 5 || trick < current_trick);
  CardText t = card_text(trick, position, past, won);
  lines[0] = t.first;
  // The symbol is a single byte of the symbol font, so a caller that draws this line must show
  // that byte in that font.
  lines[1] = t.article + std::string(1, suit_glyph(t.suit)) + t.rest;
  lines[2] = t.winning;
  return t.lines();
}
