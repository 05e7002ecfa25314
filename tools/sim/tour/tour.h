#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/ui/audit.h"
#include "harness/game_client.h"

namespace railhead {
struct Offscreen;
}

namespace railhead::sim {

struct TourSettings {
    /// Left empty, screens are inspected but not drawn.
    std::filesystem::path out;
    std::string languageFile;
    glm::ivec2 size{1280, 720};
};

/// Notes the flaws of each screen that a chapter shows it, and saves its picture.
class Tour {
public:
    explicit Tour(TourSettings settings);
    ~Tour();

    const TourSettings& Settings() const { return settings_; }
    /// A player who is drawn, with the tour's screen size and language.
    harness::PlayerSettings Player(std::string name = "", harness::PreparedAccount account = {}) const;

    /// Lets the panels ease in, then inspects what `player` sees and saves it as NAME.png.
    void Show(harness::GameClient& player, const std::string& name);

    /// Runs a chapter. Whatever it logs as an error or throws counts against the tour.
    void Walk(const char* name, void (*chapter)(Tour&));
    /// For a chapter's cluster: the game's scenes, and a log that the tour counts.
    harness::ClusterSettings Stage();

    Json Report() const;
    bool Passed() const { return errors_ == 0; }

private:
    TourSettings settings_;
    std::unique_ptr<Offscreen> screen_;
    std::vector<std::string> screens_;
    std::set<std::string> missingKeys_;
    ui::Audit audit_;
    int errors_ = 0;
};

}  // namespace railhead::sim
