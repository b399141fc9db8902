// Tooltip texts of the toolbar buttons, chosen by the button's command id,
// the state of the open content and the language.
#pragma once

#include "platform/controls.h"

// The text for a command id now (Windows-1252 bytes), or null for none.
const char* toolbar_tooltip_for(int command);
// Fills the text of a tooltip request for the button of its command id.
void toolbar_tooltip_text(platform::TooltipRequest* request);
