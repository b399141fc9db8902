// The debug configuration and the log: keys, the LOGFILE rules, the line
// layout column by column, the code names and the banners.

// GCC 12 warns falsely inside <regex> (a std::function "may be used
// uninitialized") when it builds with the sanitizers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/debug_config.h"
#include "shell/log.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that a stray carriage return would show up in the comparison. A file that
// cannot be opened gives no lines, just like an empty one.
std::vector<std::string> lines_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Gives each test an empty user data folder and a fresh configuration. The folder is a setting
// shared by the whole process, so the earlier one is saved and put back afterwards.
class LogTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = platform::user_data_folder();
    user = test_support::make_temp_folder("log-user");
    platform::set_user_data_folder(user);
    config = LogConfig{};
  }
  void TearDown() override {
    // A test that stops at a failed assertion, or never ends its session, leaves the log open; it
    // is closed here.
    if (config.log_file) std::fclose(config.log_file);
    platform::set_user_data_folder(saved);
  }
  void configure(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read. Each call replaces the earlier configuration file but keeps the same
    // config.
    std::ofstream(user / "DebugConfig.txt", std::ios::binary) << text;
    read_debug_config("DebugConfig.txt", config);
  }
  fs::path saved, user;
  LogConfig config;
};

// Tag in 12, blank, marker, position right-aligned in 28, two blanks, the
// time, " | ", code text in 25, two blanks, the message.
TEST_F(LogTest, TheOperatingSystemLineHasTheFixedColumns) {
  configure("LOGFILE=run.log\n");
  ASSERT_NE(config.log_file, nullptr);
  log_write(config, ".\\nvwin", 2228, -3, "GEN", "%s", "WinNT 5.1 Service Pack 3");
  log_end_session(config);
  auto lines = lines_of(user / "run.log");
  ASSERT_EQ(lines.size(), 1u);  // banners have code 0: not written without LOG_EVERYTHING
  const std::string& line = lines[0];
  // The widths add up to fixed starting columns: tag at 0, marker at 13, position at 16, time at
  // 46, code at 72 and message at 99. The time takes 23 characters, down to milliseconds.
  const std::regex layout(
      "GEN\\[UNKNOWN\\]                   \\.\\\\nvwin\\(2228\\)  "
      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\| TRACE\\(-3\\)                  WinNT 5\\.1 Service Pack 3");
  EXPECT_TRUE(std::regex_match(line, layout)) << line;
  EXPECT_EQ(line.substr(0, 13), "GEN[UNKNOWN] ");
  EXPECT_EQ(line.substr(13, 3), "   ");
  // The position text has 13 characters, so 15 blanks fill it up to 28.
  EXPECT_EQ(line.substr(16, 28), std::string(15, ' ') + ".\\nvwin(2228)");
  EXPECT_EQ(line.substr(44, 2), "  ");
  EXPECT_EQ(line.substr(69, 3), " | ");
  // The nine characters of the code text are padded to 25, and two separating blanks follow: 18 in
  // all.
  EXPECT_EQ(line.substr(72, 27), "TRACE(-3)" + std::string(18, ' '));
}

TEST_F(LogTest, LongFieldsAreCutAsTheLayoutSays) {
  configure("LOGFILE=run.log\nUSER=SOMEBODYLONG\n");
  log_write(config, "C:\\very\\long\\source\\folder\\name.cpp", 7, -1, "MODULE", "x");
  log_end_session(config);
  auto lines = lines_of(user / "run.log");
  ASSERT_EQ(lines.size(), 1u);
  // The tag is cut at 12 characters, which here costs the end of the user name and the closing
  // bracket.
  EXPECT_EQ(lines[0].substr(0, 13), "MODULE[SOMEB ");
  // The position keeps its last 28 characters behind "...".
  EXPECT_EQ(lines[0].substr(13, 31), "...ng\\source\\folder\\name.cpp(7)");
  EXPECT_EQ(lines[0].substr(72, 27), "ERROR(-1)" + std::string(18, ' '));
}

TEST_F(LogTest, LogEverythingTrueWritesBannersAndCodeZero) {
  // Lines ending in CR LF must give the same values as plain ones; a CR left on TRUE would make
  // the value fail its exact comparison.
  configure("# a comment\r\nLOG_EVERYTHING=TRUE\r\nDEBUG=TRUE\r\nLOGFILE=run.log\r\n");
  EXPECT_EQ(config.debug, 1);
  EXPECT_EQ(config.log_everything, 1);
  log_write(config, "here", 1, 0, "NWK", "");
  log_end_session(config);
  EXPECT_EQ(config.log_file, nullptr);
  auto lines = lines_of(user / "run.log");
  // Three banner lines, the one message, three banner lines. The message has code 0 and appears
  // only because of LOG_EVERYTHING.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_NE(lines[0].find("   .\\utils(251)  "), std::string::npos);
  EXPECT_NE(lines[1].find("SUCCESS(0)                 Starting QVL Session"), std::string::npos);
  // The empty format is replaced by this notice.
  EXPECT_NE(lines[3].find("Empty Format String"), std::string::npos);
  EXPECT_NE(lines[5].find(".\\utils(359)"), std::string::npos);
  EXPECT_NE(lines[5].find("Ending QVL Session"), std::string::npos);
  EXPECT_EQ(lines[6].substr(lines[6].size() - 22), "======================");
}

TEST_F(LogTest, KeysAndValuesAreExact) {
  // Each line is nearly right. Keys and values are compared character by character, so a small
  // letter or a blank on either side of the equals sign is enough to miss.
  configure("LOG_EVERYTHING=true\nDEBUG=TRUE \nUSER=Ann\rB\nNO EQUALS SIGN\nLOGFILE =run.log\n");
  EXPECT_EQ(config.log_everything, 0);  // lower case value
  EXPECT_EQ(config.debug, 0);           // trailing blank
  EXPECT_STREQ(config.user, "Ann\rB");  // a lone CR stays in the value
  EXPECT_EQ(config.log_file, nullptr);  // "LOGFILE " is another key
  EXPECT_FALSE(fs::exists(user / "run.log"));
}

TEST_F(LogTest, MissingConfigurationMeansNoLogAndNoUser) {
  fs::remove(user / "DebugConfig.txt");
  // A user left from before must be cleared when the file is missing. That differs from a file
  // without a USER line, which gives UNKNOWN.
  std::snprintf(config.user, sizeof config.user, "%s", "stale");
  read_debug_config("DebugConfig.txt", config);
  EXPECT_EQ(config.log_file, nullptr);
  EXPECT_STREQ(config.user, "");
  log_write(config, "x", 1, -3, "GEN", "nothing");  // harmless without a log
  log_end_session(config);
}

TEST_F(LogTest, LaterLinesOverrideEarlierOnes) {
  configure("USER=A\nLOGFILE=first.log\nUSER=B\nLOGFILE=second.log\nLOG_EVERYTHING=TRUE\n");
  ASSERT_NE(config.log_file, nullptr);
  EXPECT_STREQ(config.log_path, "second.log");
  log_write(config, "x", 1, -3, "GEN", "hello");
  log_end_session(config);
  // lines_of also returns nothing for a missing file, so this check alone proves only that nothing
  // was written.
  EXPECT_TRUE(lines_of(user / "first.log").empty());  // opened, closed again, nothing written
  auto lines = lines_of(user / "second.log");
  // The opening banner is there although LOG_EVERYTHING stands after both LOGFILE lines, so the
  // banner must wait until the whole configuration has been read.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3].substr(0, 7), "GEN[B] ");
}

TEST_F(LogTest, AFailingSecondLogFileLeavesNoLogOpen) {
  // A folder of that name cannot be opened as a log file, which makes the second LOGFILE line
  // fail.
  fs::create_directories(user / "adir");
  configure("LOGFILE=first.log\nLOGFILE=adir\nUSER=late\n");
  // The first log does not stay open as a fallback.
  EXPECT_EQ(config.log_file, nullptr);
  EXPECT_STREQ(config.user, "UNKNOWN");  // reading stopped at the failing line
  EXPECT_TRUE(lines_of(user / "first.log").empty());
}

TEST_F(LogTest, TheLogStaysInsideTheUserDataFolder) {
  const fs::path outside = test_support::make_temp_folder("log-outside");
  // An absolute path, a step up to the parent, a drive path and an empty value are each refused.
  for (const std::string& value :
       {(outside / "x.log").string(), std::string("..\\x.log"), std::string("C:\\x.log"), std::string("")}) {
    SCOPED_TRACE(value);
    configure("LOGFILE=" + value + "\n");
    EXPECT_EQ(config.log_file, nullptr);
  }
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_FALSE(fs::exists(user.parent_path() / "x.log"));
  // A subfolder is allowed. The backslash separates folders on every platform, and the logs
  // folder, which the test does not create, is made on the way.
  configure("LOGFILE=logs\\today.log\n");
  ASSERT_NE(config.log_file, nullptr);
  log_end_session(config);
  EXPECT_TRUE(fs::exists(user / "logs" / "today.log"));
}

TEST_F(LogTest, AppendsToAnExistingLog) {
  std::ofstream(user / "run.log") << "earlier line\n";
  configure("LOGFILE=run.log\n");
  // Two text places but one argument: the second place comes out empty.
  log_write(config, "x", 1, -3, "GEN", "%s and %s", "one");
  log_end_session(config);
  auto lines = lines_of(user / "run.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "earlier line");
  // A missing argument is empty; other '%' signs stand as they are.
  EXPECT_EQ(lines[1].substr(lines[1].size() - 10), "  one and ");
  log_write(config, "x", 1, -3, "GEN", "after the end");  // the log is closed
  EXPECT_EQ(lines_of(user / "run.log").size(), 2u);
}

TEST_F(LogTest, FormatsFillOnlyTheirTextPlaces) {
  configure("LOGFILE=run.log\n");
  // Only %s takes the argument and %% becomes one percent sign. %d and %n stay as written, so no
  // argument is read or written through for them.
  log_write(config, "x", 1, -3, "GEN", "%d%% %s %n", "a");
  log_end_session(config);
  auto lines = lines_of(user / "run.log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 10), "  %d% a %n");
}

TEST(LogCodeName, TheTableAndItsEnd) {
  struct Case {
    int code;
    const char* name;
  };
  // The table has gaps: -2 lies between two known codes and 123 belongs to no group, and both give
  // the fallback name.
  const Case cases[] = {{0, "SUCCESS"},           {-1, "ERROR"},         {-3, "TRACE"},
                        {10000, "WSABASEERR"},    {10004, "WSAEINTR"},   {10035, "WSAEWOULDBLOCK"},
                        {10061, "WSAECONNREFUSED"}, {10112, "WSAEREFUSED"}, {11001, "WSAHOST_NOT_FOUND"},
                        {11004, "WSANO_DATA"},    {997, "WSA_IO_PENDING"}, {6, "WSA_INVALID_HANDLE"},
                        {995, "WSA_OPERATION_ABORTED"}, {-2, "UNKNOWN_ERR_CODE"}, {123, "UNKNOWN_ERR_CODE"}};
  for (const Case& c : cases) EXPECT_STREQ(log_code_name(c.code), c.name) << c.code;
}

TEST_F(LogTest, SelfTestWritesTwelveLines) {
  configure("LOGFILE=run.log\nLOG_EVERYTHING=TRUE\n");
  log_self_test(config);
  // The user can be set to empty and then changed while the log is open.
  log_set_user(config, "");
  log_set_user(config, "ZED");
  EXPECT_STREQ(config.user, "ZED");
  log_end_session(config);
  // The opening banner, the twelve self-test lines and the closing banner; changing the user adds
  // no line.
  EXPECT_EQ(lines_of(user / "run.log").size(), 3u + 12u + 3u);
}

}  // namespace
