// Captions of the options dialog in the ten languages. Polish is written
// without the letters that Windows-1252 cannot hold.
#include "shell/options_dialog_texts.h"

#include "platform/text_encoding.h"

namespace {

// The row index is the language number, so the order of the rows matters; row 0 is the fallback
// and repeats the words of row 3, so a change to an English caption belongs in both. Strings fill
// OptionsTexts by position, 37 to a row. As the fields share one type, a string left out or
// swapped still compiles: later captions move up one field and font, the last, becomes null. A row
// left out at the end would likewise hold null pointers. Captions with letters outside ASCII carry
// the _cp1252 suffix; pure ASCII has the same bytes in Windows-1252 and needs none.
const OptionsTexts texts[11] = {
    // English (also every language without texts of its own)
    {"Options", "Pictures of cards", "Show played cards", "Confirm end of trick", "Annotate cards", "Big deal",
     "Animate cards", "Slow", "Fast", "Animate messages", "Autoplay singletons", "Sound", "Language", "Deck",
     "Windows", "Fancy", "Big", "Color", "Deal", "Hand", "Dummy", "Names", "Whose turn", "Auction",
     "Played cards", "Current trick", "Restore defaults", "Apply", "Help", "OK", "Cancel", "Voice",
     "Player at bottom", "South", "You", "Declarer", "Font"},
    // 1 Danish
    {"Indstillinger", "Billeder af kort", "Vis spillede kort", "Bekræft stikkets afslutning"_cp1252,
     "Kommentér kort"_cp1252, "Stort spil", "Animér kort"_cp1252, "Langsom", "Hurtig", "Animér beskeder"_cp1252,
     "Spil singletons automatisk", "Lyd", "Sprog", "Kortspil", "Windows", "Fancy", "Store", "Farver", "Spil",
     "Hånd"_cp1252, "Blindemand", "Navne", "I tur", "Melding", "Spillede kort", "Aktuelt stik",
     "Gendan standard", "Anvend", "Hjælp"_cp1252, "OK", "Annullér"_cp1252, "Stemme", "Spiller nederst", "Syd",
     "Dig", "Spilfører"_cp1252, "Skrift"},
    // 2 Dutch
    {"Opties", "Afbeeldingen van kaarten", "Gespeelde kaarten tonen", "Einde van slag bevestigen",
     "Kaarten annoteren", "Groot spel", "Kaarten animeren", "Langzaam", "Snel", "Berichten animeren",
     "Singletons automatisch spelen", "Geluid", "Taal", "Kaarten", "Windows", "Fancy", "Groot", "Kleur", "Spel",
     "Hand", "Blinde", "Namen", "Aan de beurt", "Bieding", "Gespeelde kaarten", "Huidige slag",
     "Standaard herstellen", "Toepassen", "Help", "OK", "Annuleren", "Stem", "Speler onderaan", "Zuid", "U",
     "Leider", "Lettertype"},
    // 3 English
    {"Options", "Pictures of cards", "Show played cards", "Confirm end of trick", "Annotate cards", "Big deal",
     "Animate cards", "Slow", "Fast", "Animate messages", "Autoplay singletons", "Sound", "Language", "Deck",
     "Windows", "Fancy", "Big", "Color", "Deal", "Hand", "Dummy", "Names", "Whose turn", "Auction",
     "Played cards", "Current trick", "Restore defaults", "Apply", "Help", "OK", "Cancel", "Voice",
     "Player at bottom", "South", "You", "Declarer", "Font"},
    // 4 French
    {"Options", "Images des cartes", "Montrer les cartes jouées"_cp1252, "Confirmer la fin du pli",
     "Annoter les cartes", "Grande donne", "Animer les cartes", "Lent", "Rapide", "Animer les messages",
     "Jouer les singletons", "Son", "Langue", "Jeu de cartes", "Windows", "Fantaisie", "Grandes", "Couleurs",
     "Donne", "Main", "Mort", "Noms", "Au tour de", "Enchères"_cp1252, "Cartes jouées"_cp1252, "Pli en cours",
     "Valeurs par défaut"_cp1252, "Appliquer", "Aide", "OK", "Annuler", "Voix", "Joueur en bas", "Sud", "Vous",
     "Déclarant"_cp1252, "Police"},
    // 5 German
    {"Optionen", "Kartenbilder", "Gespielte Karten zeigen", "Stichende bestätigen"_cp1252,
     "Karten kommentieren", "Großes Spiel"_cp1252, "Karten animieren", "Langsam", "Schnell",
     "Meldungen animieren", "Singletons automatisch spielen", "Ton", "Sprache", "Kartendeck", "Windows",
     "Fancy", "Groß"_cp1252, "Farben", "Spiel", "Hand", "Dummy", "Namen", "Am Zug", "Reizung",
     "Gespielte Karten", "Aktueller Stich", "Standard wiederherstellen", "Übernehmen"_cp1252, "Hilfe", "OK",
     "Abbrechen", "Stimme", "Spieler unten", "Süd"_cp1252, "Sie", "Alleinspieler", "Schrift"},
    // 6 Italian
    {"Opzioni", "Immagini delle carte", "Mostra carte giocate", "Conferma fine presa", "Annota carte",
     "Smazzata grande", "Anima carte", "Lento", "Veloce", "Anima messaggi", "Gioca i singoli da solo",
     "Suono", "Lingua", "Mazzo", "Windows", "Fantasia", "Grandi", "Colori", "Smazzata", "Mano", "Morto", "Nomi",
     "Di turno", "Licita", "Carte giocate", "Presa corrente", "Ripristina predefiniti", "Applica", "Aiuto", "OK",
     "Annulla", "Voce", "Giocatore in basso", "Sud", "Tu", "Dichiarante", "Carattere"},
    // 7 Spanish
    {"Opciones", "Imágenes de cartas"_cp1252, "Mostrar cartas jugadas", "Confirmar fin de baza",
     "Anotar cartas", "Mano grande", "Animar cartas", "Lento", "Rápido"_cp1252, "Animar mensajes",
     "Jugar semifallos solos", "Sonido", "Idioma", "Baraja", "Windows", "Fantasía"_cp1252, "Grandes",
     "Colores", "Reparto", "Mano", "Muerto", "Nombres", "Turno", "Subasta", "Cartas jugadas", "Baza actual",
     "Restaurar valores", "Aplicar", "Ayuda", "Aceptar", "Cancelar", "Voz", "Jugador abajo", "Sur", "Usted",
     "Declarante", "Fuente"},
    // 8 Norwegian
    {"Innstillinger", "Bilder av kort", "Vis spilte kort", "Bekreft slutt på stikk"_cp1252, "Kommenter kort",
     "Stort spill", "Animer kort", "Sakte", "Raskt", "Animer meldinger", "Spill singletons automatisk", "Lyd",
     "Språk"_cp1252, "Kortstokk", "Windows", "Fancy", "Store", "Farger", "Spill", "Hånd"_cp1252, "Blindemann",
     "Navn", "I tur", "Budgivning", "Spilte kort", "Gjeldende stikk", "Gjenopprett standard", "Bruk", "Hjelp",
     "OK", "Avbryt", "Stemme", "Spiller nederst", "Syd", "Du", "Spillefører"_cp1252, "Skrift"},
    // 9 Swedish
    {"Alternativ", "Bilder av kort", "Visa spelade kort", "Bekräfta stickets slut"_cp1252, "Kommentera kort",
     "Stor giv", "Animera kort", "Långsamt"_cp1252, "Snabbt", "Animera meddelanden",
     "Spela singletoner automatiskt", "Ljud", "Språk"_cp1252, "Kortlek", "Windows", "Fancy", "Stora",
     "Färger"_cp1252, "Giv", "Hand", "Träkarl"_cp1252, "Namn", "På tur"_cp1252, "Budgivning", "Spelade kort",
     "Aktuellt stick", "Återställ standard"_cp1252, "Verkställ"_cp1252, "Hjälp"_cp1252, "OK", "Avbryt", "Röst"_cp1252,
     "Spelare nederst", "Syd", "Du", "Spelförare"_cp1252, "Teckensnitt"},
    // 10 Polish
    {"Opcje", "Obrazki kart", "Pokazuj zagrane karty", "Potwierdzaj koniec lewy", "Opisuj karty",
     "Duze rozdanie", "Animuj karty", "Wolno", "Szybko", "Animuj komunikaty", "Graj singletony automatycznie",
     "Dzwiek", "Jezyk", "Talia", "Windows", "Ozdobna", "Duze", "Kolory", "Rozdanie", "Reka", "Dziadek",
     "Nazwiska", "Kolej", "Licytacja", "Zagrane karty", "Biezaca lewa", "Przywróc domyslne"_cp1252, "Zastosuj",
     "Pomoc", "OK", "Anuluj", "Glos", "Gracz na dole", "Poludnie", "Ty", "Rozgrywajacy", "Czcionka"},
};

}  // namespace

// The range test keeps the index inside the table, so zero, negative numbers and numbers above 10
// get row 0 instead of a read outside the array. For example, 5 gives the German row with the
// title "Optionen", while 11 or -1 gives "Options". The result refers to the static table itself,
// so it stays valid while the program runs and the caller has nothing to free. An eleventh
// language needs its row, an array size of 12 and a limit of 11 here together: without the new
// limit it would show English, and with the limit alone the index would pass the end.
const OptionsTexts& options_texts(int language) {
  if (language >= 1 && language <= 10) return texts[language];
  return texts[0];
}
