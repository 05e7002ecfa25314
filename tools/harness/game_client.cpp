/*
 * Plays the real game on cluster clients by pressing its buttons. Launch makes a GameClient, whose
 * boot function starts the game anew at every start of its device; a prepared account is written
 * straight to the host's store before anything is pressed. The GoTo and Submit methods then work
 * the screens through a UiDriver that steps the whole cluster, so the other clients move on too.
 * Bots are plain clients without a driver; GameCluster notes those that the host reports as
 * stranded and relaunches them after the step.
 */
#include "harness/game_client.h"

#include "base/json.h"
#include "content/bots/bot_client.h"
#include "content/registry.h"
#include "content/startup/startup_scenes.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/dialogs/feedback_manager.h"

namespace railhead::harness {
namespace {

/// Enough for a new screen's behaviours to start and for what they asked of the device to arrive.
constexpr int kFramesToSettle = 3;

ClientSettings DeviceFor(const PlayerSettings& player) {
    // Made once and held by the boot function, so that every restart of this device finds the same
    // secrets.
    const auto boot = [secrets = std::make_shared<MemorySecrets>(),
                       size = player.screenSize](Runtime& runtime) {
        runtime.GetInput().screenSize = size;
        runtime.Install<Device>(secrets);
        StartGame(runtime);
    };
    // The cluster's templates, which are the game's unless a test brings its own.
    return {.runtime = {.name = player.name, .dataFolder = player.dataFolder, .headless = player.headless},
            .boot = boot};
}

}  // namespace

GameClient::GameClient(Cluster& cluster, PlayerSettings settings)
    : cluster_(cluster), settings_(std::move(settings)), device_(cluster.AddClient(DeviceFor(settings_))) {
    if (settings_.account != PreparedAccount{}) Prepare(settings_.account);
}

// The login makes the account if need be and tells its id, so it comes before any writing. A level
// of 7 gives an experience record with `currentLevel` 7 and `currentExperience` 0, and a rank of
// 7; level 1 writes neither. The records and statistics listed in `prepared` go after those worked
// out here.
void GameClient::Prepare(const PreparedAccount& prepared) {
    const std::string id = cluster_.LogIn(device_).userId;
    services::AccountStore& store = cluster_.Store();
    services::Account account = store.FindAccount(services::AccountKey::Id, id).value();
    account.coins = prepared.coins;
    store.PutAccount(account);
    if (prepared.level > 1) {
        const Json experience = Json::Object({{"currentLevel", prepared.level}, {"currentExperience", 0}});
        store.PutRecord(id, records::kExperience, experience.Text());
        store.PutStatistic(id, statistics::kRank, prepared.level);
    }
    if (prepared.developer) store.PutRecord(id, std::string(records::kDeveloper), "true");
    for (const auto& [key, value] : prepared.records) store.PutRecord(id, key, value);
    for (const auto& [name, value] : prepared.statistics) store.PutStatistic(id, name, value);
    for (const std::string& item : prepared.items) store.AddItem(id, item);
}

UiDriver GameClient::Ui() {
    return {GetRuntime(), [&cluster = cluster_] { cluster.Step(); }};
}

std::string GameClient::SceneName() {
    return GetRuntime().GetScenes().Active().Name();
}

void GameClient::AwaitScene(std::string_view name, Cluster::Duration limit) {
    if (!cluster_.RunUntil([&] { return SceneName() == name; }, limit)) {
        throw std::runtime_error(
            fmt::format("{} is in {}, not in {}; its toast says \"{}\"", Name(), SceneName(), name, Toast()));
    }
    for (int frame = 0; frame < kFramesToSettle; ++frame) cluster_.Step();
}

std::string GameClient::Toast() {
    return Do([] {
        const FeedbackManager* toast = FeedbackManager::instance.Get();
        return toast && toast->feedbackText->IsVisible() ? toast->feedbackText->GetText() : "";
    });
}

std::string GameClient::PlayerId() {
    return Get<PlayFabManager>().PlayFabId;
}

void GameClient::PassLanguageScreen() {
    // The startup scene gets one step to hand over. If that does not lead to the language screen,
    // there is nothing to pick and the rest is skipped.
    if (SceneName() == scenes::kStartup) cluster_.Step();
    if (SceneName() != scenes::kLanguage) return;
    cluster_.Step();
    Ui().Press(settings_.language);
    Ui().Press("Language/Start");
}

void GameClient::GoToLogin() {
    PassLanguageScreen();
    AwaitScene(scenes::kLogin);
}

void GameClient::GoToMenu() {
    if (SceneName() == scenes::kMatchMaking) return;
    GoToLogin();
    // A countdown or a login under way needs no form. The scene is asked again below, because the
    // steps made while settling may have taken the client past the login screen.
    const bool underWay = Ui().IsVisible("AutoLogin") || Ui().IsVisible("LoggingIn");
    if (SceneName() == scenes::kLogin && !underWay) SubmitGuestForm();
    AwaitScene(scenes::kMatchMaking);
}

void GameClient::SubmitGuestForm() {
    UiDriver ui = Ui();
    if (!ui.IsVisible("GuestForm")) ui.Press("RegisterTab");
    if (ui.IsVisible("NameStep")) {
        ui.Fill("NameStep/DisplayName", Name());
        ui.Press("NameStep/Next");
    }
    // A press flips the toggle, so it is made only while the toggle is off.
    if (!ui.Find<ui::Toggle>("Agree").IsOn()) ui.Press("Agree");
    ui.Press("PlayAsGuest");
}

void GameClient::SubmitEmailForm(std::string_view email, std::string_view password) {
    UiDriver ui = Ui();
    if (ui.IsVisible("AutoLogin")) ui.Press("AutoLogin/Cancel");
    if (!ui.IsVisible("EmailForm")) ui.Press("LoginTab");
    ui.Fill("EmailForm/Email", email);
    ui.Fill("EmailForm/Password", password);
    ui.Press("EmailForm/LogIn");
}

void GameClient::Restart() {
    device_.Quit();
    device_.Restart();
}

namespace {

/// Keeps what the settings already ask for when bots are stranded, and also notes the bots.
ClusterSettings NotingStranded(ClusterSettings settings,
                               const std::shared_ptr<std::vector<std::string>>& noted) {
    if (!settings.registry) settings.registry = GameRegistry();
    auto& stranded = settings.host.rooms.onBotsStranded;
    // The earlier callback is moved into the new one before the assignment replaces it. `noted` is
    // shared, so the list lives as long as the host may report to it.
    stranded = [noted, before = std::move(stranded)](const std::vector<std::string>& userIds) {
        if (before) before(userIds);
        noted->insert(noted->end(), userIds.begin(), userIds.end());
    };
    return settings;
}

}  // namespace

GameCluster::GameCluster(ClusterSettings settings)
    : GameCluster(std::move(settings), std::make_shared<Stranded>()) {}

// The list is made ahead of the base class, because the Cluster constructor already starts the
// host that reports into it, while `stranded_` comes into being only afterwards.
GameCluster::GameCluster(ClusterSettings settings, const std::shared_ptr<Stranded>& stranded)
    : Cluster(NotingStranded(std::move(settings), stranded)), stranded_(stranded) {}

std::vector<Client*> GameCluster::AddBots(int count) {
    const std::vector<services::BotLogin> logins = GetHost().Accounts().PrepareBots(count);
    std::vector<Client*> added;
    for (const services::BotLogin& login : logins) {
        // Holds the credentials, so that a relaunched bot uses the same account.
        const auto boot = [account = BotCredentials{login.email, login.password}](Runtime& runtime) {
            runtime.Install<Device>();
            StartBot(runtime, account);
        };
        const std::string name = fmt::format("Bot{}", bots_.size() + 1);
        added.push_back(&AddClient({.runtime = {.name = name, .registry = GameRegistry()}, .boot = boot}));
        bots_.push_back(added.back());
    }
    return added;
}

void GameCluster::OnStepped() {
    if (stranded_->empty()) return;
    // Emptied before the loop, because Quit runs the cluster for a second and so comes back into
    // this method; the inner calls must see only new reports.
    const Stranded userIds = std::exchange(*stranded_, {});
    for (Client* bot : bots_) {
        if (!bot->IsRunning()) continue;
        const std::string id = bot->Do([]() -> std::string {
            return PlayFabManager::instance ? PlayFabManager::instance->PlayFabId : "";
        });
        if (std::ranges::find(userIds, id) == userIds.end()) continue;
        bot->Quit();
        bot->Restart();
    }
}

GameClient& GameCluster::Launch(PlayerSettings settings) {
    // Counts every player so far, named or not: after a first one called "Ann", the next without a
    // name is "Player2".
    if (settings.name.empty()) settings.name = fmt::format("Player{}", players_.size() + 1);
    return *players_.emplace_back(std::make_unique<GameClient>(*this, std::move(settings)));
}

GameClient& GameCluster::AddPlayer(PlayerSettings settings) {
    GameClient& player = Launch(std::move(settings));
    player.GoToMenu();
    return player;
}

std::vector<GameClient*> GameCluster::AddPlayers(int count, const PlayerSettings& settings) {
    PlayerSettings unnamed = settings;
    unnamed.name.clear();
    std::vector<GameClient*> added;
    // One pass for each stage of the way: the steps that one client makes while it waits carry the
    // others along, so their waits overlap.
    for (int i = 0; i < count; ++i) added.push_back(&Launch(unnamed));
    for (GameClient* player : added) player->PassLanguageScreen();
    for (GameClient* player : added) player->GoToMenu();
    return added;
}

}  // namespace railhead::harness
