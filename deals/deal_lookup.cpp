// The deal chooser's lookup of a deal file. No deal files are listed for it
// in this system, so it only beeps.
#include "deals/deal_lookup.h"

#include "platform/controls.h"

void find_deal_file(const char*, int) { platform::beep(); }
