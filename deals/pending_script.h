#pragma once
#include "deals/forced_cards.h"
#include "deals/opener.h"
