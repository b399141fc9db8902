// Sounds, clips, web addresses and documents (recorded, not played, in tests).
#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"
#include "platform/media.h"
#include "platform/test_mode.h"
#include "support/test_support.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Checks which web addresses, sounds, clip commands and documents are accepted, by comparing
// return values with the lists that the test mode records. Addresses are tested from a table and
// need no files. The other tests use a temporary program folder with a few tiny files, whose
// contents are mere markers because nothing is really played.
TEST(Media, OnlyPlainWebAddressesAreOpened) {
  test::reset();
  struct Case {
    const char* given;
    const char* opened;  // "" when refused
  };
  // In the accepted rows backslashes become slashes, a trailing space is dropped, and scheme and
  // host are put in lower case. A trailing newline is not trimmed but refuses the address.
  const Case cases[] = {
      {"http://www.example.com/a?b=1", "http://www.example.com/a?b=1"},
      {"https://example.org", "https://example.org"},
      {"http:\\\\www.example.com\\page.html ", "http://www.example.com/page.html"},
      {"HTTP://EXAMPLE.COM", "http://example.com"},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"ftp://example.com", ""},
      {"http://exa mple.com", ""},
      {"http://example.com/\n", ""},
      {"http://", ""},
      {"www.example.com; rm -rf ~", ""},
      {"\"http://a.com\" & calc", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normalise_web_address(c.given), c.opened) << c.given;
    EXPECT_EQ(open_web_address(c.given), *c.opened != '\0') << c.given;
  }
  // Four rows have a non-empty result; a refused address must leave no record.
  EXPECT_EQ(test::opened_addresses().size(), 4u);
}

class MediaFiles : public testing::Test {
 protected:
  void SetUp() override {
    test::reset();
    saved = program_folder();
    program = test_support::make_temp_folder("media");
    set_program_folder(program);
    // The folders must exist first, since an ofstream does not create them and would fail
    // silently.
    fs::create_directories(program / "sounds");
    fs::create_directories(program / "hands" / "VR");
    std::ofstream(program / "sounds" / "win3.wav") << "RIFF";
    std::ofstream(program / "hands" / "VR" / "clip.mpg") << "mpeg";
    std::ofstream(program / "hands" / "VR" / "notes.pdf") << "pdf";
    // Lies in the program folder but outside hands/VR, as a target for the document test.
    std::ofstream(program / "secret.txt") << "x";
  }
  void TearDown() override { set_program_folder(saved); }
  fs::path saved, program;
};

TEST_F(MediaFiles, SoundsPlayByNameWhenTheFileExists) {
  // The missing ".wav" is added, so both spellings reach win3.wav.
  EXPECT_TRUE(play_sound("sounds\\win3"));
  EXPECT_TRUE(play_sound("SOUNDS\\WIN3.WAV"));
  EXPECT_FALSE(play_sound("sounds\\lose4"));
  EXPECT_FALSE(play_sound("..\\sounds\\win3"));
  EXPECT_EQ(test::played_sounds().size(), 2u);
}

TEST_F(MediaFiles, ClipCommandsWorkByAlias) {
  // Zero means success, so a command for an unknown alias must return something else.
  EXPECT_NE(media_command("stop mpeg0"), 0);  // nothing open yet
  EXPECT_EQ(media_command("open \"hands\\VR\\clip.mpg\" type mpegvideo alias mpeg1"), 0);
  EXPECT_EQ(media_command("play mpeg1 from 0 notify"), 0);
  EXPECT_EQ(media_command("stop mpeg1"), 0);
  EXPECT_NE(media_command("open \"hands\\VR\\none.mpg\" type mpegvideo alias mpeg2"), 0);
  // The failed open must not have registered mpeg2, so playing it fails too.
  EXPECT_NE(media_command("play mpeg2 from 0 notify"), 0);
  EXPECT_NE(media_command("open \"/etc/passwd\" type mpegvideo alias mpeg3"), 0);
  EXPECT_EQ(media_command("close mpeg1"), 0);
  EXPECT_NE(media_command("play mpeg1"), 0);
  // Failed commands are recorded as well: all nine calls above count.
  EXPECT_EQ(test::media_commands().size(), 9u);
}

TEST_F(MediaFiles, DocumentsOpenOnlyInsideTheirFolder) {
  const fs::path book = program / "hands" / "VR";
  EXPECT_TRUE(open_document("notes.pdf", book));
  EXPECT_TRUE(open_document("NOTES.PDF", book));
  // Two steps up from hands/VR lead to an existing file, so the refusal is about its place and not
  // about a missing file.
  EXPECT_FALSE(open_document("..\\..\\secret.txt", book));
  EXPECT_FALSE(open_document("/etc/passwd", book));
  EXPECT_FALSE(open_document("missing.pdf", book));
  // The link's name is inside the folder but its target is not, and the target decides.
  fs::create_symlink(program / "secret.txt", book / "link.txt");
  EXPECT_FALSE(open_document("link.txt", book));
  // Opened documents go into the same list as web addresses; here just the two accepted ones.
  EXPECT_EQ(test::opened_addresses().size(), 2u);
}

}  // namespace
