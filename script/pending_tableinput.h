#pragma once
#include "script/later_tokens.h"
#include "script/token_state.h"
