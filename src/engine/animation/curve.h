#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace railhead {

/// A number that changes smoothly with time. It passes through its keys, never overshoots them, and holds the
/// first and the last value outside them. Two keys make a straight line.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    explicit Curve(float constant = 0);
    /// Throws std::invalid_argument unless there are keys and their times rise.
    Curve(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys_.back().time; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys_;
};

/// A colour that blends from stop to stop.
class Gradient {
public:
    struct Stop {
        float time;
        Colour colour;
    };

    explicit Gradient(Colour constant = kWhite);
    /// Throws std::invalid_argument unless there are stops and their times rise.
    Gradient(std::initializer_list<Stop> stops);

    Colour Evaluate(float time) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace railhead
