// The page mark-up reader, byte by byte: a table of marked-up lines and the
// items the painter gets from each.
#include <gtest/gtest.h>

#include <string>

#include "lessons/page_markup.h"

namespace {

// One item as text: words as w:<bytes> with suit bytes as !S !H !D !C and
// "|br" for a line break, "|}" for a box end; escapes by short names.
std::string describe(const MarkupItem& item, const std::string& text) {
  // The reader gives an argument as an offset and a length, so text here must be the same string
  // the reader was built on. For "^*GD2,the deal" the argument starts at 3 and is 2 bytes long,
  // which gives "D2".
  auto arg = [&] { return text.substr(item.arg_start, item.arg_length); };
  switch (item.kind) {
    case MarkupKind::word: {
      std::string s = "w:";
      // The word is walked by its length, not up to a zero byte. Suit bytes are written as two
      // characters so that an expected string can tell a spade symbol, !S, from a typed letter S.
      for (int i = 0; i < item.length; ++i) {
        char c = item.text[i];
        if (c == page_spade) s += "!S";
        else if (c == page_heart) s += "!H";
        else if (c == page_diamond) s += "!D";
        else if (c == page_club) s += "!C";
        else s += c;
      }
      // One word can carry both marks, and the break is then written first. A word with no letters
      // can still carry one: a CR at the start of a text gives "w:|br".
      if (item.line_break) s += "|br";
      if (item.box_close) s += "|}";
      return s;
    }
    case MarkupKind::end_of_text: return "end";
    case MarkupKind::left_margin_reset: return "@0";
    case MarkupKind::right_margin_reset: return "@1";
    case MarkupKind::left_margin_here: return "@2";
    case MarkupKind::right_margin_here: return "@3";
    case MarkupKind::clear_below: return "@4";
    case MarkupKind::double_rule: return "@-";
    case MarkupKind::row_jump: return "row" + std::to_string(item.value);
    // The value is the byte that followed '#', so it is written as a character: "#5" gives "move5"
    // and "# " gives "move " with the space. A row jump holds a number instead, so "~C" gives
    // "row2".
    case MarkupKind::vertical_move: return std::string("move") + static_cast<char>(item.value);
    case MarkupKind::box_open: return "{";
    case MarkupKind::centring_toggle: return "centre";
    case MarkupKind::font_style: {
      std::string s = std::string("style") + static_cast<char>(item.value);
      // Of the style letters only G and F have a target to show. The parentheses keep an empty
      // target visible.
      if (item.value == 'G' || item.value == 'F') s += "(" + arg() + ")";
      return s;
    }
    case MarkupKind::page_picture: return "pic" + std::to_string(item.value);
    case MarkupKind::toolbar_picture: return "tool" + std::to_string(item.value);
    case MarkupKind::script_font: return "font" + std::to_string(item.value);
    case MarkupKind::text_colour: return "colour" + std::to_string(item.value);
    case MarkupKind::highlight_colour: return "highlight" + std::to_string(item.value);
    case MarkupKind::hand_diagram: return "hand(" + arg() + ")";
    case MarkupKind::auction_diagram: return "auction(" + arg() + ")";
    case MarkupKind::column_jump: return "column" + std::to_string(item.value);
  }
  // The switch has no default, so an item of a kind without a case ends here. The "?" matches none
  // of the expected lists, and the failed comparison points to the missing case.
  return "?";
}

// Joins the items of a whole text with commas. A length of -1 stands for the full text. A smaller
// one tells the reader that just the first bytes are filled, while the bytes after them stay in
// memory to expose a read that goes too far.
std::string read_all(const std::string& text, int length = -1, bool double_byte = false) {
  MarkupReader reader(text.data(), length < 0 ? static_cast<int>(text.size()) : length);
  reader.set_double_byte(double_byte);
  std::string out;
  // The bound stops a reader that makes no progress. Its list would then lack the final "end", so
  // the test fails instead of hanging.
  for (int guard = 0; guard < 10000; ++guard) {
    MarkupItem item = reader.next();
    if (!out.empty()) out += ",";
    out += describe(item, text);
    if (item.kind == MarkupKind::end_of_text) break;
  }
  return out;
}

// One row of the table. The input is a std::string because some rows hold a zero byte, where a
// plain C string would stop.
struct Case {
  const char* name;
  std::string text;
  const char* items;
};

// Takes numbers so that zero and values above 127 can stand in a text. It also avoids hex escapes
// in literals, which would swallow a following letter such as 'a' as another digit.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

TEST(PageMarkup, TableOfLines) {
  const Case cases[] = {
      {"words keep their space", "Hello world", "w:Hello ,w:world,end"},
      {"suit then ranks is one word, any case", "@SKQ @hA @d@c", "w:!SKQ ,w:!HA ,w:!D!C,end"},
      {"letters before @0 are lost", "ab@0cd", "@0,w:cd,end"},
      {"with a space they stay", "ab @0", "w:ab ,@0,end"},
      {"margins and clear", "@1@2@3@4", "@1,@2,@3,@4,end"},
      {"double rule ends the word", "a@-b", "@-,w:b,end"},
      {"@ and another byte drops the byte", "a@b.c", "w:a@.c,end"},
      {"doubled # and ~", "##~~", "w:#~,end"},
      {"~ before lower case is a character", "~a", "w:~a,end"},
      {"row jump keeps the word", "x~Cy", "row2,w:xy,end"},
      {"vertical move keeps the word", "x#5y", "move5,w:xy,end"},
      {"any byte after # is a move", "# x", "move ,w:x,end"},
      {"grave accent saves the word before a colour", "one`^" + bytes({7}) + "two",
       "w:one,colour7,w:two,end"},
      {"without it the word is lost", "one^" + bytes({7}) + "two", "colour7,w:two,end"},
      {"highlight colours and white", "^" + bytes({16}) + "^" + bytes({26}), "highlight16,highlight26,end"},
      {"CD colour", "^" + bytes({15}) + "a", "colour15,w:a,end"},
      {"font inside a word: both parts kept", "ab^" + bytes({2}) + "cd", "w:ab,font2,w:cd,end"},
      {"font 0 is a zero byte and the text goes on", "^" + bytes({0}) + "x", "font0,w:x,end"},
      {"default font", "^" + bytes({5}) + "x", "font5,w:x,end"},
      {"CR ends word and line, LF skipped", "a\r\nb", "w:a|br,w:b,end"},
      {"CR alone at the start", "\r\nb", "w:|br,w:b,end"},
      {"box open and close", "{in box} out", "{,w:in ,w:box|},w: ,w:out,end"},
      {"brace inside a word is a character", "a{b", "w:a{b,end"},
      {"closing brace without a box only ends the word", "a}b", "w:a|},w:b,end"},
      {"centring toggle loses the letters before it", "x^-y", "centre,w:y,end"},
      {"bold run and its close", "^*Bterm^*N rest", "styleB,w:term,styleN,w: ,w:rest,end"},
      {"style cuts the word, letters before stay", "ab^*icd", "w:ab,styleI,w:cd,end"},
      {"underline and web", "^*u^*H", "styleU,styleH,end"},
      {"any other letter is normal", "^*x", "styleN,end"},
      {"deal record target is hidden", "^*GD2,the deal^*N", "styleG(D2),w:the ,w:deal,styleN,end"},
      {"file link target", "^*fCH2.LIN,next^*N", "styleF(CH2.LIN),w:next,styleN,end"},
      {"target without a comma swallows the rest", "^*Gtarget and more", "styleG(target and more),end"},
      {"page picture before the letters collected", "ab^3cd", "pic3,w:ab,w:cd,end"},
      {"toolbar picture number", "^$40x", "tool40,w:x,end"},
      {"toolbar picture with at most 9 digits", "^$1234567890", "tool123456789,w:0,end"},
      {"hand diagram", "^@SAK2,,HQ@ go", "hand(SAK2,,HQ),w: ,w:go,end"},
      {"auction diagram", "^!---1NP@", "auction(---1NP),end"},
      {"diagram without its closing @", "^@SAK", "hand(SAK),end"},
      {"column jump any case", "^c^Z", "column2,column25,end"},
      {"zero byte ends the text", "ab" + bytes({0}) + "cd", "w:ab,end"},
      {"grave accents add nothing", "``a``", "w:a,end"},
  };
  // Rows differ in what becomes of letters already collected when a command arrives. In "x~Cy" the
  // row jump comes out first and x stays held, to be joined by y: "row2,w:xy". In "ab^3cd" the
  // picture also comes out first, but ab is then a word of its own. In "one^" with a colour byte
  // the letters are dropped, unless a grave accent ended the word beforehand.
  for (const Case& c : cases) EXPECT_EQ(read_all(c.text), c.items) << c.name;
}

// Each literal is split where the filled part ends, and the length passed is that of the first
// piece, except in the link case below. The second piece would complete the command, so reading
// one byte too many changes the result.
TEST(PageMarkup, NeverReadsPastTheFilledLength) {
  // Stale bytes of an older, longer page lie after the filled part.
  const std::string buffer = std::string("end^") + "Zstale text" + bytes({0});
  // The '^' is the last filled byte and forms no command. The word before it is kept, although a
  // complete colour command would have dropped it.
  EXPECT_EQ(read_all(buffer, 4), "w:end,end");
  EXPECT_EQ(read_all(std::string("a@") + "Sxx", 2), "w:a,end");
  EXPECT_EQ(read_all(std::string("a#") + "5xx", 2), "w:a,end");
  EXPECT_EQ(read_all(std::string("a~") + "Axx", 2), "w:a,end");
  EXPECT_EQ(read_all(std::string("^*") + "Gxx,", 2), "end");
  // Five bytes cover "^*Gab", so the comma at offset 5 is out of reach and the target ends with
  // the filled part.
  EXPECT_EQ(read_all(std::string("^*G") + "ab,c", 5), "styleG(ab),end");
  // The CR alone makes the line break. The LF that would be skipped after it lies past the end and
  // must not be looked for.
  EXPECT_EQ(read_all(std::string("a\r") + "\nb", 2), "w:a|br,end");
}

// 1200 bytes come out as 499 + 499 + 202, and the fourth item is the end of the text. No byte is
// lost at a cut.
TEST(PageMarkup, LongRunsAreCutInto499ByteWords) {
  const std::string run(1200, 'x');
  MarkupReader reader(run.data(), static_cast<int>(run.size()));
  int lengths[4] = {};
  for (int& length : lengths) {
    MarkupItem item = reader.next();
    // An item that is not a word is stored as -1, so the end of the text can't be taken for a word
    // of length 0.
    length = item.kind == MarkupKind::word ? item.length : -1;
  }
  EXPECT_EQ(lengths[0], 499);
  EXPECT_EQ(lengths[1], 499);
  EXPECT_EQ(lengths[2], 202);
  EXPECT_EQ(lengths[3], -1);
}

// Offsets count bytes of the source, mark-up included: "ab " fills 0 to 2, "^*B" 3 to 5, "cd " 6
// to 8, "ef" 9 and 10, and "^*N" starts at 11. An item's end is one past its last byte, so the
// text between the two styles is the range from bold.end up to, but not including, normal.start.
TEST(PageMarkup, OffsetsOfWordsAndLinks) {
  const std::string text = "ab ^*Bcd ef^*N";
  MarkupReader reader(text.data(), static_cast<int>(text.size()));
  MarkupItem ab = reader.next();
  MarkupItem bold = reader.next();
  MarkupItem cd = reader.next();
  MarkupItem ef = reader.next();
  MarkupItem normal = reader.next();
  EXPECT_EQ(ab.start, 0);
  EXPECT_EQ(bold.end, 6);  // the link's text starts here
  EXPECT_EQ(cd.start, 6);
  EXPECT_EQ(ef.start, 9);
  EXPECT_EQ(normal.start, 11);  // the link's text ends on the byte before
}

TEST(PageMarkup, InsideABoxABraceIsACharacter) {
  const std::string text = "{a {b";
  MarkupReader reader(text.data(), static_cast<int>(text.size()));
  EXPECT_EQ(reader.next().kind, MarkupKind::box_open);
  // The box state is set between two reads, after the opening brace has come out and before the
  // next word is read. From then on a brace at the start of a word is text, where outside a box it
  // would open one.
  reader.set_in_box(true);
  EXPECT_EQ(describe(reader.next(), text), "w:a ");
  EXPECT_EQ(describe(reader.next(), text), "w:{b");
}

// Shift-JIS text: a lead byte takes the byte after it, whatever that byte is
// ('@', '^', '}', '`', '~' and '#' are all trail bytes), in words, in the
// targets of links and in diagrams; without double-byte reading the same
// bytes are mark-up.
TEST(PageMarkup, DoubleByteCharactersStayWhole) {
  // Passes -1 so that the double-byte flag can be given while the whole text is still read.
  auto read = [](const std::string& text, bool double_byte) { return read_all(text, -1, double_byte); };

  const std::string at = bytes({0x83, '@'});      // a katakana whose trail byte is '@'
  const std::string brace = bytes({0x83, '}'});   // trail byte '}'
  const std::string caret = bytes({0x95, '^'});   // trail byte '^'
  const std::string tick = bytes({0xE0, '`'});    // trail byte '`'
  EXPECT_EQ(read(at + "S x", true), "w:" + at + "S ,w:x,end");
  EXPECT_EQ(read(at + "S x", false), "w:\x83!S ,w:x,end") << "read as bytes, @S is a spade";
  EXPECT_EQ(read(brace + caret + tick + "a", true), "w:" + brace + caret + tick + "a,end");
  EXPECT_EQ(read("^*G" + at + "," + at + "^*N", true), "styleG(" + at + "),w:" + at + ",styleN,end");
  // Three '@' bytes play three parts here: the first belongs to the opening "^@", the second is a
  // trail byte inside the argument, and the third closes the diagram.
  EXPECT_EQ(read("^@" + at + "@x", true), "hand(" + at + "),w:x,end");
  // A lead byte at the very end is an ordinary byte.
  EXPECT_EQ(read("a" + bytes({0x83}), true), "w:a\x83,end");

  // A run of characters is cut between two of them, never inside one.
  std::string run;
  // 300 characters of two bytes make 600 bytes. The 499-byte limit would fall between a lead byte
  // and its trail byte, so the first word stops at 498 and 102 bytes remain for the second.
  for (int i = 0; i < 300; ++i) run += at;
  MarkupReader reader(run.data(), static_cast<int>(run.size()));
  reader.set_double_byte(true);
  const MarkupItem first = reader.next();
  EXPECT_EQ(first.length, 498);
  EXPECT_EQ(static_cast<unsigned char>(first.text[first.length - 1]), '@');
  EXPECT_EQ(reader.next().length, 600 - 498);
}

}  // namespace

TEST(PageMarkup, BannerSettingsFields) {
  // The fields go by position: three colour parts, then weight, height and face for each of two
  // fonts, then split, left, top and second_top. Moving one shifts the meaning of those after it.
  const BannerFields full = parse_banner_settings("255,255,0,700,-24,Arial,400,-14,Times New Roman,8,20,10,18");
  EXPECT_EQ(full.red, 255);
  EXPECT_EQ(full.green, 255);
  EXPECT_EQ(full.blue, 0);
  EXPECT_EQ(full.first.weight, 700);
  EXPECT_EQ(full.first.height, -24);
  EXPECT_EQ(full.first.face, "Arial");
  EXPECT_EQ(full.second.weight, 400);
  EXPECT_EQ(full.second.height, -14);
  EXPECT_EQ(full.second.face, "Times New Roman");
  EXPECT_EQ(full.split, 8);
  EXPECT_EQ(full.left, 20);
  EXPECT_EQ(full.top, 10);
  EXPECT_EQ(full.second_top, 18);

  // Fields left out read as 0 or empty: no second font, no split.
  const BannerFields short_form = parse_banner_settings("1,2,3,700,-20,Arial");
  EXPECT_EQ(short_form.blue, 3);
  EXPECT_EQ(short_form.first.face, "Arial");
  EXPECT_TRUE(short_form.second.face.empty());
  EXPECT_EQ(short_form.split, 0);
  EXPECT_EQ(short_form.second_top, 0);

  // A field keeps at most 99 bytes; the fields after it are still read.
  const BannerFields long_face = parse_banner_settings("0,0,0,400,-12," + std::string(150, 'A') + ",0,0,,0,7");
  EXPECT_EQ(long_face.first.face, std::string(99, 'A'));
  // This 7 is the eleventh field. Reaching it shows that the 51 bytes cut from the face were
  // skipped up to the comma, and that the empty second face still counted as a field.
  EXPECT_EQ(long_face.left, 7);
}
