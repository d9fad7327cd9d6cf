// The chance of a trial, kept apart from the game's own.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace tablebright::test {

class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    int between(int lowest, int highest) {
        return std::uniform_int_distribution(lowest, highest)(generator_);
    }
    float upTo(float highest) { return std::uniform_real_distribution(0.0f, highest)(generator_); }
    bool oneIn(int cases) { return between(1, cases) == 1; }

    /// There must be something to choose from.
    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 generator_;
};

} // namespace tablebright::test
