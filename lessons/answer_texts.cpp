// Words of the question panel and of answer feedback (see answer_texts.h).
#include "lessons/answer_texts.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "lessons/answer_judging.h"
#include "lessons/questions.h"
#include "platform/text_encoding.h"
#include "shell/language_tables.h"

namespace {

// One text in the languages that have their own; null falls back to English.
struct Words {
  // Has no null check behind it: pick returns it as it stands when a language has no text, so each
  // table must fill it.
  const char* english;
  // The tables are filled by position, so a language skipped before a later one needs an explicit
  // nullptr, while trailing ones may be left out. Reordering these fields would silently swap
  // languages in each table.
  const char* danish = nullptr;
  const char* dutch = nullptr;
  const char* german = nullptr;
  const char* italian = nullptr;
  const char* norwegian = nullptr;
  const char* swedish = nullptr;
};

// Two cases end in English: a language with no case in the switch, such as Polish or Japanese, and
// one whose entry is null.
const char* pick(const Words& w, int language) {
  const char* own = nullptr;
  switch (language) {
    case language_danish: own = w.danish; break;
    case language_dutch: own = w.dutch; break;
    case language_german: own = w.german; break;
    case language_italian: own = w.italian; break;
    case language_norwegian: own = w.norwegian; break;
    case language_swedish: own = w.swedish; break;
    default: break;
  }
  return own != nullptr ? own : w.english;
}

// The tables are function statics, so the returned reference stays valid after the call and pick
// can hand out pointers into them. A new Feedback value needs both a table and a case here, or it
// gets the words of choice_right.
const Words& words_of(Feedback f) {
  static const Words choice_right{"That is the correct answer.", "Det er det rigtige svar.",
                                  "Dat is het juiste antwoord.", "Das ist die richtige Antwort.",
                                  "Questa è la risposta giusta."_cp1252, "Det er riktig svar.",
                                  "Det är rätt svar."_cp1252};
  static const Words choice_wrong{"That answer is not correct.", "Det svar er ikke rigtigt.",
                                  "Dat antwoord is niet juist.", "Diese Antwort ist nicht richtig.",
                                  "Questa risposta non è giusta."_cp1252, "Det svaret er ikke riktig.",
                                  "Det svaret är inte rätt."_cp1252};
  static const Words card_right{"That is the correct card.", "Det er det rigtige kort.", "Dat is de juiste kaart.",
                                "Das ist die richtige Karte.", "Questa è la carta giusta."_cp1252,
                                "Det er riktig kort.", "Det är rätt kort."_cp1252};
  static const Words card_wrong{"That card is not correct.", "Det kort er ikke rigtigt.", "Die kaart is niet juist.",
                                "Diese Karte ist nicht richtig.", "Questa carta non è giusta."_cp1252,
                                "Det kortet er ikke riktig.", "Det kortet är inte rätt."_cp1252};
  static const Words hand_right{"That is the correct hand.", "Det er den rigtige hånd."_cp1252,
                                "Dat is de juiste hand.", "Das ist die richtige Hand.", nullptr, nullptr,
                                "Det är rätt hand."_cp1252};
  static const Words hand_wrong{"That hand is not correct.", "Den hånd er ikke rigtig."_cp1252,
                                "Die hand is niet juist.", "Diese Hand ist nicht richtig.", nullptr, nullptr,
                                "Den handen är inte rätt."_cp1252};
  // Only the English text is given; the other fields take their null defaults and every language
  // reads this line.
  static const Words no_hand{"You must select a hand."};
  static const Words points_right{"That is correct.", "Det er rigtigt.", "Dat is juist.", "Das ist richtig.",
                                  nullptr, nullptr, "Det är rätt."_cp1252};
  static const Words points_wrong{"That is not correct.", "Det er ikke rigtigt.", "Dat is niet juist.",
                                  "Das ist nicht richtig.", nullptr, nullptr, "Det är inte rätt."_cp1252};
  static const Words call_right{"That is the correct call.", "Det er den rigtige melding.", "Dat is het juiste bod.",
                                "Das ist das richtige Gebot.", "Questa è la dichiarazione giusta."_cp1252,
                                "Det er riktig melding.", "Det är rätt bud."_cp1252};
  static const Words call_wrong{"That call is not correct.", "Den melding er ikke rigtig.", "Dat bod is niet juist.",
                                "Dieses Gebot ist nicht richtig.", "Questa dichiarazione non è giusta."_cp1252,
                                "Den meldingen er ikke riktig.", "Det budet är inte rätt."_cp1252};
  // The null holds the Danish place so that the third text lands in the Dutch field; Danish and
  // the languages after Dutch use English.
  static const Words call_illegal{"That is an illegal call.", nullptr, "Dat is een onvoldoende bod."};
  static const Words suit_right{"That is the correct suit."};
  static const Words suit_wrong{"That suit is not correct."};
  switch (f) {
    case Feedback::choice_right: return choice_right;
    case Feedback::choice_wrong: return choice_wrong;
    case Feedback::card_right: return card_right;
    case Feedback::card_wrong: return card_wrong;
    case Feedback::hand_right: return hand_right;
    case Feedback::hand_wrong: return hand_wrong;
    case Feedback::no_hand: return no_hand;
    case Feedback::points_right: return points_right;
    case Feedback::points_wrong: return points_wrong;
    case Feedback::call_right: return call_right;
    case Feedback::call_wrong: return call_wrong;
    case Feedback::call_illegal: return call_illegal;
    case Feedback::suit_right: return suit_right;
    case Feedback::suit_wrong: return suit_wrong;
  }
  // Reached only by a value outside the enumerators; it gives the function a result on that path
  // too.
  return choice_right;
}

// The pattern must hold exactly one %s and no other conversion, since value is the only argument.
// A percent sign inside value is harmless because value is never read as a pattern. Results longer
// than 399 bytes are cut, still terminated.
std::string format(const char* pattern, const std::string& value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, pattern, value.c_str());
  return buffer;
}

// Suit and rank words of the languages whose card reveal names the card.
struct CardWords {
  // Indexed by the suit of a card code: 1 spades, 2 hearts, 3 diamonds, 4 clubs. The empty entry 0
  // keeps those numbers usable without an offset.
  const char* suits[5];
  // Indexed by rank - 10, so a jack (11) reads entry 1 and an ace (14) entry 4.
  const char* high[5];  // ranks 10 (unused), jack, queen, king, ace
  // Needs one %s, as format fills it with the whole list of cards at once.
  const char* pattern;  // with the cards joined
  const char* joiner;
  bool suit_after;      // "re di picche": rank, then the suit
};

// A null result is a signal, not an error: card_reveal_text then builds the English sentence with
// suit mark-up in place of words.
const CardWords* card_words(int language) {
  static const CardWords danish{{"", "spar", "hjerter", "ruder", "klør"_cp1252},
                                {"10", "knægt"_cp1252, "dame", "konge", "es"},
                                "Det rigtige kort er %s.",
                                " eller ",
                                false};
  static const CardWords dutch{{"", "schoppen", "harten", "ruiten", "klaveren"},
                               {"10", "boer", "vrouw", "heer", "aas"},
                               "De juiste kaart is %s.",
                               " of ",
                               false};
  static const CardWords german{{"", "Pik", "Herz", "Karo", "Kreuz"},
                                {"10", "Bube", "Dame", "König"_cp1252, "Ass"},
                                "Die richtige Karte ist %s.",
                                " oder ",
                                false};
  static const CardWords italian{{"", "picche", "cuori", "quadri", "fiori"},
                                 {"10", "fante", "donna", "re", "asso"},
                                 "La carta giusta è %s."_cp1252,
                                 " o ",
                                 true};
  static const CardWords norwegian{{"", "spar", "hjerter", "ruter", "kløver"_cp1252},
                                   {"10", "knekt", "dame", "konge", "ess"},
                                   "Riktig kort er %s.",
                                   " eller ",
                                   false};
  static const CardWords swedish{{"", "spader", "hjärter"_cp1252, "ruter", "klöver"_cp1252},
                                 {"10", "knekt", "dam", "kung", "ess"},
                                 "Rätt kort är %s."_cp1252,
                                 " eller ",
                                 false};
  switch (language) {
    case language_danish: return &danish;
    case language_dutch: return &dutch;
    case language_german: return &german;
    case language_italian: return &italian;
    case language_norwegian: return &norwegian;
    case language_swedish: return &swedish;
    default: return nullptr;
  }
}

// Indexed by the suit of a card code and by the strain of a call, which number spades to clubs
// alike from 1 to 4. The blank at 0 is a filler: for a call, 0 means notrump and is handled before
// this is read.
const char suit_letters[] = " SHDC";

// Words of calls in the languages whose call reveal names the call.
struct CallWords {
  // Indexed by ChosenCall::call for levels 1 to 7 only. At level 0 the same number means pass,
  // double or redouble, and the three fields below are used.
  const char* strains[5];  // NT, spades, hearts, diamonds, clubs
  const char* pass;
  const char* double_word;
  const char* redouble;
  const char* joiner;
  // At level 1 a suit word loses its last letter, giving the singular: "2 hjerter" but "1 hjerte".
  bool drop_letter_at_one;
};

// Kept apart from card_words because a language may name suits differently in the auction: German
// has "Herz" and "Kreuz" for cards but "Coeur" and "Treff" for calls. Null means the call is shown
// with level and suit mark-up; call_reveal_text then picks the sentence for Dutch, Italian or
// English.
const CallWords* call_words(int language) {
  static const CallWords danish{{"ut", "spar", "hjerter", "ruder", "klør"_cp1252}, "pas", "dobling", "redobling",
                                " or ", false};
  static const CallWords german{{"Sans Atout", "Pik", "Coeur", "Karo", "Treff"}, "Passe", "Kontra", "Rekontra",
                                " or ", false};
  static const CallWords norwegian{{"grand", "spar", "hjerter", "ruter", "kløver"_cp1252}, "pass", "dobling",
                                   "redobling", " eller ", true};
  static const CallWords swedish{{"sang", "spader", "hjärter"_cp1252, "ruter", "klöver"_cp1252}, "pass", "dubbelt",
                                 "redubbelt", " eller ", false};
  switch (language) {
    case language_danish: return &danish;
    case language_german: return &german;
    case language_norwegian: return &norwegian;
    case language_swedish: return &swedish;
    default: return nullptr;
  }
}

// A call in the English form: level and "NT" or the suit's mark-up.
std::string call_marked_up(ChosenCall call, const char* notrump, const char* pass, const char* dbl,
                           const char* rdbl) {
  // Level 0 must be settled first, since its call numbers overlap the strains. Anything other than
  // 1 or 2 counts as a redouble.
  if (call.level == 0) return call.call == 1 ? pass : call.call == 2 ? dbl : rdbl;
  // One digit is enough because levels run from 1 to 7.
  std::string s(1, static_cast<char>('0' + call.level));
  if (call.call == 0) return s + notrump;
  // Level 2 with strain 4 gives "2@C", which the panel draws as a 2 and a club symbol.
  return s + '@' + suit_letters[call.call];
}

}  // namespace

const char* feedback_text(Feedback feedback, int language) { return pick(words_of(feedback), language); }

// Any value of which other than 0 gives "No". These button labels are separate from the yes and no
// words in choice_reveal_text, so a change to one does not reach the other.
const char* yes_no_label(int language, int which) {
  static const Words yes{"Yes", "Ja", "Ja", nullptr, nullptr, nullptr, "Ja"};
  static const Words no{"No", "Nej", "Nee", nullptr, nullptr, nullptr, "Nej"};
  return pick(which == 0 ? yes : no, language);
}

const char* tell_me_label(int language) {
  static const Words tell{"&Tell me", "&Giv svar", "&Vertel", "&Lösung"_cp1252, "&Risposta", "&Fortell meg",
                          "&Berätta"_cp1252};
  // Polish and Japanese have no field in Words, so they must be answered before pick, which would
  // give them English.
  if (language == language_polish) return "&Powiedz mi";
  if (language == language_japanese) return "\x93\x9A\x82\xA6(&T)";  // Shift-JIS "答え(&T)"
  return pick(tell, language);
}

// Tied by hand to tell_me_label: each letter returned is the one after '&' in that language's
// label, so both must change together. An '&' alone does not give a key here: German has one in
// its label and still returns 0.
char tell_me_hot_letter(int language) {
  switch (language) {
    case language_english:
    case language_japanese: return 'T';
    case language_dutch: return 'V';
    case language_danish: return 'G';
    default: return 0;
  }
}

const char* high_card_heading(int language) {
  switch (language) {
    case language_swedish: return "Hp";
    case language_german: return "FP";
    case language_danish:
    case language_dutch: return "HP";
    default: return "HCP";
  }
}

// Method 1 counts long suits and every other value short suits, the same split that
// point_reveal_text makes for its wording.
const char* distribution_heading(int language, int method) {
  if (method == 1) {
    if (language == language_danish || language == language_german) return "LP";
    if (language == language_dutch) return "DP";
    return "LSP";
  }
  return language == language_danish ? "KP" : "SSP";
}

std::string point_reveal_text(int language, bool own_hand, const char* seat_name, int count, int point_kind,
                              int method) {
  // Word index: 0 total, 1 high card, 2 long suit, 3 short suit.
  const int word = point_kind == 0 ? 0 : point_kind == 1 ? 1 : method == 1 ? 2 : 3;
  // Zero takes the plural, as in "0 high card points".
  const bool one = count == 1;
  // A null name becomes empty text because the subject is later printed with %s.
  const char* subject = seat_name != nullptr ? seat_name : "";
  // Stays null when the language has no sentence for this kind of point, which sends the call to
  // the English text at the end. Each pattern must keep the order %s, %i, %s to match the
  // arguments.
  const char* pattern = nullptr;  // subject, count, then the phrase
  const char* phrase = nullptr;
  switch (language) {
    case language_danish: {
      // One list serves every count, as these Danish words do not change between one point and
      // several; Swedish is handled the same way.
      static const char* const phrases[4] = {"point i alt", "honnørpoint"_cp1252, "længdepoint"_cp1252,
                                             "kortfarvepoint"};
      if (own_hand) subject = "Denne hånd"_cp1252;
      pattern = "%s har %i %s.";
      phrase = phrases[word];
      break;
    }
    case language_german: {
      // German needs two lists with the same indexes, one for several points and one for a single
      // point.
      static const char* const many[4] = {"Punkte insgesamt", "Figurenpunkte", "Längenpunkte"_cp1252,
                                          "Kürzepunkte"_cp1252};
      static const char* const single[4] = {"Punkt insgesamt", "Figurenpunkt", "Längenpunkt"_cp1252,
                                            "Kürzepunkt"_cp1252};
      if (own_hand) subject = "Diese Hand";
      pattern = "%s hat %i %s.";
      phrase = one ? single[word] : many[word];
      break;
    }
    case language_swedish: {
      static const char* const phrases[4] = {"poäng totalt"_cp1252, "honnörspoäng"_cp1252, "längdpoäng"_cp1252,
                                             "kortfärgspoäng"_cp1252};
      if (own_hand) subject = "Denna hand";
      pattern = "%s har %i %s.";
      phrase = phrases[word];
      break;
    }
    case language_dutch:
      // Dutch has words for totals and high cards only. Long and short suit points leave pattern
      // null and come out in English, and the two-entry lists are never indexed past 1.
      if (word <= 1) {
        static const char* const many[2] = {"punten in totaal", "honneurpunten"};
        static const char* const single[2] = {"punt in totaal", "honneurpunt"};
        if (own_hand) subject = "Deze hand";
        pattern = "%s heeft %i %s.";
        phrase = one ? single[word] : many[word];
      }
      break;
    default: break;
  }
  char buffer[200];
  if (pattern != nullptr) {
    std::snprintf(buffer, sizeof buffer, pattern, subject, count, phrase);
    return buffer;
  }
  static const char* const english[4] = {"total", "high card", "long suit", "short suit"};
  // Set this late so that a language falling through to English also gets an English subject.
  if (own_hand) subject = "This hand";
  // Count 12 with point kind 1 and the name South gives "South has 12 high card points."; count 1
  // with kind 0 gives "South has 1 total point."
  std::snprintf(buffer, sizeof buffer, "%s has %i %s %s.", subject, count, english[word], one ? "point" : "points");
  return buffer;
}

// Only '2' selects the second hand; any other character, not just '1', gives the first.
std::string hand_reveal_text(int language, char answer) {
  const bool second = answer == '2';
  switch (language) {
    // The c_str() calls give both arms plain character pointers; the returned string copies the
    // bytes before the statement ends, so it does not depend on any temporary.
    case language_danish: return second ? "Den anden hånd."_cp1252.c_str() : "Den første hånd."_cp1252.c_str();
    case language_dutch: return second ? "De tweede hand." : "De eerste hand.";
    case language_german: return second ? "Die zweite Hand." : "Die erste Hand.";
    case language_swedish: return second ? "Den andra handen." : "Den första handen."_cp1252.c_str();
    default: return second ? "The second hand." : "The first hand.";
  }
}

std::string choice_reveal_text(int language, int kind, const char* answer, const char* choices) {
  std::string word;
  const int button = right_choice_button(kind, answer);
  if (kind == kind_yes_no) {
    // An answer that names neither button gives an empty text rather than a sentence with a gap.
    if (button < 0) return {};
    static const Words yes{"Yes", "Ja", "Ja", nullptr, "Si", nullptr, "Ja"};
    static const Words no{"No", "Nej", "Nee", nullptr, "No", nullptr, "Nej"};
    word = pick(button == 0 ? yes : no, language);
  } else {
    // The choices from their second character on, cut at every '|'.
    const char* p = (choices != nullptr && choices[0] != 0) ? choices + 1 : "";
    // Walks the choices until the one at button. With choices "|One|Two|Three" and button 1, p
    // starts at "One", moves past the next bar to "Two", and that word is taken. At most eight
    // choices are looked at.
    for (int i = 0; i < 8; ++i) {
      const char* end = std::strchr(p, '|');
      // The last choice has no bar after it and runs to the terminator.
      const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
      if (i == button) {
        word.assign(p, n);
        break;
      }
      // The list ended before reaching button, so there is no word to reveal. A button of -1 also
      // leaves here when the list has eight choices or fewer.
      if (end == nullptr) return {};
      p = end + 1;
    }
    // Catches what the loop cannot: eight choices passed with more text following and no match,
    // which would otherwise give a sentence with an empty word.
    if (button < 0 || button >= 8) return {};
    std::string lower;
    // The cast matters for Windows-1252 letters above 127: where char is signed they are negative,
    // and std::tolower is undefined for such values.
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Quotes mark the choice as a word being named; unquoted, the sentence would read as if the
    // answer itself were not known.
    if (lower == "unknown") word = "\"" + word + "\"";
  }
  // Drops the '&' that marks a hot letter on a button and keeps at most 70 characters, so the
  // finished sentence fits the buffer of format.
  std::string cleaned;
  for (char c : word)
    if (c != '&' && cleaned.size() < 70) cleaned += c;
  static const Words sentence{"The correct answer is %s.",   "Det rigtige svar er %s.",
                              "Het juiste antwoord is %s.",  "Die richtige Antwort ist %s.",
                              "La risposta giusta è %s."_cp1252, "Riktig svar er %s.",
                              "Rätt svar är %s."_cp1252};
  return format(pick(sentence, language), cleaned);
}

std::string card_reveal_text(int language, const char* answer, const char* rank_letters) {
  int codes[6];
  // No language letters are passed, so only the English rank letters in the answer text count
  // here; rank_letters serves the output alone.
  const int n = card_answer_alternatives(answer, codes);
  if (n == 0) return {};
  const CardWords* words = card_words(language);
  std::string cards;
  for (int i = 0; i < n; ++i) {
    // A code is suit x 20 + rank: 32 gives suit 1 and rank 12, the queen of spades.
    const int suit = codes[i] / 20;
    const int rank = codes[i] % 20;
    if (words != nullptr) {
      if (i > 0) cards += words->joiner;
      // Ranks 2 to 10 are written as numbers and only 11 and up are looked up, so the index starts
      // at 1 and the "10" entry is not read.
      const std::string rank_word = rank >= 11 ? words->high[rank - 10] : std::to_string(rank);
      // The queen of spades becomes "donna di picche" in Italian and "spar dame" in Danish.
      cards += words->suit_after ? rank_word + " di " + words->suits[suit]
                                 : std::string(words->suits[suit]) + " " + rank_word;
    } else {
      // The pattern already supplies the first "The", so only later cards bring their own article:
      // "The @SQ or the @HQ is the correct card."
      if (i > 0) cards += " or the ";
      cards += '@';
      cards += suit_letters[suit];
      // A ten is spelled with two characters, which a table of one letter per rank cannot hold.
      // Other ranks use the caller's letter, or the English one when the table is null or has a
      // NUL at that rank.
      if (rank == 10) cards += "10";
      else cards += rank_letters != nullptr && rank_letters[rank] != 0 ? rank_letters[rank] : " 123456789TJQKA"[rank];
    }
  }
  return format(words != nullptr ? words->pattern : "The %s is the correct card.", cards);
}

// Takes one of three routes: languages with call words list every alternative in words, Dutch and
// Italian show one call with mark-up, and the rest list every alternative in the English form.
std::string call_reveal_text(int language, const char* answer) {
  ChosenCall calls[8];
  const int n = call_answer_alternatives(answer, calls);
  if (n == 0) return {};
  std::string named;
  if (const CallWords* words = call_words(language)) {
    for (int i = 0; i < n; ++i) {
      if (i > 0) named += words->joiner;
      const ChosenCall c = calls[i];
      if (c.level == 0) {
        named += c.call == 1 ? words->pass : c.call == 2 ? words->double_word : words->redouble;
        // Skips the strain lookup, where call 1 would wrongly turn a pass into spades.
        continue;
      }
      // A copy, because the next step may shorten it and the table is shared by later calls.
      std::string strain = words->strains[c.call];
      // Removing one byte removes one letter, since the words are Windows-1252. Notrump (0) is
      // left whole, so Norwegian gives "1 grand" but "1 hjerte".
      if (words->drop_letter_at_one && c.level == 1 && c.call != 0 && !strain.empty()) strain.pop_back();
      named += std::to_string(c.level) + " " + strain;
    }
    // The nulls stand for Dutch and Italian, which have no call words and so do not reach this
    // table.
    static const Words sentence{"The correct call is %s.", "Den rigtige melding er %s.", nullptr,
                                "Das richtige Gebot ist %s.", nullptr, "Riktig melding er %s.",
                                "Rätt bud är %s."_cp1252};
    return format(pick(sentence, language), named);
  }
  // Shows the last alternative alone: "1N,2C" gives "Het juiste bod is 2@C." The index is valid
  // because n = 0 has already returned.
  if (language == language_dutch) return format("Het juiste bod is %s.", call_marked_up(calls[n - 1], "SA", "Pas", "Dbl", "Rdb"));
  if (language == language_italian)
    return format("La dichiarazione giusta è %s."_cp1252, call_marked_up(calls[n - 1], "SA", "Passo", "X", "XX"));
  for (int i = 0; i < n; ++i) {
    if (i > 0) named += " or ";
    // The same "1N,2C" is listed in full here, as "1NT or 2@C".
    named += call_marked_up(calls[i], "NT", "Pass", "Double", "Redouble");
  }
  return format("The correct call is %s.", named);
}

std::string player_reveal_text(const char* seat_name) {
  // The null check comes before the conversion to std::string, which is undefined for a null
  // pointer.
  return format("The correct player is %s.", seat_name != nullptr ? seat_name : "");
}

std::string suit_reveal_text(int suit) {
  static const char* const names[5] = {"", "spades", "hearts", "diamonds", "clubs"};
  // Suits outside 1 to 4 read the empty entry 0, so a bad number leaves the name blank instead of
  // indexing past the table.
  return format("The correct suit is %s.", names[(suit >= 1 && suit <= 4) ? suit : 0]);
}
