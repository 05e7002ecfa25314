/*
 * Runs the runtimes of all bots in turn on one thread, at most 30 rounds a second. After `Start`,
 * that thread alone launches, steps and quits them. Other threads ask for a restart through a list
 * under a mutex, which is emptied at the start of each round.
 */
#include "content/bots/bot_fleet.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "base/random.h"
#include "content/registry.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "online/server_link.h"

namespace railhead {
namespace {

using Steady = std::chrono::steady_clock;

/// Nobody watches a bot, so it needs fewer frames than a person's client.
constexpr std::chrono::duration<double> kFrame{1.0 / 30};
/// The pause's saves and the goodbyes go out within these frames.
constexpr int kFramesToQuit = 3;

}  // namespace

BotFleet::BotFleet(protocol::ServerAddress server, std::vector<BotCredentials> accounts)
    : server_(std::move(server)) {
    for (BotCredentials& account : accounts) bots_.push_back({.account = std::move(account)});
}

BotFleet::~BotFleet() {
    // Not joinable if `Start` was never called. Otherwise the join waits until `Run` has quit
    // every bot.
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void BotFleet::Start() {
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void BotFleet::Restart(const std::vector<std::string>& userIds) {
    const std::scoped_lock lock(mutex_);
    restarts_.insert(restarts_.end(), userIds.begin(), userIds.end());
}

void BotFleet::Run(const std::stop_token& stop) {
    for (Bot& bot : bots_) Launch(bot);
    Steady::time_point last = Steady::now();
    while (!stop.stop_requested()) {
        RestartAsked();
        const Steady::time_point now = Steady::now();
        // Real time since the last round: if a round took 50 ms, each bot's next frame is told
        // 0.05 seconds.
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        for (Bot& bot : bots_) {
            if (bot.runtime) bot.runtime->RunFrame(seconds);
        }
        // Counted from the start of the round, so 10 ms of work leaves about 23 ms of sleep, and a
        // round longer than a frame leaves none.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Steady::duration>(kFrame));
    }
    for (Bot& bot : bots_) Quit(bot);
}

void BotFleet::Launch(Bot& bot) {
    // Taken from the place in `bots_`, so `bot` must be an element of it. The first is "bot1", and
    // a bot keeps its name when launched again.
    const std::size_t number = static_cast<std::size_t>(&bot - bots_.data()) + 1;
    bot.runtime = std::make_unique<Runtime>(RuntimeSettings{.name = fmt::format("bot{}", number),
                                                            .seed = Random::FreshSeed(),
                                                            .registry = GameRegistry(),
                                                            .preferences = std::make_shared<Preferences>(),
                                                            .calendar = Calendar::System(),
                                                            .headless = true});
    Runtime& runtime = *bot.runtime;
    const Runtime::Scope scope(runtime);
    runtime.Install<Device>();
    runtime.Install<ServerLink>(server_);
    StartBot(runtime, bot.account);
}

void BotFleet::Quit(Bot& bot) {
    if (!bot.runtime) return;
    bot.runtime->SetPaused(true);
    // These frames run without sleeping in between, though each is told a full thirtieth of a
    // second.
    for (int frame = 0; frame < kFramesToQuit; ++frame) bot.runtime->RunFrame(kFrame.count());
    bot.runtime.reset();
}

void BotFleet::RestartAsked() {
    std::vector<std::string> asked;
    {
        const std::scoped_lock lock(mutex_);
        // Takes the whole list at once, so the lock is not held during the slow quitting and
        // launching. Ids that match no bot are dropped with it.
        asked.swap(restarts_);
    }
    if (asked.empty()) return;
    for (Bot& bot : bots_) {
        if (!bot.runtime) continue;
        // The manager is looked up within this bot's own scope, which ends before `Quit` destroys
        // the runtime. A bot without a manager gives an empty id and is passed over.
        const std::string userId = [&bot] {
            const Runtime::Scope scope(*bot.runtime);
            return PlayFabManager::instance ? PlayFabManager::instance->PlayFabId : std::string();
        }();
        if (userId.empty() || std::ranges::find(asked, userId) == asked.end()) continue;
        log::Info("Launching bot{} again, as its match has no person left", &bot - bots_.data() + 1);
        Quit(bot);
        Launch(bot);
    }
}

}  // namespace railhead
