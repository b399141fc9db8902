#include "lessons/dormant_lessons.h"
