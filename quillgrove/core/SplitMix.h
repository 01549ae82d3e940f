#pragma once
// A small, fast, fully specified random generator (SplitMix64), so that a seeded sequence is the
// same with every standard library: the arranger's candidate orders come from it.
#include <cstdint>

class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : x_(seed) {}
    uint64_t Next() {
        uint64_t z = (x_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1.
    int Below(int n) { return n <= 1 ? 0 : int(((Next() >> 32) * uint64_t(n)) >> 32); }

private:
    uint64_t x_;
};
