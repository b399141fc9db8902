#include "table/bidding_box.h"
#include "table/table_painter.h"
#include "table/trick_cards.h"
