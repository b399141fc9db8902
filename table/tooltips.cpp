// Tooltip texts of the toolbar buttons: the text is chosen by the button's
// command id and the state of the open content, then by the language; a
// language without its own wording of a text gets the English one; the
// numbers 11 Greek, 12 Japanese, 13 Romanian and 14 Chinese, which no setting
// selects, have no wording of their own here and so get English throughout.
// Polish is written without the letters that Windows-1252 cannot hold.
#include "table/tooltips.h"

#include <cstring>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book_file.h"
#include "platform/text_encoding.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"

namespace {

// [0] English, then languages 1 Danish ... 10 Polish; null: the English text.
struct Text {
  // Slots left out at the end of an initialiser are null by the language's rules, so a short list
  // needs no padding. A gap in the middle must be written as nullptr, or each later wording moves
  // to the wrong language. Slot 0 must hold a text, because in_language returns it without a test.
  const char* words[11];
};

// Literals with letters outside ASCII carry the _cp1252 suffix; plain ASCII has the same bytes in
// either encoding and goes without it. Slot 3 is null in this table and in the ones below, so
// language 3 reads English throughout.
const Text first_page_of_chapter{{"First page of this chapter", "Første side i dette kapitel"_cp1252,
                                  "Eerste pagina van dit hoofdstuk", nullptr, nullptr, "Erste Seite dieses Kapitels",
                                  "Prima pagina di questo capitolo", nullptr, "Første side i dette kapitlet"_cp1252,
                                  "Första sidan i detta kapitel"_cp1252, "Pierwsza strona tego rozdzialu"}};
// The list stops at slot 9, so slot 10 is null and language 10 shows "Replay deal".
const Text replay_deal{{"Replay deal", "Spil spillet igen", "Spel opnieuw spelen", nullptr, "Rejouer la donne",
                        "Spiel wiederholen", "Rigioca la smazzata", "Volver a jugar la mano",
                        "Spill given på nytt"_cp1252, "Spela given igen"}};
const Text first_page_of_topic{{"First page of this topic", "Første side i dette emne"_cp1252,
                                "Eerste pagina van dit onderwerp", nullptr, nullptr, "Erste Seite dieses Themas",
                                "Prima pagina di questo argomento", nullptr, "Første side i dette emnet"_cp1252,
                                "Första sidan i detta ämne"_cp1252, "Pierwsza strona tego tematu"}};
const Text first_page_of_previous_topic{
    {"First page of previous topic", "Første side i forrige emne"_cp1252, "Eerste pagina van het vorige onderwerp",
     nullptr, nullptr, "Erste Seite des vorigen Themas", "Prima pagina dell'argomento precedente", nullptr,
     "Første side i forrige emne"_cp1252, "Första sidan i föregående ämne"_cp1252,
     "Pierwsza strona poprzedniego tematu"}};
// Slots 3 to 7 are written out as null only to bring the last two wordings to slots 8 and 9.
const Text start_of_deal{{"Start of deal", "Start på spillet"_cp1252, "Begin van het spel", nullptr, nullptr, nullptr,
                          nullptr, nullptr, "Start på given"_cp1252, "Början av given"_cp1252}};
const Text take_back_last_play{{"Take back last play", "Tag sidste kort tilbage", "Laatste kaart terugnemen", nullptr,
                                nullptr, "Letzte Karte zurücknehmen"_cp1252, "Riprendi l'ultima carta", nullptr,
                                nullptr, "Ta tillbaka senaste kortet"}};
const Text previous_page{{"Previous page", "Forrige side", "Vorige pagina", nullptr, "Page précédente"_cp1252,
                          "Vorige Seite", "Pagina precedente", "Página anterior"_cp1252, "Forrige side",
                          "Föregående sida"_cp1252, "Poprzednia strona"}};
const Text next_page{{"Next page", "Næste side"_cp1252, "Volgende pagina", nullptr, "Page suivante",
                      "Nächste Seite"_cp1252, "Pagina successiva", "Página siguiente"_cp1252, "Neste side",
                      "Nästa sida"_cp1252, "Nastepna strona"}};
const Text end_of_match{{"End", nullptr, "Einde", nullptr, nullptr, nullptr, nullptr, nullptr, "Slutt", "Slut"}};
const Text first_page_of_next_topic{
    {"First page of next topic", "Første side i næste emne"_cp1252, "Eerste pagina van het volgende onderwerp", nullptr,
     nullptr, "Erste Seite des nächsten Themas"_cp1252, "Prima pagina dell'argomento successivo", nullptr,
     "Første side i neste emne"_cp1252, "Första sidan i nästa ämne"_cp1252, "Pierwsza strona nastepnego tematu"}};
const Text options_text{{"Options", "Indstillinger", "Opties", nullptr, "Options", "Optionen", "Opzioni", "Opciones",
                         "Innstillinger", "Alternativ", "Opcje"}};
const Text hand_diagram{{"Hand diagram", "Håndoversigt"_cp1252, "Handdiagram", nullptr, "Diagramme des mains",
                         "Handdiagramm", "Diagramma delle mani", "Diagrama de manos", "Håndoversikt"_cp1252,
                         "Handdiagram", "Diagram rozdania"}};
const Text pictures_of_cards_text{{"Pictures of cards", "Billeder af kort", "Kaartplaatjes", nullptr,
                                   "Images des cartes", "Kartenbilder", "Immagini delle carte",
                                   "Imágenes de cartas"_cp1252, "Bilder av kort", "Bilder av kort", "Obrazki kart"}};
const Text hide_played_cards{{"Hide played cards", "Skjul spillede kort", "Gespeelde kaarten verbergen", nullptr,
                              "Masquer les cartes jouées"_cp1252, "Gespielte Karten ausblenden",
                              "Nascondi le carte giocate", "Ocultar cartas jugadas", "Skjul spilte kort",
                              "Dölj spelade kort"_cp1252, "Ukryj zagrane karty"}};
const Text show_played_cards_text{{"Show played cards", "Vis spillede kort", "Gespeelde kaarten tonen", nullptr,
                                   "Afficher les cartes jouées"_cp1252, "Gespielte Karten anzeigen",
                                   "Mostra le carte giocate", "Mostrar cartas jugadas", "Vis spilte kort",
                                   "Visa spelade kort", "Pokaz zagrane karty"}};
const Text sound_off{{"Sound effects off", "Slå lydeffekter fra"_cp1252, "Geluidseffecten uit", nullptr, nullptr,
                      "Soundeffekte aus", "Disattiva effetti sonori", nullptr, nullptr, "Stäng av ljudeffekter"_cp1252,
                      "Wylacz efekty dzwiekowe"}};
const Text sound_on_text{{"Sound effects on", "Slå lydeffekter til"_cp1252, "Geluidseffecten aan", nullptr, nullptr,
                          "Soundeffekte an", "Attiva effetti sonori", nullptr, nullptr, "Slå på ljudeffekter"_cp1252,
                          "Wlacz efekty dzwiekowe"}};
const Text print_text{{"Print", "Udskriv", "Afdrukken", nullptr, nullptr, "Drucken", "Stampa", nullptr, "Skriv ut",
                       "Skriv ut", "Drukuj"}};
// Only slot 5 has a wording of its own, and the four nulls before it keep it there;
// last_card_in_sequence is laid out the same way.
const Text next_card_in_sequence{
    {"Next card in sequence", nullptr, nullptr, nullptr, nullptr, "Nächste Karte der Folge"_cp1252}};
const Text last_card_in_sequence{
    {"Last card in sequence", nullptr, nullptr, nullptr, nullptr, "Letzte Karte der Folge"}};
// With a single initialiser slots 1 to 10 are null, so the three hotspot texts are English in each
// language.
const Text next_hotspot{{"Next hotspot"}};
const Text last_hotspot{{"Last hotspot"}};
const Text previous_hotspot{{"Previous hotspot"}};
const Text open_bridge_movie{{"Open bridge movie", "Åbn bridgefilm"_cp1252}};
const Text table_of_contents{{"Table of contents", "Indholdsfortegnelse", "Inhoudsopgave", nullptr,
                              "Table des matières"_cp1252, "Inhaltsverzeichnis", "Indice", "Índice"_cp1252,
                              "Innholdsfortegnelse", "Innehållsförteckning"_cp1252, "Spis tresci"}};
const Text previous_chapter{{"Previous chapter", "Forrige kapitel", "Vorig hoofdstuk", nullptr, nullptr,
                             "Voriges Kapitel", "Capitolo precedente", nullptr, "Forrige kapittel",
                             "Föregående kapitel"_cp1252, "Poprzedni rozdzial"}};
const Text previous_deal{{"Previous deal", "Forrige spil", "Vorig spel", nullptr, "Donne précédente"_cp1252,
                          "Voriges Spiel", "Smazzata precedente", "Mano anterior", "Forrige giv",
                          "Föregående giv"_cp1252}};
const Text next_chapter{{"Next chapter", "Næste kapitel"_cp1252, "Volgend hoofdstuk", nullptr, nullptr,
                         "Nächstes Kapitel"_cp1252, "Capitolo successivo", nullptr, "Neste kapittel",
                         "Nästa kapitel"_cp1252, "Nastepny rozdzial"}};
const Text next_deal{{"Next deal", "Næste spil"_cp1252, "Volgend spel", nullptr, "Donne suivante",
                      "Nächstes Spiel"_cp1252, "Smazzata successiva", "Mano siguiente", "Neste giv",
                      "Nästa giv"_cp1252}};
const Text previous_board{{"Previous board"}};
const Text next_board{{"Next board"}};
const Text stop_text{{"Stop"}};
const Text show_bridge_movie{{"Show bridge movie", "Vis bridgefilm", "Bridgefilm tonen", nullptr,
                              "Afficher le film de bridge", "Bridgefilm zeigen", "Mostra il film di bridge",
                              "Mostrar película de bridge"_cp1252, "Vis bridgefilm", "Visa bridgefilm"}};
const Text start_of_bridge_movie{{"Start of bridge movie", "Start på bridgefilm"_cp1252, "Begin van de bridgefilm",
                                  nullptr, "Début du film de bridge"_cp1252, "Anfang des Bridgefilms",
                                  "Inizio del film di bridge", "Inicio de la película de bridge"_cp1252,
                                  "Start på bridgefilm"_cp1252, "Början av bridgefilm"_cp1252}};
const Text scoreboard_text{{"Scoreboard"}};
const Text other_room_text{{"Other room"}};
const Text small_deal{{"Small deal", "Lille spil", "Klein spel", nullptr, "Petite donne", "Kleines Spiel",
                       "Smazzata piccola", "Mano pequeña"_cp1252, "Liten giv", "Liten giv"}};
const Text big_deal_text{{"Big deal", "Stort spil", "Groot spel", nullptr, "Grande donne", "Großes Spiel"_cp1252,
                          "Smazzata grande", "Mano grande", "Stor giv", "Stor giv", "Duze rozdanie"}};

// The range test comes before the lookup because words has only slots 0 to 10, while language
// numbers go up to 14; 12 would read past the array. A number outside 1 to 10 and a null slot both
// end at slot 0: language 7 has null in first_page_of_chapter and gets the English words.
const char* in_language(const Text& text) {
  if (language_id >= 1 && language_id <= 10 && text.words[language_id] != nullptr) return text.words[language_id];
  return text.words[0];
}

// True in the match editor and also once a match header has been seen without it; the texts for
// 1031 and 1065 depend on this.
bool match_shown() { return match_editor == 1 || match_header_seen == 1; }
// Holds with or without an open book; outside_book is the narrower test, so whenever that is true
// this is true as well.
bool declarer_play() { return program_mode == 1; }
// In trick 1 this turns true when trick_position reaches 3; from trick 2 on it is true at any
// position.
bool beyond_opening_lead() { return current_trick > 1 || trick_position > 2; }
bool outside_book() { return program_mode == 1 && book_open != 1; }

// The step count is more than one beyond the step of the last deal record
// passed; an index outside the table counts as not beyond.
bool beyond_deal_record() {
  // The bounds must be tested before the table is read. The false result makes command 1031 offer
  // the previous topic when no match is shown.
  if (deal_record_index < 0 || deal_record_index >= deal_record_table_size) return false;
  // The step directly after the record still counts as its start. With a record at step 5,
  // step_count 6 gives false and 7 gives true. After reset_view_buttons the index and its step are
  // both 0, so the result turns true at step_count 2.
  return step_count > deal_record_steps[deal_record_index] + 1;
}

}  // namespace

// The state is read afresh on each call, so one button can change its text as play or the open
// content changes. The result points to one of the constant texts above and is not the caller's to
// free; it is null when the command has no text in the present state, and callers must test for
// that.
const char* toolbar_tooltip_for(int command) {
  switch (command) {
    case 1143:
      return in_language(first_page_of_chapter);
    // The order of the tests matters. Declarer play past the opening lead is settled first, with
    // or without a match; what remains is divided by whether a match is shown, and only then by
    // the program mode.
    case 1031:
      if (declarer_play() && beyond_opening_lead()) return in_language(replay_deal);
      // Within a topic the text names that topic's first page; at its start it names the previous
      // one. With the last record at step 0, step_count 1 gives the previous topic and 2 the
      // present one.
      if (!match_shown()) return in_language(beyond_deal_record() ? first_page_of_topic : first_page_of_previous_topic);
      if (!declarer_play()) return in_language(start_of_deal);
      // Reached only when a match is shown in declarer play and beyond_opening_lead is still
      // false; the button then has no tooltip text.
      return nullptr;
    case 1030:
      // Since declarer_play already holds here, outside_book adds only that no book is open. A
      // movie shown while a book is open therefore still gets the text about taking back a play.
      if (declarer_play() && beyond_opening_lead())
        return in_language(outside_book() && movie_shown == 1 ? previous_hotspot : take_back_last_play);
      // Also covers declarer play up to trick_position 2 of the first trick, when
      // beyond_opening_lead is false.
      return in_language(previous_page);
    case 1064:
      // Unlike 1030, the forward commands do not ask for beyond_opening_lead, so outside a book
      // their hotspot or card texts apply from the first card on.
      if (outside_book()) return in_language(movie_shown == 1 ? next_hotspot : next_card_in_sequence);
      return in_language(next_page);
    case 1065:
      if (outside_book()) return in_language(movie_shown == 1 ? last_hotspot : last_card_in_sequence);
      // Reached in a book or outside declarer play; a shown match has no topics to move to, so it
      // gets the short text "End".
      return in_language(match_shown() ? end_of_match : first_page_of_next_topic);
    case 1142:
      return in_language(options_text);
    case 1081:
      // The text names the other view, not the present one. The comparison must be with 1, because
      // force_view_mode stores -1 for the diagram and a plain truth test would take that for
      // pictures.
      return in_language(pictures_of_cards == 1 ? hand_diagram : pictures_of_cards_text);
    case 1032:
      // Names the opposite of the present state, as do the sound and deal size texts below.
      return in_language(show_played_cards == 1 ? hide_played_cards : show_played_cards_text);
    case 1109:
      return in_language(sound_on == 1 ? sound_off : sound_on_text);
    case 1095:
      return in_language(print_text);
    // create_play_toolbar hides this command's button whatever the state.
    case 1146:
      return in_language(open_bridge_movie);
    case 1076:
      return in_language(table_of_contents);
    case 1077:
      // Without an open book the same button is described as moving between deals.
      return in_language(book_open == 1 ? previous_chapter : previous_deal);
    case 1078:
      return in_language(book_open == 1 ? next_chapter : next_deal);
    // The board commands need their own texts because entry_command puts them in place of the
    // chapter commands while the match editor is on.
    case 1140:
      return in_language(previous_board);
    case 1044:
      return in_language(next_board);
    case 104:
      return in_language(stop_text);
    case 1024:
      // While the movie is shown the same command is described as going to its start.
      return in_language(movie_shown == 1 ? start_of_bridge_movie : show_bridge_movie);
    case 1047:
      return in_language(scoreboard_text);
    case 1043:
      return in_language(other_room_text);
    case 1111:
      return in_language(big_deal == 1 ? small_deal : big_deal_text);
    default:
      // An unknown id is no error; toolbar_tooltip_text then leaves the request as it was.
      return nullptr;
  }
}

// Fills in the text for the button whose command id arrives in the request's header.
void toolbar_tooltip_text(platform::TooltipRequest* request) {
  if (request == nullptr) return;
  const char* text = toolbar_tooltip_for(static_cast<int>(request->header.id));
  // Leaving early keeps whatever the request's text already held; it is not emptied.
  if (text == nullptr) return;
  // The text is copied into the request, so nothing there points back to the tables. The bound
  // leaves the last byte free, and sizeof gives the buffer's size only because text is an array
  // within the request.
  std::strncpy(request->text, text, sizeof request->text - 1);
  // strncpy writes no terminator when the source fills the whole bound, so the last byte is set
  // here. An overlong text is cut, and since Windows-1252 uses one byte a letter, the cut cannot
  // split one.
  request->text[sizeof request->text - 1] = '\0';
}
