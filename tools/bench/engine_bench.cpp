/*
 * Times frames of a warmed-up scene while a single client exists, then builds sixteen more clients
 * and divides the growth in resident memory among them. Both figures, with the 99th percentile of
 * the frame times, go into one JSON report.
 */
#include <chrono>
#include <deque>
#include <numeric>
#include <stdexcept>

#include "bench/bench.h"
#include "bench/busy_scene.h"

namespace railhead::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 6000;
constexpr int kExtraClients = 16;

/// A runtime that has been running the busy scene for a while.
struct Client {
    // The members are built before this body runs, so the scene is already in place for these 120
    // frames, two seconds of its time.
    Client() {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) runtime.RunFrame(kFrame);
    }

    // Declared before `scene`, which is built on it and is therefore destroyed first.
    Runtime runtime;
    BusyScene scene{runtime};
};

Json Measure() {
    Client client;
    std::vector<double> frames;
    frames.reserve(kTimedFrames);
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        client.runtime.RunFrame(kFrame);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const BusyScene::Tally& tally = client.scene.tally;
    if (tally.updates == 0 || tally.resumptions == 0 || tally.collisions == 0 || tally.triggerEnters == 0) {
        throw std::runtime_error("part of the scene stood still, so the figures would mean nothing");
    }

    // The first client is already in this figure, so what it loaded for the whole process is left
    // out. A growth of 40000 KB gives 2500 per client.
    const long before = ProcessKb("VmRSS");
    const std::deque<Client> others(kExtraClients);
    const long clientKb = (ProcessKb("VmRSS") - before) / kExtraClients;

    return Json::Object({{"frame_us", Rounded(std::reduce(frames.begin(), frames.end()) / kTimedFrames)},
                         {"frame_p99_us", Rounded(Percentile(frames, 0.99))},
                         {"client_kb", clientKb}});
}

}  // namespace

Run EngineBench(CLI::App&) {
    return Measure;
}

}  // namespace railhead::bench
