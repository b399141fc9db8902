// Reading "DebugConfig.txt" into the log record and opening the log it names.
#pragma once

#include "shell/log.h"

// Zeroes the record and reads the configuration file `name` (found like every
// program file: the user data folder first, then the program folder). A
// "LOGFILE" value names a file inside the user data folder; any other value,
// or a file that cannot be opened for appending, ends the reading with no log.
// When a log is open afterwards, the start banner is written.
void read_debug_config(const char* name, LogConfig& config);
