#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace railhead {

/// What a track moves. Positions and scales use xyz, rotations a quaternion's xyzw, opacity x.
enum class Channel { Position, Rotation, Scale, Opacity };

/// The keys of one channel of one object, joined by straight lines.
struct Track {
    /// The name of an object below the animator; empty for the animator's own.
    std::string target;
    Channel channel = Channel::Position;
    /// Ascending, at least one, and as many as there are values.
    std::vector<float> times;
    std::vector<glm::vec4> values;

    glm::vec4 Sample(float time) const;
};

/// A named piece of movement.
struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
};

}  // namespace railhead
