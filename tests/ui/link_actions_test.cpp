// Clicks on the links of a lesson page and the link follower behind them, run
// through the whole program on a small book of its own: a web address handed
// to the desktop once, a deal record of the open script, a topic file and the
// way back, a member of the folder pack, a missing file, clips, documents and
// the names that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "deals/deal_model.h"
#include "deals/content_path.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "lessons/link_follower.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_buffers.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/startup.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/bidding_box.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/table_input.h"

namespace {

namespace fs = std::filesystem;

// A failed ASSERT leaves just this helper; the caller carries on with the next file.
void write(const fs::path& path, const std::string& text) {
  ASSERT_TRUE(platform::write_whole_path(path, std::vector<std::uint8_t>(text.begin(), text.end())));
}

// The text is cut by its stored length, not at a terminator. The hotspot offsets used in
// link_index count into this same text.
std::string page() { return std::string(commentary_text, static_cast<std::size_t>(commentary_length)); }

// Each test runs the whole program on a small book written to a temporary folder, opened at the
// first page of CH1.LIN. Tests either click a painted link or fill the link globals and call
// follow_link directly, then look at the page, the current path and the recorded beeps, addresses
// and media commands.
class LinkActions : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("link_book");
    const fs::path hands = folder_ / "hands" / "LNK";
    fs::create_directories(folder_ / "BOOKS");
    fs::create_directories(hands);
    // The program looks for its own resources under the content folder, so the temporary folder
    // links to the real ones.
    fs::create_directory_symlink(fs::path(SELVARIN_SOURCE_CONTENT) / "resources", folder_ / "resources");
    write(folder_ / "HTYPES", "");
    // The second field, LNK, is the folder under hands where the chapter file is looked for.
    write(folder_ / "BOOKS" / "vrln.lin", "BK|Link Book,LNK,Links,CH1.LIN|");
    // In this script ^*H starts a web link, ^*G a link to a deal record and ^*F one to a file,
    // with the shown text after the comma; ^*N ends each. PG closes a page and QX names a record.
    // No record is called deal9, so both links to it must fail.
    write(hands / "CH1.LIN",
          "NT|Links: ^*Hwww.example.org/a~~b^*N and ^*Hbad address^*N, the ^*FTOPIC.LIN,topic^*N, the "
          "^*Gdeal2,second deal^*N, ^*Gdeal9,no such deal^*N, a ^*FPACKED.LIN,packed lesson^*N and a ^*FNONE.LIN,missing one^*N.|PG||"
          "SE|clip.mpg|NT|A clip. See ^*Gdeal9,the lost deal^*N.|PG||SE|clip.mpg|NT|Another clip.|PG||"
          "QX|deal1|NT|First deal.|PG||QX|deal2|NT|Second deal.|PG||");
    write(hands / "TOPIC.LIN", "NT|The topic page.|PG||NT|More of the topic.|PG||");
    // The content does not matter, since the tests check the media commands sent and not any
    // playing.
    write(hands / "clip.mpg", "not a real clip");
    write(hands / "notes.txt", "Notes for the student.");
    write(hands / "help.ans", "The answer is two clubs.");
    fs::copy_file(test_support::fixture("lessons") / "hands" / "TST" / "MORE.BOK", hands / "MORE.BOK");
    write(hands / "run.sh", "#!/bin/sh\n");
    // The execute bit is what the refusal case for run.sh needs; without it the file would just be
    // of an unknown type.
    fs::permissions(hands / "run.sh", fs::perms::owner_exec, fs::perm_options::add);
    // PACKED.LIN lives only in the folder's pack.
    const std::string packed = "NT|The packed page.|PG||";
    // INDEX names the member and DATA holds its text from the first byte. No loose PACKED.LIN is
    // written, so its page can come only from the pack.
    const std::vector<unsigned char> index = deal_test::index_bytes({{"PACKED.LIN", 0}});
    ASSERT_TRUE(platform::write_whole_path(hands / "INDEX", std::vector<std::uint8_t>(index.begin(), index.end())));
    write(hands / "DATA", packed);

    // The files must be in place before this point, because init_instance loads the book, as the
    // chapter count below confirms.
    ASSERT_TRUE(test_support::begin_program_run(folder_));
    ASSERT_EQ(init_instance(1), 1);
    ASSERT_EQ(chapter_count, 1);
    current_chapter = 0;
    open_chapter(1);
    settle();
  }
  void TearDown() override { test_support::finish_program_run(); }

  // Opening a page or following a link may need several messages and timer steps. Five rounds move
  // the test clock on by 2500 in all, then a forced repaint brings the link rectangles up to date
  // with the page.
  static void settle() {
    for (int i = 0; i < 5; ++i) {
      platform::deliver_pending_messages();
      platform::test::advance_clock(500);
    }
    platform::invalidate(play_window);
    platform::update_window(play_window);
  }

  // The painted link whose shown text is `text`, or -1.
  static int link_index(const std::string& text) {
    // hotspot_last is the index of the last link, not a count, so -1 means there are none and the
    // loop is skipped.
    for (int i = 0; i <= hotspot_last; ++i) {
      const int start = hotspot_starts[i], end = hotspot_ends[i];
      // Both ends are inclusive: a link from 40 to 44 is 44 - 40 + 1 = 5 characters long. A range
      // whose end lies before its start is passed over.
      if (end >= start && page().substr(start, end - start + 1) == text) return i;
    }
    return -1;
  }

  static void click_link(const std::string& text) {
    const int i = link_index(text);
    // On a missing link this returns from the helper alone, so the test goes on without a click
    // and its later checks fail as well.
    ASSERT_GE(i, 0) << text;
    const platform::Rect r = hotspot_rects[i];
    // A point just inside the left edge at half height lies on the link's first letters, however
    // short its text is.
    const int x = r.left + 3, y = (r.top + r.bottom) / 2;
    platform::test::mouse_move(play_window, x, y);
    platform::test::click(play_window, x, y);
    settle();
  }

  fs::path folder_;
};

TEST_F(LinkActions, WebLinkGoesToTheDesktopOnceAndAnInvalidAddressBeeps) {
  click_link("www.example.org/a~~b");
  ASSERT_EQ(platform::test::opened_addresses().size(), 1u);
  EXPECT_EQ(platform::test::opened_addresses()[0], "http://www.example.org/a~b");
  const int beeps = platform::test::beep_count();
  // The space makes this no valid address: one beep and nothing new handed to the desktop.
  click_link("bad address");
  EXPECT_EQ(platform::test::opened_addresses().size(), 1u);
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  // The click must not leave the mouse captured, or later input would keep going to the old
  // window.
  EXPECT_EQ(platform::captured_window(), nullptr);
}

// The link is looked up by replaying the script, so a failed search has to bring back the page,
// the step and the replay flags as they were.
TEST_F(LinkActions, AMissingDealRecordBeepsAndThePageStays) {
  const std::string linking_page = page();
  const int step = step_count;
  const int beeps = platform::test::beep_count();
  click_link("no such deal");
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  EXPECT_EQ(page(), linking_page);
  EXPECT_EQ(step_count, step);
  EXPECT_TRUE(platform::test::shown_message_boxes().empty()) << "a plain lesson shows no message";
  EXPECT_EQ(quick_play, 0);
  EXPECT_EQ(lesson_replay, 0);
  // From a later page too.
  step_forward();
  settle();
  const std::string second_page = page();
  // Counted once the second page has started its own clip, so an equal count after the click shows
  // that returning to this page did not start it again.
  const std::size_t clips = platform::test::media_commands().size();
  click_link("the lost deal");
  EXPECT_EQ(page(), second_page);
  // The one extra step is the step_forward above; the failed link adds none.
  EXPECT_EQ(step_count, step + 1);
  EXPECT_EQ(platform::test::media_commands().size(), clips) << "the replay plays no clip";
}

TEST_F(LinkActions, DealRecordLinkJumpsToThatRecord) {
  click_link("second deal");
  EXPECT_EQ(page(), "Second deal.");
  // A search that succeeds must clear its name and state too, or they would still be set when the
  // reader steps on.
  EXPECT_EQ(search_name[0], 0);
  EXPECT_EQ(quick_play, 0);
  EXPECT_EQ(search_state, 0);
}

TEST_F(LinkActions, FileLinkOpensTheTopicAndBackReturnsToThePageThatLinkedIt) {
  const std::string linking_page = page();
  const int linking_step = step_count;
  click_link("topic");
  EXPECT_EQ(page(), "The topic page.");
  EXPECT_NE(std::strstr(current_path, "TOPIC.LIN"), nullptr) << current_path;
  EXPECT_EQ(topic_link_opened, 1);
  EXPECT_EQ(platform::captured_window(), nullptr);
  // The topic is at its first page, so going back leaves the file and returns to the chapter that
  // linked it.
  step_back();
  settle();
  EXPECT_EQ(page(), linking_page);
  EXPECT_EQ(step_count, linking_step);
  EXPECT_NE(std::strstr(current_path, "CH1.LIN"), nullptr) << current_path;
}

TEST_F(LinkActions, PackMemberOpensAndAMissingFileOnlyBeeps) {
  const int beeps = platform::test::beep_count();
  click_link("missing one");
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  EXPECT_NE(std::strstr(current_path, "CH1.LIN"), nullptr);
  // This link can still be clicked because the missing file left the page, and so its hotspots, in
  // place.
  click_link("packed lesson");
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  EXPECT_EQ(page(), "The packed page.");

  // The follower itself asks the pack too. Unsaved entries are offered for
  // saving first, and the authoring panel goes with the content it served.
  open_editor_panel();
  ASSERT_NE(editor_panel, nullptr);
  // The handle is copied because the global is expected to be null afterwards, and is_window needs
  // the old value.
  const platform::WindowHandle panel = editor_panel;
  // Zero marks unsaved entries; the value 1 checked below shows that they were dealt with before
  // the content changed.
  changes_saved = 0;
  // The name is in lower case while the index has PACKED.LIN, so the pack lookup must ignore case.
  std::snprintf(image_path, sizeof image_path, "packed.lin");
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_STREQ(image_path, "packed.lin");
  EXPECT_FALSE(platform::is_window(panel));
  EXPECT_EQ(editor_panel, nullptr);
  EXPECT_EQ(changes_saved, 1);
  EXPECT_EQ(page(), "The packed page.");
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
}

TEST_F(LinkActions, ClipsPlayOneAtATime) {
  step_forward();
  settle();
  // This has to be a copy: the recorded list keeps growing, and the commands of the second clip
  // are those beyond this length.
  const std::vector<std::string> first(platform::test::media_commands());
  step_forward();
  settle();
  const std::vector<std::string>& all = platform::test::media_commands();
  ASSERT_GE(first.size(), 2u);
  // Each clip gets the next alias number. By now the counter stands at the second clip, so the
  // first one has the number before it.
  const std::string open1 = "open \"hands\\LNK\\clip.mpg\" type mpegvideo alias mpeg" + std::to_string(clip_alias_number - 1);
  EXPECT_NE(std::find(first.begin(), first.end(), open1), first.end());
  EXPECT_EQ(first.back(), "play mpeg" + std::to_string(clip_alias_number - 1) + " from 0 notify");
  // The second clip stops and closes the first before it opens.
  const std::vector<std::string> second(all.begin() + static_cast<long>(first.size()), all.end());
  // The order is stop, close, open, play. The third command is the open, whose text is not
  // compared here.
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[0], "stop mpeg" + std::to_string(clip_alias_number - 1));
  EXPECT_EQ(second[1], "close mpeg" + std::to_string(clip_alias_number - 1));
  EXPECT_EQ(second[3], "play mpeg" + std::to_string(clip_alias_number) + " from 0 notify");
  EXPECT_EQ(link_kind, 0);
}

// Each name goes through follow_link as a document (kind 2), a clip (kind 1) or a lesson file
// (kind 0). A refused name must cost exactly one beep and leave the open chapter alone.
TEST_F(LinkActions, DocumentsAndAddressesOfTheDocumentTokenAndRefusedNames) {
  struct Case {
    const char* name;
    int kind;
    bool opens;  // something reaches the desktop
  };
  const Case cases[] = {
      {"notes.txt", 2, true},
      {"https://example.org/rules", 2, true},
      {"run.sh", 2, false},              // not a document, and executable
      {"missing.pdf", 2, false},
      {"file:///etc/passwd", 2, false},  // not http, and a path of its own
      {"..\\..\\secret.txt", 2, false},
      {"../CH1.LIN", 0, false},
      {"C:clip.mpg", 1, false},
      {"sub\\x.lin", 0, false},
      {"/etc/passwd", 0, false},
      {"bad\"name.mpg", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t opened = platform::test::opened_addresses().size();
    const std::size_t commands = platform::test::media_commands().size();
    const int beeps = platform::test::beep_count();
    std::snprintf(image_path, sizeof image_path, "%s", c.name);
    // follow_link sets the kind back to 0, so it has to be set again for each case.
    link_kind = c.kind;
    // The answer tells the kinds apart, not success from failure: a lesson file gives 1 even when
    // refused, a clip or document gives 0 even when opened.
    EXPECT_EQ(follow_link(3008), c.kind != 0 ? 0 : 1);
    EXPECT_EQ(link_kind, 0);
    EXPECT_EQ(platform::test::opened_addresses().size(), opened + (c.opens ? 1 : 0));
    EXPECT_EQ(platform::test::beep_count(), beeps + (c.opens ? 0 : 1));
    if (c.kind == 1) {
      EXPECT_EQ(platform::test::media_commands().size(), commands);
    }
    EXPECT_NE(std::strstr(current_path, "CH1.LIN"), nullptr);
  }
  // The web address was the second case, and it must still be the last one opened after the
  // refusals that follow.
  EXPECT_EQ(platform::test::opened_addresses().back(), "https://example.org/rules");
}

TEST_F(LinkActions, SoundsAndQuestionBoxesAreTakenWithoutOpeningAFile) {
  const int beeps = platform::test::beep_count();
  // Starting from 0 makes the change to -1 visible, which is the sign that the sound name was
  // taken.
  mci_notify_state = 0;
  std::snprintf(image_path, sizeof image_path, "right.wav");
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_EQ(mci_notify_state, -1);
  EXPECT_STREQ(image_path, "right.wav");

  // A ".BOX" name opens the defined question without reading the box file.
  reset_page_questions();
  // As with the links, this is the last index, so 0 means one question is defined.
  question_last = 0;
  question_kinds[0] = 9;
  answer_state = -1;
  question_open = 0;
  std::snprintf(image_path, sizeof image_path, "quiz.box");
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_EQ(question_open, 1);
  EXPECT_EQ(answer_state, 0);
  // A call question starts the bidding box in a new box, which takes the
  // old box's caption; a replay of the question still to be asked clears its
  // second character.
  ASSERT_NE(question_box, nullptr);
  // The caption is set by hand so that the next box can be seen to have taken it over.
  platform::set_window_text(question_box, "Q1 of 3");
  question_kinds[0] = kind_call;
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_EQ(question_open, 1);
  EXPECT_EQ(bidding_box_shown, 1);
  ASSERT_NE(question_box, nullptr);
  EXPECT_EQ(platform::window_text(question_box), "Q1 of 3");
  lesson_replay = 1;
  question_flags[0] = 1;
  EXPECT_EQ(follow_link(3008), 1);
  // The replay flag and the question's flag are cleared at once, since the calls that follow are
  // not part of a replay.
  lesson_replay = 0;
  question_flags[0] = 0;
  EXPECT_EQ(platform::window_text(question_box), "Q of 3");
  // Without a question an open box closes.
  question_last = -1;
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_EQ(question_open, 0);
  EXPECT_EQ(platform::test::beep_count(), beeps);
  EXPECT_NE(std::strstr(current_path, "CH1.LIN"), nullptr);

  // An answer file of the question box is read when its question says so.
  current_question = 0;
  answer_file_flags[0] = 1;
  std::snprintf(link_answer_text, sizeof link_answer_text, "help.ans");
  // This control takes its file name from link_answer_text, where 3008 above took it from
  // image_path.
  EXPECT_EQ(follow_link(3007), 1);
  EXPECT_STREQ(answer_file_text, "The answer is two clubs.");
  EXPECT_STREQ(link_answer_text, "help.ans");
  EXPECT_NE(std::strstr(current_path, "CH1.LIN"), nullptr);
  reset_page_questions();
}

// A book link replaces the loaded book instead of opening a page: the title now comes from
// MORE.BOK and the program stands at the contents screen.
TEST_F(LinkActions, ALinkedBookShowsItsContents) {
  std::snprintf(image_path, sizeof image_path, "MORE.BOK");
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_EQ(program_mode, 5);
  EXPECT_EQ(selection_screen, 1);
  EXPECT_STREQ(book_title, "More lessons");
}

}  // namespace
