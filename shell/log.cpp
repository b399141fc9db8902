#include "shell/debug_config.h"
#include "shell/log.h"
LogConfig log_config;
void log_write(LogConfig&, const char*, int, int, const char*, const char*, const char*, const char*, const char*,
               const char*) {}
const char* log_code_name(int) { return "UNKNOWN_ERR_CODE"; }
void log_end_session(LogConfig&) {}
void log_set_user(LogConfig&, const char*) {}
void log_self_test(LogConfig&) {}
void read_debug_config(const char*, LogConfig& c) { c = LogConfig{}; }
