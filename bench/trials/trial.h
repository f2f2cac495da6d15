// What the fault trials share. They are GoogleTest cases that only scripts/trials runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace corvanta {

inline constexpr const wchar_t* extern_file = L"extern_user.txt";

// Every choice of a trial comes from here, so that --gtest_random_seed repeats or varies it.
class Dice {
public:
    // From 0 to count - 1.
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    bool one_in(int count) { return below(count) == 0; }
    const auto& one_of(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

inline void print_figure(const char* what, long long figure) {
    std::printf("%10lld   %s\n", figure, what);
    std::fflush(stdout);
}

}  // namespace corvanta
