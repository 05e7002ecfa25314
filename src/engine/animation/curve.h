#pragma once

#include <glm/glm.hpp>

#include <initializer_list>
#include <vector>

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

/// A colour (sRGB and alpha, 0 to 1) that blends from stop to stop.
class Gradient {
public:
    struct Stop {
        float time;
        glm::vec4 color;
    };

    explicit Gradient(glm::vec4 constant = glm::vec4(1));
    /// Throws std::invalid_argument unless there are stops and their times rise.
    Gradient(std::initializer_list<Stop> stops);

    glm::vec4 Evaluate(float time) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace railhead
