// The introduction page of a declarer-play deal: three lines in the language
// of the run, the first naming the contract.
// Invariant: the page always fits commentary_text; nothing read from a file
// reaches a format string.
#include "deals/intro_page.h"

#include <cstdio>

#include "deals/deal_model.h"
#include "platform/text_encoding.h"
#include "script/script_buffers.h"
#include "shell/language_tables.h"

namespace {

// Only the contract line serves as a format string, so it must hold exactly one %s and no other
// percent sign. The other two lines are passed as arguments, where a percent sign would be plain
// text.
struct IntroLines {
  const char* contract;  // one %s: the contract
  const char* solution;
  const char* advance;
};

// Whole sentences are stored so that the contract can stand where the language's word order wants
// it. Each translation must keep the mark-up, including ^$10 in the second line and ^$9 in the
// third. A language without a case gets English.
IntroLines lines_for(int language) {
  switch (language) {
    case language_danish:
      return {"^*BDu er spilfører i %s^*B. Prøv at vinde din kontrakt.^*N"_cp1252,
              "^*BKlik på knappen  ^$10  på værktøjslinjen nedenfor for at se løsningen.^*N"_cp1252,
              "^*BBrug derefter knappen  ^$9  for at gå videre i teksten.^*N"_cp1252};
    case language_dutch:
      return {"^*BU bent de leider in %s^*B. Probeer uw contract te maken.^*N"_cp1252,
              "^*BKlik op de knop  ^$10  op de werkbalk hieronder om de oplossing te zien.^*N"_cp1252,
              "^*BGebruik daarna de knop  ^$9  om verder te lezen.^*N"_cp1252};
    case language_german:
      return {"^*BVersuchen Sie, %s zu erfüllen.^*N"_cp1252,
              "^*BUm die Lösung zu sehen, klicken Sie auf die Schaltfläche  ^$10  unten in der Werkzeugleiste.^*N"_cp1252,
              "^*BMit der Schaltfläche  ^$9  geht es dann im Text weiter.^*N"_cp1252};
    case language_italian:
      return {"^*BSei il giocante in %s^*B. Cerca di mantenere il contratto.^*N"_cp1252,
              "^*BPer vedere la soluzione, fai clic sul pulsante  ^$10  della barra qui sotto.^*N"_cp1252,
              "^*BPoi usa il pulsante  ^$9  per far avanzare il testo.^*N"_cp1252};
    case language_norwegian:
      return {"^*BDu er spillefører i %s^*B. Prøv å vinne kontrakten.^*N"_cp1252,
              "^*BKlikk på knappen  ^$10  på verktøylinjen nedenfor for å se løsningen.^*N"_cp1252,
              "^*BBruk deretter knappen  ^$9  for å gå videre i teksten.^*N"_cp1252};
    case language_spanish:
      return {"^*BEres el declarante en %s^*B. Intenta cumplir tu contrato.^*N"_cp1252,
              "^*BPara ver la solución, pulsa el botón  ^$10  de la barra de abajo.^*N"_cp1252,
              "^*BDespués usa el botón  ^$9  para avanzar el texto.^*N"_cp1252};
    case language_swedish:
      return {"^*BDu är spelförare i %s^*B. Försök att vinna ditt kontrakt.^*N"_cp1252,
              "^*BKlicka på knappen  ^$10  i verktygsfältet nedan för att se lösningen.^*N"_cp1252,
              "^*BAnvänd sedan knappen  ^$9  för att gå vidare i texten.^*N"_cp1252};
    default:
      return {"^*BYou are the declarer in %s^*B. Try to make your contract.^*N",
              "^*BTo see the solution, click the  ^$10  button on the toolbar below.^*N",
              "^*BThen use the  ^$9  button to advance the text.^*N"};
  }
}

}  // namespace

// The level is the number of tricks needed less six: 10 tricks with trump 2 give "4@H", and 9
// tricks with trump 0 give "3NT", or "3SA" in German and Dutch. The size must be positive, because
// the cast would turn a negative one into a huge limit.
void intro_contract_text(char* out, int size) {
  static const char* const strains[6] = {"NT", "@S", "@H", "@D", "@C", "NT"};
  // Both 0 and 5 mean notrump. A trump outside 0-5 is treated as 0, which keeps the lookup inside
  // the table.
  const int strain = trump >= 0 && trump <= 5 ? trump : 0;
  const bool sa = (strain == 0 || strain == 5) &&
                  (language_id == language_german || language_id == language_dutch);
  std::snprintf(out, static_cast<std::size_t>(size), "%d%s", tricks_needed - 6, sa ? "SA" : strains[strain]);
}

// The contract comes from trump and tricks_needed, so the deal must have been read first;
// read_declarer_play_deal calls this after read_deal_file succeeds.
void write_intro_page() {
  char contract[16];
  intro_contract_text(contract, sizeof contract);
  const IntroLines lines = lines_for(language_id);
  char first[256];
  // The contract is put in first, in a step of its own, so the page format below receives the
  // finished line as an ordinary argument.
  std::snprintf(first, sizeof first, lines.contract, contract);
  const int n = std::snprintf(commentary_text, commentary_text_size, "%c\n^-%s%c\n`#6%s%c\n`#6%s", 13, first, 13,
                              lines.solution, 13, lines.advance);
  // snprintf returns the length the full text would need, not what it stored. If the buffer held
  // 100 bytes and the text needed 120, the stored length would be 99; a negative result, an error,
  // counts as an empty page.
  commentary_length = n < 0 ? 0 : n < commentary_text_size ? n : commentary_text_size - 1;
}

// Filters script_text into commentary_text, stopping at the zero byte, at the end of the source,
// or when only the place for the closing zero is left. The source must hold its two leading bytes,
// as copying starts at index 2.
void write_deal_text_page() {
  int n = 0;
  // The stored text starts after its carriage return and tab; the page
  // builder's command bytes (a hand, cards played or taken back, joins) are
  // not text and stay out.
  for (int i = 2; i < script_text_size && script_text[i] != 0 && n < commentary_text_size - 1; ++i) {
    // Without the unsigned cast, accented letters could be dropped where char is signed: byte 248
    // would read as -8 and fail the test for 32 and above.
    const unsigned char c = static_cast<unsigned char>(script_text[i]);
    // Codes 3-6 are the suit symbols, 13 and 9 the line breaks and tabs. Other control codes are
    // left out, line feeds among them, so the bytes 65, 7, 13 become 65, 13.
    if (c >= 32 || (c >= 3 && c <= 6) || c == 13 || c == 9) commentary_text[n++] = static_cast<char>(c);
  }
  while (n > 0 && (commentary_text[n - 1] == 13 || commentary_text[n - 1] == 9)) --n;
  // Trailing breaks and tabs are gone by now, so a text made only of them ends as an empty page of
  // length 0. The loop's limit guarantees room for this zero.
  commentary_text[n] = 0;
  commentary_length = n;
}
