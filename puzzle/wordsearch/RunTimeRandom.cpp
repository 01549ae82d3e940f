/*
 * Advances one shared generator state and scales its draws to ranges and yes/no chances. RandomInt
 * and Chance both go through Draw, so an added or dropped call shifts every later result.
 */
#include "wordsearch/RunTimeRandom.h"

namespace {
uint32_t state = 0;
}

void RunTimeRandom::Seed(uint32_t seed) {
    state = seed;
}

int RunTimeRandom::Draw() {
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7FFF);
}

uint32_t RunTimeRandom::State() {
    return state;
}

int32_t RandomInt(int32_t low, int32_t high) {
    if (low == high)
        return high;
    const int64_t r = RunTimeRandom::Draw();
    const int64_t n = int64_t(high) - int64_t(low) + 1;
    // The largest draw times 32769 is 2^30 - 1, so the quotient stays below n. For 1 to 6, a draw
    // of 16384 gives q = 3 and returns 4. Even the widest int32_t range keeps the product under
    // 2^62.
    const int64_t scaled = r * n * 32769;
    // Floor division, so a reversed range still lands on a clamp below.
    int64_t q = scaled / 1073741824;
    if (scaled % 1073741824 != 0 && scaled < 0)
        --q;
    const int64_t c = int64_t(low) + q;
    if (c > high)
        return high;
    if (c < low)
        return low;
    return int32_t(c);
}

bool Chance(int32_t level) {
    if (level <= 0)
        return false;
    const int r = RunTimeRandom::Draw();
    return level == 1 ? r >= 24576 : r >= 16384;
}
