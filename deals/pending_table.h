#pragma once
#include "deals/opener.h"
