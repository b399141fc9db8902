// Tooltip texts of the toolbar buttons: for now the request is left empty.
#pragma once

#include "platform/controls.h"

// Fills the text of a tooltip request for the button of its command id.
void toolbar_tooltip_text(platform::TooltipRequest* request);
