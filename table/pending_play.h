#pragma once
#include "table/card_flight.h"
#include "table/toolbar.h"
