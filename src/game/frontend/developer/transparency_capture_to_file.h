#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// The developers' screenshot keys: C saves the screen without its sky, B saves it at four times its size.
/// Both write "screenshot.png" in the game's data folder.
class TransparencyCaptureToFile : public Behaviour {
public:
    static constexpr const char* kFileName = "screenshot.png";
    static constexpr int kLargeScale = 4;

private:
    void Update() override;
};

}  // namespace railhead
