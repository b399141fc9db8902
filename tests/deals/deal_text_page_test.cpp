// A deal opened in a book shows its own lesson text on the page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "deals/intro_page.h"
#include "script/script_buffers.h"

// The stored text keeps its suit symbols and line breaks; the page builder's
// command bytes (here cards played, 18, and a join, 20) and the trailing line
// break stay off the page.
TEST(DealTextPage, ShowsTheStoredTextWithoutThePageCommands) {
  const char stored[] = "\r\tYou are South in 3NT.\x12 West leads the \x03K.\r\t\x14Take your tricks.\r\t";
  std::memcpy(script_text, stored, sizeof stored);
  write_deal_text_page();
  EXPECT_EQ(std::string(commentary_text, static_cast<size_t>(commentary_length)),
            "You are South in 3NT. West leads the \x03K.\r\tTake your tricks.");
  EXPECT_EQ(commentary_text[commentary_length], 0);
  script_text[2] = 0;
  write_deal_text_page();
  EXPECT_EQ(commentary_length, 0);
}
