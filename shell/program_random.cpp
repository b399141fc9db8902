/*
 * Both functions use the C library's one generator, so seeding restarts the sequence for other
 * std::rand callers too.
 */
#include "shell/program_random.h"

#include <cstdlib>

void seed_program_random(unsigned seed) { std::srand(seed); }

int program_random() { return std::rand(); }
