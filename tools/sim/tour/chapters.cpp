#include "sim/tour/chapters.h"

namespace railhead::sim {

std::vector<Chapter> Chapters() {
    std::vector<Chapter> chapters;
    // From launch to the menu.
    chapters.push_back({"login", TourLogin});

    // The menu's panels.
    chapters.push_back({"menu", TourMenu});

    // Rooms and matches.
    chapters.push_back({"matchmaking", TourMatchmaking});
    // The tutorial and practice.
    chapters.push_back({"training", TourTraining});

    // The developers' flag mode.
    chapters.push_back({"flags", TourFlags});

    // What only developer accounts see.
    chapters.push_back({"developer", TourDeveloper});

    return chapters;
}

}  // namespace railhead::sim
