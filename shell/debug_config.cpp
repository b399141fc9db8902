// Reading "DebugConfig.txt": KEY=VALUE lines, exact case, no trimming. The
// log it names lives in the user data folder; a path elsewhere means no log.
// Opening a second LOGFILE closes the first, and a LOGFILE that cannot be
// opened leaves no stream open at all.
#include "shell/debug_config.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

void close_log(LogConfig& config) {
  if (config.log_file) std::fclose(config.log_file);
  config.log_file = nullptr;
}

// Opens the named log for appending inside the user data folder.
std::FILE* open_log(const std::string& value) {
  auto path = platform::resolve_for_writing(value);
  if (!path) return nullptr;
  std::error_code error;
  std::filesystem::create_directories(path->parent_path(), error);
  if (!platform::path_inside(*path, platform::user_data_folder())) return nullptr;
  return std::fopen(path->c_str(), "a");
}

// One line of at most 510 characters; a line ends at LF, and a CR right
// before the LF is dropped. False at the end of the file.
bool read_line(std::FILE* f, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < 510) line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r' && c == '\n') line.pop_back();
  return any;
}

}  // namespace

void read_debug_config(const char* name, LogConfig& config) {
  close_log(config);
  config = LogConfig{};
  std::FILE* f = platform::open_for_reading(name ? name : "");
  if (!f) return;
  std::snprintf(config.user, sizeof config.user, "%s", "UNKNOWN");
  std::string line;
  while (read_line(f, line)) {
    if (!line.empty() && line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "DEBUG") {
      config.debug = value == "TRUE" ? 1 : 0;
    } else if (key == "LOG_EVERYTHING") {
      config.log_everything = value == "TRUE" ? 1 : 0;
    } else if (key == "LOGFILE") {
      std::snprintf(config.log_path, sizeof config.log_path, "%.259s", value.c_str());
      close_log(config);
      config.log_file = open_log(config.log_path);
      if (!config.log_file) {
        std::fclose(f);
        return;
      }
    } else if (key == "USER") {
      std::snprintf(config.user, sizeof config.user, "%.127s", value.c_str());
    }
  }
  std::fclose(f);
  log_start_session(config);
}
