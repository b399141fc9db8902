#include "table/play_window.h"
#include "table/repaint.h"
