#pragma once

#include <vector>

namespace railhead::sim {

class Tour;

/// A part of the tour. It starts its own clients, so that it can be walked alone.
struct Chapter {
    const char* name;
    void (*walk)(Tour&);
};

// Each has a source file of its own.
void TourLogin(Tour& tour);
void TourMenu(Tour& tour);
void TourMatchmaking(Tour& tour);
void TourTraining(Tour& tour);
void TourFlags(Tour& tour);
void TourDeveloper(Tour& tour);

/// In the order they are walked.
std::vector<Chapter> Chapters();

}  // namespace railhead::sim
