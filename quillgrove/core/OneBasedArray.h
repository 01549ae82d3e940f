#pragma once
// The generator's lists are numbered from 1 and have a fixed capacity. Every access is checked, so
// a wrong index is an exception that the builder's one handler catches, never a stray write.
#include <array>
#include <stdexcept>
#include <string>

template <typename T, int N> class OneBasedArray {
public:
    static constexpr int Capacity = N;

    T& operator[](int i) { return items_[Slot(i)]; }
    const T& operator[](int i) const { return items_[Slot(i)]; }

    void Fill(const T& value) { items_.fill(value); }
    static constexpr bool InRange(int i) { return i >= 1 && i <= N; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBasedArray&) const = default;

private:
    static std::size_t Slot(int i) {
        if (!InRange(i))
            throw std::out_of_range("list index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> items_{};
};
