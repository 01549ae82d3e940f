#pragma once
// The program-wide pseudo-random generator the word placement draws from: one 32-bit state shared
// by every document of the run, advanced as s = s * 214013 + 2531011 and yielding (s >> 16) & 0x7FFF.
// Layouts repeat from run to run only with exactly this sequence, so nothing else may draw from it.
#include <cstdint>

class RunTimeRandom {
public:
    static constexpr int kMax = 0x7FFF;

    static void Seed(uint32_t seed);
    // The next number from 0 to kMax.
    static int Draw();
    static uint32_t State();
};

// An integer in [low, high]: no draw when low equals high, else one draw scaled as
// low + floor(R * n * 32769 / 2^30) with n = high - low + 1, clamped to the range.
int32_t RandomInt(int32_t low, int32_t high);
// Level 0 (None) or below: no, without a draw. Level 1 (Some): one draw in four. Level 2 or more
// (Many): one draw in two.
bool Chance(int32_t level);
