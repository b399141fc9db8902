// Connects the core's events to the windows, the step list and the messages
// above it (start-up, the tests' main and the tools call it once).
#pragma once

void install_core_event_handlers();
