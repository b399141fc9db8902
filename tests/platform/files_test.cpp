// The resolver of program names, the two folders and safe writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/test_support.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Checks how program-style names, with backslashes and any letter case, are resolved to files in a
// user folder and a program folder, and how writes, deletions and resources follow from that.
// Every test works in two temporary folders that are made current in SetUp and swapped back in
// TearDown. Small stream helpers prepare and inspect the disk directly, so results are not judged
// by the code being tested.
void write_text(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a failed lookup shows up as a mismatch
// in the comparison.
std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both folders are process-wide settings. They are saved before being replaced so that
    // TearDown can restore them for later tests.
    saved_program = program_folder();
    saved_user = user_data_folder();
    program = test_support::make_temp_folder("program");
    user = test_support::make_temp_folder("user");
    set_program_folder(program);
    set_user_data_folder(user);
    write_text(program / "books" / "VRLN.LIN", "book");
    write_text(program / "HTYPES", "types");
    write_text(program / "resources" / "FELT.bmp", "felt");
  }
  void TearDown() override {
    set_program_folder(saved_program);
    set_user_data_folder(saved_user);
  }
  fs::path saved_program, saved_user, program, user;
};

TEST_F(FilesTest, FindsNamesWithoutRegardToCase) {
  EXPECT_EQ(resolve_for_reading("BOOKS\\vrln.lin"), (program / "books" / "VRLN.LIN").string());
  EXPECT_EQ(resolve_for_reading("books/VRLN.LIN"), (program / "books" / "VRLN.LIN").string());
  // One trailing dot is dropped, so "HTYPES." finds HTYPES; two dots are refused in the next test.
  EXPECT_EQ(resolve_for_reading("HTYPES."), (program / "HTYPES").string());
  EXPECT_EQ(resolve_for_reading("htypes"), (program / "HTYPES").string());
}

TEST_F(FilesTest, RefusesNamesThatLeaveTheFolderAndDirectories) {
  // Gives the drive names something to hit: if "C:" were merely stripped, "C:\x" would find this
  // file.
  write_text(program / "x", "x");
  // "books\..\HTYPES" would end inside the folder, yet it is refused as well: a parent step is
  // rejected wherever it leads.
  for (const char* name : {"..\\x", "books\\..\\HTYPES", "/etc/passwd", "\\etc\\passwd", "C:\\x", "C:x", "books",
                           "books\\", "books\\\\VRLN.LIN", "", "HTYPES..", "..."}) {
    EXPECT_EQ(resolve_for_reading(name), "") << name;
  }
  EXPECT_EQ(open_for_reading("books"), nullptr);
}

TEST_F(FilesTest, AnExactMatchComesFirst) {
  // The two names differ only in case, so this test needs a file system that tells them apart.
  write_text(program / "Mixed", "upper");
  write_text(program / "mixed", "lower");
  EXPECT_EQ(read_text(resolve_for_reading("mixed")), "lower");
  EXPECT_EQ(read_text(resolve_for_reading("Mixed")), "upper");
}

TEST_F(FilesTest, TheUserFolderIsReadFirst) {
  // The name now exists in both folders, and "mine" must win over "types". The book below exists
  // only in the program folder and is still found there.
  write_text(user / "HTYPES", "mine");
  EXPECT_EQ(read_text(resolve_for_reading("HTYPES.")), "mine");
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(read_whole_file("books\\vrln.lin", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "book");
  EXPECT_FALSE(read_whole_file("books\\none", bytes));
}

TEST_F(FilesTest, WritesGoToTheUserFolderAndReuseTheNameOnDisk) {
  write_text(user / "LASTFILE", "old");
  // The existing spelling is kept. Creating "lastfile" beside "LASTFILE" would leave two files for
  // one name.
  ASSERT_TRUE(write_whole_file("lastfile", {'n', 'e', 'w'}));
  EXPECT_EQ(read_text(user / "LASTFILE"), "new");
  EXPECT_FALSE(fs::exists(user / "lastfile"));
  // The user folder has no "profiles" yet, so the write must create it.
  ASSERT_TRUE(write_whole_file("profiles\\nprofile.OSK", {1, 2}));
  EXPECT_EQ(fs::file_size(user / "profiles" / "nprofile.OSK"), 2u);
  EXPECT_FALSE(write_whole_file("..\\escape", {1}));
  EXPECT_FALSE(fs::exists(user.parent_path() / "escape"));
  EXPECT_TRUE(delete_file("LASTFILE"));
  EXPECT_FALSE(fs::exists(user / "LASTFILE"));
  EXPECT_FALSE(delete_file("HTYPES"));  // the program folder is never changed
  EXPECT_TRUE(fs::exists(program / "HTYPES"));
}

TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldFileWhole) {
  write_text(user / "profiles" / "ncolor", "old colours");
  // A separate process is used so that the write can be cut off without ending the test run.
  const pid_t child = fork();
  if (child == 0) {
    std::FILE* f = open_safe_write("profiles\\ncolor");
    if (f) std::fputs("half of the new", f);
    // _exit does not flush streams, so the text is pushed out first; otherwise the half-written
    // state would never reach the disk. _exit also keeps the child from running the remaining
    // tests.
    std::fflush(f);
    _exit(0);  // dies before the write is finished
  }
  int status = 0;
  // Waits until the child is gone, so the file is read after the interruption and not during the
  // write.
  waitpid(child, &status, 0);
  EXPECT_EQ(read_text(user / "profiles" / "ncolor"), "old colours");

  std::FILE* f = open_safe_write("profiles\\ncolor");
  ASSERT_NE(f, nullptr);
  std::fputs("abandoned", f);
  abandon_safe_write(f);
  EXPECT_EQ(read_text(user / "profiles" / "ncolor"), "old colours");

  f = open_safe_write("profiles\\ncolor");
  std::fputs("new colours", f);
  // The new text appears under the real name after this call; an abandoned or interrupted write
  // leaves the old text in place.
  EXPECT_TRUE(finish_safe_write(f));
  EXPECT_EQ(read_text(user / "profiles" / "ncolor"), "new colours");
}

TEST_F(FilesTest, ResourcesAreFoundByName) {
  // The name is given without its extension, and the file is found in either case.
  EXPECT_EQ(resource_path("FELT"), program / "resources" / "FELT.bmp");
  EXPECT_EQ(resource_path("felt"), program / "resources" / "FELT.bmp");
  EXPECT_FALSE(resource_path("DANGER"));
  EXPECT_FALSE(resource_path("..\\HTYPES"));
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(load_resource("FELT", bytes));
  // The fixture wrote the four letters "felt".
  EXPECT_EQ(bytes.size(), 4u);
}

TEST_F(FilesTest, PathInsideFollowsLinks) {
  fs::create_directories(user / "docs");
  // By its text, docs/out/passwd lies inside docs, but the link leads to /etc, so the path must be
  // resolved before it is compared.
  fs::create_symlink("/etc", user / "docs" / "out");
  // This file does not exist; a path can be judged before its file is created.
  EXPECT_TRUE(path_inside(user / "docs" / "a.txt", user / "docs"));
  EXPECT_FALSE(path_inside(user / "docs" / "out" / "passwd", user / "docs"));
  // A folder does not count as being inside itself.
  EXPECT_FALSE(path_inside(user / "docs", user / "docs"));
}

}  // namespace
