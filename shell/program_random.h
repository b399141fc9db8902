// The program's one random generator (std::rand), seeded from the clock at
// start-up. Every random choice (defender rules, comments, sounds, the place of
// a right answer) draws from here, so tests can seed it.
#pragma once

void seed_program_random(unsigned seed);
// A value in 0 .. RAND_MAX, as std::rand gives it.
int program_random();
