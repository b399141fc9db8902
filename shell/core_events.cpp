// The core's events, empty until the shell connects them.
#include "shell/core_events.h"

CoreEvents core_events;
