#pragma once
#include "shell/pictures.h"
