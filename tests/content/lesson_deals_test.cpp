// Every deal the lesson chapters show is a real deal, its contract can be made,
// and the cards the text plays keep it makeable: checked with the double-dummy
// solver, independently of the program's own readers. A chapter that teaches
// the defence is checked the other way: the contract stays beaten.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "content_script.h"
#include "double_dummy.h"

using namespace content_check;

namespace {

enum class Outcome { made, defeated };

void check_deal_is_a_full_pack(const Position& pos) {
  std::set<std::pair<int, int>> seen;
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(pos.hands[s].size(), 13u) << "seat " << s;
    for (auto c : pos.hands[s]) EXPECT_TRUE(seen.insert({c.suit, c.rank}).second) << card_name(c) << " twice";
  }
  EXPECT_EQ(seen.size(), 52u);
}

void check_chapter(const std::string& name, Outcome outcome = Outcome::made) {
  SCOPED_TRACE(name);
  auto tokens = read_tokens(book_folder() / name);
  ASSERT_FALSE(tokens.empty());
  Position pos;
  int dealer = 0;
  std::vector<std::string> calls;
  bool auction_done = false;
  int claimed = -1;
  auto can_make = [&](int can) { return outcome == Outcome::made ? can >= pos.tricks_needed : can < pos.tricks_needed; };
  for (auto& t : tokens) {
    if (t.name == "MD") {
      // Each deal of a chapter starts afresh, with its own auction.
      dealer = deal(t.arg, pos);
      calls.clear();
      auction_done = false;
      claimed = -1;
      check_deal_is_a_full_pack(pos);
    } else if (t.name == "MB") {
      calls.push_back(t.arg);
    } else if (t.name == "PC") {
      if (!auction_done) {
        const Contract c = final_contract(calls, dealer);
        ASSERT_GT(c.level, 0) << "auction has no bid";
        apply_contract(c, pos);
        auction_done = true;
        EXPECT_TRUE(can_make(pos.declarer_side_can_take())) << "the contract's fate is not the one the text tells";
      }
      std::string why;
      ASSERT_TRUE(pos.play({suit_from_letter(t.arg[0]), rank_from_letter(t.arg[1])}, &why)) << t.arg << ": " << why;
      if (pos.current_trick.empty()) {
        int can = pos.declarer_side_tricks + pos.declarer_side_can_take();
        EXPECT_TRUE(can_make(can)) << "after " << t.arg << " the contract's fate changed";
      }
    } else if (t.name == "MC") {
      claimed = std::stoi(t.arg);
      ASSERT_TRUE(pos.current_trick.empty());
      // A claim may leave tricks unclaimed, but it must make the contract and be
      // within what the cards can take.
      EXPECT_GE(claimed, pos.tricks_needed);
      EXPECT_LE(claimed, pos.declarer_side_tricks + pos.declarer_side_can_take()) << "the claim is more than can be taken";
    }
  }
}

}  // namespace

TEST(LessonDeals, EveryChapterDealIsSoundAndItsLineMakesTheContract) {
  for (const char* ch : {"CH2.LIN", "CH3.LIN", "CH4.LIN", "CH5.LIN", "CH6.LIN"}) check_chapter(ch);
}

TEST(LessonDeals, FirstChapterDealsAFullPack) { check_chapter("CH1.LIN"); }

TEST(LessonDeals, SecondPartDealsAreSoundAndTheirPlayIsAsTheTextTells) {
  for (const char* ch : {"CH7.LIN", "CH8.LIN", "CH9.LIN", "CH10.LIN", "CH11.LIN", "CH13.LIN"}) check_chapter(ch);
  // West's lead beats 3NT, and every trick shown keeps it beaten.
  check_chapter("CH12.LIN", Outcome::defeated);
}

// Every question of the second part fits the fields it is read into (prompt
// and choices 49 characters, answer 19), and has a list of comments for a
// right and for a wrong answer (two at least, or none is ever used) that fit
// the 48 characters a comment keeps, and the one line a call's or a card's
// feedback with suit symbols gets.
TEST(LessonQuestions, EveryQuestionFitsItsFieldsAndHasCommentsForBothAnswers) {
  for (const char* ch : {"CH7.LIN", "CH8.LIN", "CH9.LIN", "CH10.LIN", "CH11.LIN", "CH12.LIN", "CH13.LIN"}) {
    SCOPED_TRACE(ch);
    int questions = 0;
    std::string right, wrong;
    for (const auto& t : read_tokens(book_folder() / ch)) {
      if (t.name == "AC") right = t.arg;
      if (t.name == "AI") wrong = t.arg;
      if (t.name != "LB") continue;
      SCOPED_TRACE(t.arg);
      ++questions;
      ASSERT_GE(t.arg.size(), 2u);
      EXPECT_TRUE(t.arg[0] == '*' || t.arg[0] == '>');
      std::vector<std::string> fields;
      size_t at = 2;
      while (true) {
        const size_t end = t.arg.find('^', at);
        fields.push_back(t.arg.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
      }
      fields.resize(3);
      EXPECT_LE(fields[0].size(), 49u) << "prompt";
      EXPECT_LE(fields[1].size(), 49u) << "choices";
      EXPECT_LE(fields[2].size(), 19u) << "answer";
      for (const std::string* list : {&right, &wrong}) {
        ASSERT_FALSE(list->empty()) << "a question without its comments";
        int comments = 0;
        size_t from = 0;
        while (true) {
          const size_t end = list->find('^', from);
          const std::string comment = list->substr(from, end == std::string::npos ? std::string::npos : end - from);
          EXPECT_LE(comment.size(), 48u) << comment;
          // The panel draws a call's or a card's feedback with suit symbols on
          // one line in the right third of the window: it must stay short.
          if ((t.arg[1] == 'B' || t.arg[1] == 'C') && comment.find('@') != std::string::npos) {
            EXPECT_LE(comment.size(), 28u) << comment;
          }
          ++comments;
          if (end == std::string::npos) break;
          from = end + 1;
        }
        EXPECT_GE(comments, 2);
      }
      right.clear();
      wrong.clear();
    }
    EXPECT_GE(questions, 3) << "a lesson of the second part asks questions";
  }
}

// A question about a hand of its own shows that hand on the table, as one of
// the seats' cards still held, or fills the window with the page (BT), so
// that no unrelated deal stands beside it.
TEST(LessonQuestions, AQuestionsOwnHandIsOnTheTableOrTheTableIsHidden) {
  for (const char* ch : {"CH7.LIN", "CH8.LIN", "CH9.LIN", "CH10.LIN", "CH11.LIN", "CH12.LIN", "CH13.LIN"}) {
    SCOPED_TRACE(ch);
    Position pos;
    bool page_fills_window = false;
    for (const auto& t : read_tokens(book_folder() / ch)) {
      if (t.name == "BT") page_fills_window = true;
      if (t.name == "ST") page_fills_window = false;
      if (t.name == "MD") deal(t.arg, pos);
      if (t.name == "PC") {
        const Card c{suit_from_letter(t.arg[0]), rank_from_letter(t.arg[1])};
        for (auto& hand : pos.hands) std::erase(hand, c);
      }
      if (t.name != "LB") continue;
      // '*' or '>', the kind letter, then prompt ^ choices ^ answer ^ hand.
      size_t at = 0;
      for (int field = 0; field < 3 && at != std::string::npos; ++field) at = t.arg.find('^', at + 1);
      if (at == std::string::npos) continue;
      const std::string text = t.arg.substr(at + 1, t.arg.find('^', at + 1) - at - 1);
      const std::vector<Card> asked = parse_hand(text);
      if (asked.empty() || page_fills_window) continue;
      bool held = false;
      for (const auto& hand : pos.hands)
        held = held || std::all_of(asked.begin(), asked.end(), [&](Card c) {
                 return std::find(hand.begin(), hand.end(), c) != hand.end();
               });
      EXPECT_TRUE(held) << t.arg << ": its hand is not on the table";
    }
  }
}

// A right answer to a '>' question steps on at once, and so does Tell me
// without showing the answer: the next page states it, in the words the
// question asked for (the card, the call, the choice or the count).
TEST(LessonQuestions, ThePageAfterAQuestionThatStepsOnStatesItsAnswer) {
  for (const char* ch : {"CH7.LIN", "CH8.LIN", "CH9.LIN", "CH10.LIN", "CH11.LIN", "CH12.LIN", "CH13.LIN"}) {
    SCOPED_TRACE(ch);
    const auto tokens = read_tokens(book_folder() / ch);
    for (size_t i = 0; i < tokens.size(); ++i) {
      const Token& t = tokens[i];
      if (t.name != "LB" || t.arg.size() < 2 || t.arg[0] != '>') continue;
      SCOPED_TRACE(t.arg);
      std::vector<std::string> fields;  // prompt, choices, answer, hands
      for (size_t at = 2;;) {
        const size_t end = t.arg.find('^', at);
        fields.push_back(t.arg.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
      }
      fields.resize(5);
      std::vector<std::string> wanted;  // any one of them will do
      const std::string& answer = fields[2];
      switch (t.arg[1]) {
        case 'C':
          for (size_t a = 0; a + 1 < answer.size(); a += 3)
            wanted.push_back("@" + answer.substr(a, 1) + (answer[a + 1] == 'T' ? "10" : answer.substr(a + 1, 1)));
          break;
        case 'B':
          wanted.push_back(answer == "P" ? "pass" : answer.substr(0, 1) + (answer[1] == 'N' ? "NT" : "@" + answer.substr(1, 1)));
          break;
        case 'M': {
          std::vector<std::string> choices;
          std::istringstream in(fields[1].substr(1));
          for (std::string c; std::getline(in, c, '~');) choices.push_back(c);
          wanted.push_back(choices.at(static_cast<size_t>(std::stoi(answer) - 1)));
          break;
        }
        case 'P': {
          int hcp = 0;
          for (Card c : parse_hand(fields[3])) hcp += c.rank > 10 ? c.rank - 10 : 0;
          wanted.push_back(std::to_string(hcp) + " high-card points");
          break;
        }
        default:
          ADD_FAILURE() << "a kind this test does not read";
      }
      std::string next_page;
      for (size_t k = i + 1; k < tokens.size() && next_page.empty(); ++k)
        if (tokens[k].name == "NT") next_page = tokens[k].arg;
      for (char& c : next_page) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      bool stated = false;
      for (std::string w : wanted) {
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        stated = stated || next_page.find(w) != std::string::npos;
      }
      EXPECT_TRUE(stated) << "the next page does not state " << wanted[0];
    }
  }
}
