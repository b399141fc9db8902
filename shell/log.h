// The optional plain-text log: one record for the whole run, the line writer
// with its fixed column layout, the table of event code names and the end of
// the session. Nothing is written while no log file is open.
#pragma once

#include <cstdio>

struct LogConfig {
  unsigned char debug = 0;           // "DEBUG" key; read by nothing else
  unsigned char log_everything = 0;  // "LOG_EVERYTHING": lines with code 0 only when 1
  char log_path[262] = {};           // "LOGFILE", at most 259 characters used
  std::FILE* log_file = nullptr;     // the log, opened for appending
  char user[128] = {};               // "USER", at most 127 characters used
};

// The run's record, filled by read_debug_config at start-up.
extern LogConfig log_config;

// Writes one line: "%-12.12s %s%*.*s  %s | %-*s  " with the tag "module[user]",
// the marker ("..." when the position "source(line)" was cut to its last 28
// characters), the position right-aligned in 28 columns, the UTC time with
// milliseconds, the code text "name(code)" in 25 columns; then the message
// (format filled with the arguments, each a "%s"; missing ones are empty),
// a line end and a flush. Code 0 is written only when log_everything is 1.
void log_write(LogConfig& config, const char* source, int line, int code, const char* module,
               const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
               const char* a3 = nullptr, const char* a4 = nullptr);

// The name of an event code; "UNKNOWN_ERR_CODE" for a code not in the table.
const char* log_code_name(int code);

// The start banner (written once the configuration has opened the log).
void log_start_session(LogConfig& config);

// The end banner, then the log is closed.
void log_end_session(LogConfig& config);

// Sets the user name when given a non-empty text (nothing calls it).
void log_set_user(LogConfig& config, const char* user);
// Twelve test lines with the codes 123, 87, 0 and 234 (nothing calls it).
void log_self_test(LogConfig& config);
