#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

/// Keeps the text widget of its object in the chosen language.
class LocalizedText : public Behaviour {
public:
    std::string key;
    bool caps = false;
    /// Shown after the text and a blank.
    std::string append;

    void Refresh();

private:
    void Start() override;
};

}  // namespace railhead
