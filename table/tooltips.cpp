// Tooltip texts of the toolbar buttons: none yet (the request stays empty).
#include "table/tooltips.h"

void toolbar_tooltip_text(platform::TooltipRequest*) {}
