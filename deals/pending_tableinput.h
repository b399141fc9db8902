#pragma once
#include "deals/deal_tools.h"
#include "deals/opener.h"
