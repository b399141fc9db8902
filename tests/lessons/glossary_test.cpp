// The glossary reader and lookup: a glossary of a few hundred entries, the
// edge cases of the format, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "platform/files.h"
#include "script/script_buffers.h"
#include "support/test_support.h"
#include "table/table_input.h"

namespace {

// The size travels with the pointer, so a zero or 255 byte inside the text still reaches the
// reader. Each call starts a new read over the glossary's global state.
void load(const std::string& text) {
  read_glossary_bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string definition_of(const std::string& term) {
  const int d = find_glossary_definition(term.data(), static_cast<int>(term.size()));
  if (d < 0) return "<none>";
  int length = 0;
  const char* text = glossary_definition(d, &length);
  return std::string(text, length);
}

class Glossary : public ::testing::Test {
 protected:
  // The glossary lives in globals, so without this a test's terms would still be there for the
  // next one.
  void TearDown() override { free_glossary(); }
};

TEST_F(Glossary, AFewHundredEntriesLoadAndAnswer) {
  std::string text = "Glossary of the book\r\n";
  for (int i = 0; i < 400; ++i)
    text += "\\Term" + std::to_string(i) + ",Alt " + std::to_string(i) + "\\Definition number " +
            std::to_string(i) + ".\\\r\n";
  load(text);
  // Both globals hold the last index, not a count: 400 entries of two terms each give 800 terms, 0
  // to 799, and 400 definitions, 0 to 399.
  EXPECT_EQ(glossary_term_last, 799);
  EXPECT_EQ(glossary_definition_last, 399);
  EXPECT_EQ(definition_of("term17"), "Definition number 17.");
  EXPECT_EQ(definition_of("ALT 399"), "Definition number 399.");
  EXPECT_EQ(definition_of("Term0"), "Definition number 0.");
  EXPECT_EQ(definition_of("Term400"), "<none>");
  EXPECT_EQ(definition_of("Term1 "), "<none>");  // equality, not a prefix
}

TEST_F(Glossary, FormatRules) {
  load("\\NT,no trump\\A contract without trumps.\\ ignored text \\"
       "HCP\\Line one\r\nline two\\");
  EXPECT_EQ(definition_of("NT"), "A contract without trumps.");
  EXPECT_EQ(definition_of("No Trump"), "A contract without trumps.");
  // The two names of one entry take term slots 0 and 1 and share a single definition.
  EXPECT_EQ(term_definition[0], term_definition[1]);
  EXPECT_EQ(definition_of("hcp"), "Line one\r\nline two");  // stored unchanged
  EXPECT_EQ(definition_of(" ignored text "), "<none>");
}

TEST_F(Glossary, LongTermsAreCutTo49) {
  const std::string long_term(60, 'q');
  load("\\" + long_term + "\\Long.\\");
  // Terms are stored in upper case, which is why a lookup matches in any case.
  EXPECT_EQ(std::string(glossary_terms[0]), std::string(49, 'Q'));
  EXPECT_EQ(definition_of(long_term), "Long.");  // the looked-up text is cut the same way
}

TEST_F(Glossary, DamagedTextGivesNoGarbage) {
  struct Case {
    const char* name;
    std::string text;
    // These two are counts, so an empty glossary is 0 here and -1 in the globals.
    int terms;
    int definitions;
    const char* term;
    const char* definition;
  };
  const Case cases[] = {
      {"empty definition shows nothing", "\\VOID\\\\\\NEXT\\Next one.\\", 2, 2, "VOID", "<none>"},
      {"the next one is intact", "\\VOID\\\\\\NEXT\\Next one.\\", 2, 2, "NEXT", "Next one."},
      {"no closing separator keeps what was read", "\\X\\unfinished", 1, 1, "X", "unfinished"},
      {"end inside the terms drops that entry", "\\A\\a\\\\B,C", 1, 1, "B", "<none>"},
      {"earlier entries stay", "\\A\\a\\\\B,C", 1, 1, "A", "a"},
      {"byte 255 ends the reading", "\\A\\a\xff\\B\\b\\", 1, 1, "B", "<none>"},
      {"nothing but prose", "no entries here", 0, 0, "NO", "<none>"},
      {"empty file", "", 0, 0, "A", "<none>"},
  };
  for (const Case& c : cases) {
    // Nothing is freed between cases, so each read must also replace what the case before it left.
    load(c.text);
    EXPECT_EQ(glossary_term_last + 1, c.terms) << c.name;
    EXPECT_EQ(glossary_definition_last + 1, c.definitions) << c.name;
    EXPECT_EQ(definition_of(c.term), c.definition) << c.name;
  }
}

TEST_F(Glossary, DefinitionsBeyondTheBufferStayInside) {
  std::string text = "\\BIG\\" + std::string(150000, 'x') + "\\\\AFTER\\tail\\";
  load(text);
  // Definition bounds are inclusive. The x's run past the buffer, so the first definition ends on
  // its last byte and the second has to start on that same byte.
  EXPECT_EQ(definition_last[0], glossary_text_size - 1);
  EXPECT_EQ(definition_first[1], glossary_text_size - 1);
  EXPECT_LE(definition_last[1], glossary_text_size - 1);
  EXPECT_EQ(definition_of("AFTER"), "l");  // each further byte overwrote the last one
}

TEST_F(Glossary, MoreThan1500TermsStopTheReading) {
  std::string text;
  for (int i = 0; i < 1600; ++i) text += "\\T" + std::to_string(i) + "\\d\\";
  load(text);
  // Terms count from T0, so T1499 fills the last slot and T1500 is the first one left out.
  EXPECT_EQ(glossary_term_last, glossary_term_slots - 1);
  EXPECT_EQ(definition_of("T1499"), "d");
  EXPECT_EQ(definition_of("T1500"), "<none>");
}

TEST_F(Glossary, ReadsTheBookFolderFileAndSurvivesDamage) {
  platform::set_program_folder(test_support::fixture("lessons"));
  std::snprintf(book_code, sizeof book_code, "DMG");
  read_glossary();
  EXPECT_EQ(definition_of("high-card points"), "Points for honours: ace 4, king 3, queen 2, jack 1.");
  EXPECT_EQ(definition_of("VOID"), "<none>");
  EXPECT_EQ(definition_of("SINGLETON"), "A suit of one card.\r\nno closing separator");

  std::snprintf(book_code, sizeof book_code, "NOBOOK");
  // The glossary is still full from the read above, so this also shows that a missing file clears
  // the former book's terms.
  read_glossary();  // no file: an empty glossary
  EXPECT_EQ(glossary_term_last, -1);
  EXPECT_EQ(definition_of("HCP"), "<none>");
}

TEST_F(Glossary, ClosingTheBookEmptiesTheLookup) {
  load("\\HCP\\points\\");
  free_glossary();
  EXPECT_EQ(glossary_text, nullptr);
  EXPECT_EQ(glossary_term_last, -1);
  EXPECT_EQ(definition_of("HCP"), "<none>");
  load("\\HCP\\again\\");  // a later read allocates again
  EXPECT_EQ(definition_of("HCP"), "again");
}

TEST_F(Glossary, HoveredBoldRunLooksItsTextUp) {
  load("\\BALANCED\\No void, no singleton, at most one doubleton.\\");
  const std::string page = "A ^*Bbalanced^*N hand.";
  std::memcpy(commentary_text, page.data(), page.size() + 1);
  commentary_length = static_cast<int>(page.size());
  hotspot_last = 0;
  // Offsets into the page text, both inclusive: "A ^*B" takes 0 to 4, so "balanced" runs from 5 to
  // 12.
  hotspot_starts[0] = 5;
  hotspot_ends[0] = 12;
  hover_hotspot = 0;
  lookup_glossary_term(0);
  // The link code is the index of the definition found, here the first; -1 means none.
  EXPECT_EQ(link_code, 0);
  hotspot_ends[0] = 11;  // "balance": no such term
  lookup_glossary_term(0);
  EXPECT_EQ(link_code, -1);
  // The fixture frees only the glossary, so the hotspot globals are put back by hand.
  hover_hotspot = -1;
  hotspot_last = -1;
}

}  // namespace
