/*
 * Drives a runtime in fixed frames of 1/60 s and keeps what it logs, so a test decides how far
 * time moves.
 */
#include "support/world.h"

#include "base/numbers.h"

namespace railhead::test {
namespace {

// Called while `runtime` is being initialised, so World has to declare `log` before `runtime`.
RuntimeSettings LoggingTo(LoggedLines& log, RuntimeSettings settings) {
    settings.logSink = log.Sink();
    return settings;
}

}  // namespace

World::World(RuntimeSettings settings) : runtime(LoggingTo(log, std::move(settings))), scope_(runtime) {}

Object& World::Create(std::string name, Vec3 position) {
    return runtime.GetScenes().Active().Create(std::move(name), position);
}

Object& World::Create(std::string name, Vec3 position, const Template& build) {
    return runtime.Instantiate(std::move(name), build, {.position = position});
}

void World::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runtime.RunFrame(kFrame);
}

void World::Run(Duration time) {
    Step(RoundToInt(time.count() / kFrame));
}

bool World::RunUntil(const std::function<bool()>& done, Duration limit) {
    // `done` is tested before each frame and once after the last: 10 s allow 600 frames and 601
    // tests, and a zero limit tests once without running a frame.
    for (int frames = RoundToInt(limit.count() / kFrame); !done(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

}  // namespace railhead::test
