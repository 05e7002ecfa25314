/*
 * Plays one seeded evening of a few people, with bots to fill their room, and checks invariants
 * that must hold whatever faults strike. `Run` drives `Script`, which brings everyone to the menu,
 * opens a ledger for each account and goes on to friends, shopping, logging out, host restarts and
 * one or two matches, as the dice say. The ledgers gather what each person asked for, was shown
 * and played, and `CloseLedgers` holds the host's store against them. A broken invariant is
 * recorded and often leaves the evening going; an exception ends it and counts as a breach.
 */
#include "sim/soak/evening.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <set>

#include "base/json.h"
#include "base/random.h"
#include "engine/ui/button.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/scene_names.h"
#include "game/frontend/cosmetics/skin_ui.h"
#include "game/match/player/skin_list.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "game/modes/bots/bots_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "harness/road_to_match.h"
#include "online/rooms/rooms_client.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;
using harness::Client;
using harness::GameClient;
using Duration = harness::Cluster::Duration;

// Bots make up the difference between the people and this number: 2 people get 4 bots. The room
// therefore needs all of them to fill.
constexpr int kRoomSize = 6;
/// Every person starts the evening so: every operator open to it, and coins for a few purchases.
constexpr int kLevel = 20;
constexpr int kCoins = 1000;

/// The invariants, as the report names them.
constexpr char kNoCrash[] = "nothing crashes";
constexpr char kAgree[] = "those who stay agree on one result";
constexpr char kPlayable[] = "every client ends in the menu or at the login, able to play again";
constexpr char kBookedOnce[] = "a match is booked at most once per account";
constexpr char kCoinsAddUp[] = "coins and items add up";
constexpr char kWritesKept[] = "an acknowledged write is still there";

/// How long a person waits at each step before it counts as stuck.
constexpr auto kStepLimit = 30s;
// Longer than a single step, because a restarted client may have to start, log in and reach the
// menu within it.
constexpr auto kSettleLimit = 90s;
/// The countdown, three minutes of play, the end screens and the way back, and a cut-off client's return.
constexpr auto kMatchLimit = 330s;

/// A fault that is lifted again after a while.
struct Lifted {
    // A moment on the cluster's virtual clock, as `Game().Now()` gives it.
    protocol::Time at{};
    std::function<void()> lift;
};

/// What the evening knows of one person's account.
struct Ledger {
    // The key to everything the store holds on this person. It is taken once, and logging in again
    // must lead back to the same one.
    std::string id;
    int coinsAtStart = 0;
    int rankAtStart = 1;
    std::map<std::string, std::int32_t> statisticsAtStart;
    std::vector<std::string> itemsAtStart;
    /// Every item it asked to buy, and those the client showed as its own afterwards.
    std::set<std::string> asked;
    std::set<std::string> acknowledged;
    /// Matches it had its avatar in, and those it saw to the end without a fault of its own.
    int played = 0;
    int finished = 0;
    /// Its kills on the final board of each finished match.
    int kills = 0;
};

// A match is booked as a win, a draw or a defeat, so their sum is the number of booked matches. A
// statistic that is absent counts as none: 3 wins and 1 draw without a record of defeats give 4.
// Callers subtract the sum at the start of the evening, so an account need not begin at zero.
int Booked(const std::map<std::string, std::int32_t>& statistics) {
    int booked = 0;
    for (const char* outcome : {statistics::kWins, statistics::kDraws, statistics::kDefeats}) {
        if (const auto found = statistics.find(outcome); found != statistics.end()) booked += found->second;
    }
    return booked;
}

// `otherwise` is what an absent statistic stands for: 0 suits a counter, while the callers that
// read the rank pass 1.
int Statistic(const std::map<std::string, std::int32_t>& statistics, const char* name, int otherwise = 0) {
    const auto found = statistics.find(name);
    return found == statistics.end() ? otherwise : found->second;
}

/// The most that achievements can pay in one evening: each of them once.
int AchievementCoins(const std::map<std::string, std::string>& titleData) {
    // An upper bound and not what anyone has earned. It takes the entries whose key contains
    // "chievement", which fits a capital and a small first letter alike, and adds up each `reward`
    // at any depth, as a number or as text: [{"reward": "50"}, {"reward": 20}] gives 70. A
    // negative reward counts as 0, so it cannot lower the bound, and text that does not parse is
    // passed over.
    int coins = 0;
    const std::function<void(const Json&)> add = [&](const Json& value) {
        if (value.IsArray()) {
            for (const Json& item : value.Items()) add(item);
        } else if (value.IsObject()) {
            for (const auto& [name, member] : value.Entries()) {
                if (name == "reward" && member.IsString()) {
                    coins += std::max(0, std::atoi(member.String().c_str()));
                } else if (name == "reward" && member.IsInteger()) {
                    coins += static_cast<int>(std::max<std::int64_t>(0, member.Integer()));
                } else {
                    add(member);
                }
            }
        }
    };
    for (const auto& [key, text] : titleData) {
        if (key.find("chievement") == std::string::npos) continue;
        if (const auto parsed = Json::Parse(text)) add(*parsed);
    }
    return coins;
}

// Holds the state of a single evening, so `Run` is meant to be called once on each object. Each
// draw from `dice_` moves its stream on: to add, drop or reorder a draw changes what the existing
// seeds play from there on, and a seed noted as failing may then no longer show its failure.
class Evening {
public:
    // The road gets the plain seed and the dice one derived from it, so both follow from the same
    // number without starting from the same one.
    explicit Evening(std::uint64_t seed) : seed_(seed), dice_(seed ^ 0x50a4'e7e1'0000'0000ull) {
        report_.digest = "";
    }

    // An exception from `Script` skips the rest of the evening, the closing of the ledgers
    // included, but still gives a report. The order afterwards matters: the digest is taken,
    // logged exceptions become a breach, and only then are the breaches stamped, so that this last
    // one carries the digest too.
    EveningReport Run() {
        const auto started = std::chrono::steady_clock::now();
        try {
            Script();
        } catch (const std::exception& error) {
            // A step that could not be taken: a person would be stuck there.
            Break(kPlayable, fmt::format("stuck: {}", error.what()));
        }
        // Null if the script threw before the road was built. The report then keeps an empty
        // digest and no simulated time.
        if (road_) {
            report_.digest = fmt::format("{:016x}", road_->Game().Digest());
            report_.simulated_s = Duration(road_->Game().Now()).count();
        }
        {
            const std::scoped_lock lock(logMutex_);
            if (!exceptions_.empty())
                Break(kNoCrash,
                      fmt::format("{} exceptions; the first: {}", exceptionCount_, exceptions_.front()));
        }
        for (Breach& breach : report_.failed) breach.digest = report_.digest;
        report_.wall_s = Duration(std::chrono::steady_clock::now() - started).count();
        return report_;
    }

private:
    harness::GameCluster& Game() { return road_->Game(); }
    GameClient& Player(std::size_t index) { return *road_->Players().at(index); }
    std::size_t People() const { return road_->Players().size(); }

    // Records the breach and returns; it does not throw, so the caller decides whether the evening
    // can go on. The line on standard error comes at once, so it is there even if the process dies
    // before it can print its report.
    void Break(const char* invariant, std::string detail) {
        fmt::print(stderr, "railhead-sim soak: seed {} broke \"{}\": {}\n", seed_, invariant, detail);
        report_.failed.push_back({.seed = seed_, .invariant = invariant, .detail = std::move(detail)});
    }
    // The name becomes a key in the report's `faults`, which are added up over the seeds, so a new
    // spelling starts a count of its own.
    void Count(const std::string& fault) {
        ++report_.faults[fault];
        Trace(fault);
    }
    /// Says on standard error what happens when, with RAILHEAD_SOAK_TRACE set, to follow a failing seed.
    void Trace(std::string_view what) {
        static const bool tracing = std::getenv("RAILHEAD_SOAK_TRACE") != nullptr;
        // Lines can be logged while the road is still being built. `road_` is null until then, and
        // there is no clock to read.
        if (tracing && road_)
            fmt::print(stderr, "railhead-sim soak: seed {} at {:.1f} s: {}\n", seed_,
                       Duration(Game().Now()).count(), what);
    }

    // The road's log sink. Warnings and errors go to the trace, and so do lines of any level from
    // the one source that RAILHEAD_SOAK_FOLLOW names. Only an error whose text has " failed in "
    // counts as an exception; `Run` turns these into one breach, however many there were.
    void Note(LogLevel level, std::string_view source, std::string_view line) {
        static const char* const follow = std::getenv("RAILHEAD_SOAK_FOLLOW");
        if (level >= LogLevel::Warning || (follow && source == follow))
            Trace(fmt::format("{} logged: {}", source, line));
        if (level != LogLevel::Error) return;
        // What escapes a behaviour or a routine is caught by the engine and logged so.
        if (line.find(" failed in ") == std::string_view::npos) return;
        const std::scoped_lock lock(logMutex_);
        ++exceptionCount_;
        // The count goes on while only the first three texts are kept, so a fault that repeats
        // each frame does not pile up text.
        if (exceptions_.size() < 3) exceptions_.push_back(fmt::format("{}: {}", source, line));
    }

    // --- The evening ----------------------------------------------------------------------------------

    void Script() {
        const int people = dice_.Range(1, 4);
        // These faults go into the road's settings and are there from the launch on, unlike those
        // of `Strike`, which set in during a match and end again.
        protocol::LineFaults line;
        if (dice_.Chance(0.35)) {
            line.delay = std::chrono::milliseconds(dice_.Range(10, 301));
            line.jitter = std::chrono::milliseconds(dice_.Range(0, 41));
            Count("delay");
        }
        if (dice_.Chance(0.35)) {
            line.loss = dice_.Range(0.01f, 0.2f);
            Count("loss");
        }
        std::vector<std::string> operators;
        std::vector<std::string_view> open;
        // Only operators that can be picked go into the draw, so a hand does not fail at its spawn
        // for want of one.
        for (const harness::Pick& pick : harness::OperatorPicks()) {
            if (harness::OperatorUnavailable(pick.name).empty()) open.push_back(pick.name);
        }
        for (int i = 0; i < people; ++i) operators.emplace_back(dice_.Pick(open));
        road_ = std::make_unique<harness::RoadToMatch>(
            harness::RoadSettings{.seed = seed_,
                                  .players = people,
                                  .account = {.level = kLevel, .coins = kCoins},
                                  .bots = kRoomSize - people,
                                  .operators = operators,
                                  .line = line,
                                  .logSink = [this](LogLevel level, std::string_view source,
                                                    std::string_view text) { Note(level, source, text); }});
        // The ledgers can be opened only after this, when each person has logged in and has an
        // account. They must also come before the first purchase or match, since the later checks
        // look at the difference from them.
        road_->ToMenu();
        OpenLedgers();

        // A person alone has nobody to befriend. The draw is skipped as well then, so the dice
        // stand differently afterwards than with company.
        if (People() >= 2 && dice_.Chance(0.6)) Socialise();
        for (std::size_t i = 0; i < People(); ++i) {
            if (dice_.Chance(0.45)) Shop(i);
        }
        if (dice_.Chance(0.25)) {
            // The number of people is passed as the end of the range, and must itself be left out
            // of the draw for `Player` to find the index. A party member is not logged out, since
            // that would leave `party_` saying something untrue.
            const std::size_t who = static_cast<std::size_t>(dice_.Range(0, static_cast<int>(People())));
            if (!InParty(who)) LogOutAndIn(who);
        }
        if (dice_.Chance(0.2)) RestartHost("host_restart");
        const int matches = dice_.Chance(0.25) ? 2 : 1;
        // A search or a settling that fails leaves this loop but not the evening: the ledgers are
        // still closed, so the matches that were played are checked all the same.
        for (int match = 0; match < matches; ++match) {
            if (!Search()) break;
            PlayMatch();
            if (!Settle()) break;
            TraceBookings();
            if (match + 1 < matches && dice_.Chance(0.5)) RestartHost("host_restart");
        }
        CloseLedgers();
    }

    void OpenLedgers() {
        // Takes each account as the store has it, not as the client shows it, because the store is
        // what `CloseLedgers` compares against.
        services::AccountStore& store = Game().Store();
        ledgers_.clear();
        for (std::size_t i = 0; i < People(); ++i) {
            Ledger ledger{.id = Player(i).PlayerId()};
            const auto account = store.FindAccount(services::AccountKey::Id, ledger.id);
            if (!account) throw std::runtime_error(fmt::format("{} has no account", Player(i).Name()));
            ledger.coinsAtStart = account->coins;
            ledger.statisticsAtStart = store.Statistics(ledger.id);
            ledger.rankAtStart = Statistic(ledger.statisticsAtStart, statistics::kRank, 1);
            ledger.itemsAtStart = store.Items(ledger.id);
            ledgers_.push_back(std::move(ledger));
        }
        // One flag for each person, at the same index as in `Players()`. Nobody is in a party yet.
        party_.assign(People(), false);
    }

    // --- Friends and a party ----------------------------------------------------------------------------

    void Await(const std::function<bool()>& done, std::string_view what, Duration limit = kStepLimit) {
        // For steps without which the rest makes no sense. When the limit passes it throws, which
        // ends the script, and `Run` reports the text as the place where a person got stuck.
        if (!Game().RunUntil(done, limit)) throw std::runtime_error(std::string(what));
    }

    static void OpenFriends(GameClient& player) {
        // The same button opens and closes the list, so pressing it without a look first could
        // close a list that is already open.
        if (!player.Ui().IsVisible("FriendsList")) player.Ui().Press("FriendsListButton");
    }
    static void CloseFriends(GameClient& player) {
        if (player.Ui().IsVisible("FriendsList")) player.Ui().Press("FriendsListButton");
    }
    static bool HasInvitation(GameClient& player) {
        // Asked inside `Do`, as elsewhere, so that `instance` is this player's own and not that of
        // another client in the same process.
        return player.Do([] { return !PhotonChatManager::instance->ActiveInvitationUIs.empty(); });
    }
    static bool InPartyOf(GameClient& player, const std::string& leaderId, int size) {
        // Being in some party room is not enough. The leader's id tells whose party it is, and the
        // head count shows that everyone who has joined so far is in the same room.
        return player.Do([&] {
            const MatchMaking& lobby = *MatchMaking::instance;
            return lobby.IsInPartyRoom() && lobby.partyLeaderUserId == leaderId &&
                   Rooms().CurrentRoom().PlayerCount() == size;
        });
    }
    // Also false while `party_` is still empty, before the ledgers are opened.
    bool InParty(std::size_t index) const { return index < party_.size() && party_[index]; }

    // Returns when each of the two sees the other online with a button to invite, not as soon as
    // the request is accepted: the two clients may learn of the friendship at different times.
    void Befriend(GameClient& asker, GameClient& other) {
        OpenFriends(asker);
        asker.Ui().Fill("FriendsList/FriendName", other.Name());
        asker.Ui().Press("FriendsList/AddFriend");
        OpenFriends(other);
        Await([&] { return other.Ui().IsVisible("FriendsList/Friend/Accept"); },
              fmt::format("{} sees no friend request from {}", other.Name(), asker.Name()));
        other.Ui().Press("FriendsList/Friend/Accept");
        Await(
            [&] {
                return asker.Ui().IsVisible("FriendsList/Online/Friend/Invite") &&
                       other.Ui().IsVisible("FriendsList/Online/Friend/Invite");
            },
            fmt::format("{} and {} do not see each other online", asker.Name(), other.Name()));
        CloseFriends(asker);
        CloseFriends(other);
    }

    // `size` is the head count with the new member in it, so the first to join makes it 2 and the
    // next 3. Both the member and the leader must see that number, so that the following
    // invitation starts from a party that has settled. The invitation is sent by a direct call,
    // the answer by pressing the button.
    void Join(GameClient& leader, GameClient& member, int size) {
        leader.Do([&] { PhotonChatManager::instance->InviteFriend(member.PlayerId()); });
        Await([&] { return HasInvitation(member); }, fmt::format("{} has no invitation", member.Name()));
        OpenFriends(member);
        member.Ui().Press("FriendsList/Invitation/Join");
        Await(
            [&] {
                return InPartyOf(member, leader.PlayerId(), size) &&
                       InPartyOf(leader, leader.PlayerId(), size);
            },
            fmt::format("{} is not in {}'s party", member.Name(), leader.Name()));
        CloseFriends(member);
    }

    void Socialise() {
        // The first person befriends each of the others, one at a time, as they add each other by name.
        for (std::size_t i = 1; i < People(); ++i) Befriend(Player(0), Player(i));
        // From here on a party is formed, and the second person is always in it. The loop stops at
        // the first who stays out, so the party is the first person and an unbroken run of those
        // after. `Searchers` counts on the leader being at index 0.
        if (!dice_.Chance(0.7)) return;
        Count("party");
        party_[0] = true;
        int size = 1;
        for (std::size_t i = 1; i < People(); ++i) {
            if (i > 1 && !dice_.Chance(0.5)) break;
            Join(Player(0), Player(i), ++size);
            party_[i] = true;
        }
    }

    // --- Shopping -------------------------------------------------------------------------------------

    /// A failed or slow account request while the purchase is under way; returns how to lift it.
    std::function<void()> TroubleAccounts(GameClient& player) {
        // A reference to the device's own settings, so what is written here takes effect on its
        // requests. The copy below keeps the state to go back to.
        protocol::HttpFaults& http = player.Device().HttpLine();
        const protocol::HttpFaults before = http;
        switch (dice_.Range(0, 5)) {
            case 0:
                Count("account_failure");
                http.failure = 1;
                break;
            case 1:
                Count("account_lost_answer");
                http.lostAnswer = 1;
                break;
            case 2:
                Count("account_slow");
                http.delay = std::chrono::milliseconds(dice_.Range(2000, 9000));
                break;
            // The remaining draws leave the purchase untroubled. The caller still gets something
            // to call, so it need not ask whether there was a fault.
            default:
                return [] {};
        }
        // Puts back the whole former state and not just the field that was changed. It holds a
        // reference into the device, so the device must still be there when it is called.
        return [&http, before] { http = before; };
    }

    // Tries one purchase in one of two shops while account requests may go wrong. The fault covers
    // the way to the item, the purchase and some seconds after it; then it is lifted, and 2 more
    // seconds let a late answer come in. The purchase need not succeed: `asked` notes that it was
    // tried and `acknowledged` that the client shows the item, and the later checks treat the two
    // differently.
    void Shop(std::size_t index) {
        GameClient& player = Player(index);
        Ledger& ledger = ledgers_[index];
        const auto lift = TroubleAccounts(player);
        harness::UiDriver ui = player.Ui();
        std::string item;
        if (dice_.Chance(0.5)) {
            Count("shop_weapon_skin");
            const std::vector<std::string_view> weapons{"AssaultRifle", "Shotgun", "Bow", "Minigun", "AK47"};
            const std::string weapon(dice_.Pick(weapons));
            const int skin = dice_.Range(1, 3);
            // The name under which the store and the catalog know the skin, such as
            // "WeaponSkin/Bow/2". It has to match to the letter, as the inventory and the price
            // are looked up by it.
            item = fmt::format("WeaponSkin/{}/{}", weapon, skin);
            ui.Press("OperatorsButton");
            ui.Press(fmt::format("WeaponSelection/{}", weapon));
            ui.Press(fmt::format("WeaponSkins/Skin{}", skin));
            // Without the button nothing is bought, and `asked` must stay as it is. If the item
            // turned up in the account afterwards, that would be a breach.
            if (ui.IsVisible("WeaponSkins/Purchase")) {
                ui.Press("WeaponSkins/Purchase");
                if (ui.IsVisible("PopUp/Confirm")) ui.Press("PopUp/Confirm");
                ledger.asked.insert(item);
            }
            Game().Run(std::chrono::seconds(dice_.Range(1, 12)));
            lift();
            Game().Run(2s);
            // A message that is still up would cover the buttons below it, so it is confirmed
            // first and the screens are closed after that.
            if (ui.IsVisible("PopUp/Confirm")) ui.Press("PopUp/Confirm");
            if (ui.IsVisible("WeaponSkins/Close")) ui.Press("WeaponSkins/Close");
            if (ui.IsVisible("WeaponSelection/Close")) ui.Press("WeaponSelection/Close");
        } else {
            Count("shop_customizer");
            const std::vector<std::pair<const char*, const char*>> hats{
                {skin_slots::kHair, "hair/Bowler_Hat_01"},
                {skin_slots::kHair, "hair/Ponytail_01"},
                {skin_slots::kFacialHair, "facialhair/Goatee_01"},
                {skin_slots::kBack, "back/Lasso_01"},
                {skin_slots::kMain, "Chr_Prospector_01"}};
            const auto& [slot, value] = dice_.Pick(hats);
            item = value;
            ui.Press("SkinCustomizerButton");
            ui.Press(fmt::format("{}Tab", slot));
            // The tile is searched for by its object's name and not by a path. `UiDriver` reads a
            // slash as the step from an ancestor to its child, so "hair/Ponytail_01" would be
            // taken for a widget inside another one.
            const Ref<SkinUI> tile = player.Do([&] {
                for (const Ref<SkinUI>& each : Runtime::Current().FindAll<SkinUI>(Search::All)) {
                    if (each->GetObject().name == value) return each;
                }
                return Ref<SkinUI>();
            });
            if (!tile) throw std::runtime_error(fmt::format("the customizer has no tile {}", value));
            ui.Press(*tile->GetObject().Get<ui::Widget>());
            if (ui.IsVisible("PurchaseButton")) {
                ui.Press("PurchaseButton");
                ledger.asked.insert(item);
            }
            Game().Run(std::chrono::seconds(dice_.Range(1, 12)));
            lift();
            Game().Run(2s);
            if (ui.IsVisible("PopUp/Confirm")) ui.Press("PopUp/Confirm");
            if (ui.IsVisible("Back")) ui.Press("Back");
        }
        Game().Run(1s);
        // What the client shows here it must keep: from now on the store has to hold the item
        // through any restart. An item that was asked for but is not shown may be in the store or
        // not, and both are accepted, since after a lost answer the purchase may have gone through
        // all the same.
        if (player.Do([&] { return PlayFabManager::instance->IsItemInInventory(item); }))
            ledger.acknowledged.insert(item);
    }

    // --- Logging out and in, and the host ------------------------------------------------------------

    void LogOutAndIn(std::size_t index) {
        // The account requests are slowed only after the login screen is reached, so the delay
        // falls on the way back in, and the former settings return once the menu is there. The id
        // must be the same as before; otherwise the ledger would be held against somebody else's
        // account.
        Count("logout");
        GameClient& player = Player(index);
        harness::UiDriver ui = player.Ui();
        ui.Press("AccountButton");
        ui.Press("Logout");
        ui.Press("PopUp/Confirm");
        player.AwaitScene(scenes::kLogin);
        const bool slow = dice_.Chance(0.4);
        protocol::HttpFaults& http = player.Device().HttpLine();
        const protocol::HttpFaults before = http;
        if (slow) {
            Count("account_slow");
            http.delay = std::chrono::milliseconds(dice_.Range(1000, 6000));
        }
        player.GoToMenu();
        http = before;
        if (player.PlayerId() != ledgers_[index].id) {
            Break(kWritesKept, fmt::format("{} logged in again on another account: {} and then {}",
                                           player.Name(), ledgers_[index].id, player.PlayerId()));
        }
    }

    // For a restart between matches; `Strike` has its own for one during play. The clients go
    // through 1 second or more without a host, and the store is checked as soon as the host is
    // back, which shows up a write that the old host confirmed but did not keep.
    void RestartHost(const char* kind) {
        Count(kind);
        Game().KillHost();
        Game().Run(std::chrono::seconds(dice_.Range(1, 15)));
        Game().RestartHost();
        CheckWrites("after the host's restart");
    }

    /// What the clients were told is done is in the store.
    void CheckWrites(std::string_view when) {
        services::AccountStore& store = Game().Store();
        for (const Ledger& ledger : ledgers_) {
            const std::vector<std::string> items = store.Items(ledger.id);
            // This looks in one direction only: an item in the store that the client has not shown
            // is no breach here. `CloseLedgers` asks whether it was wanted.
            for (const std::string& item : ledger.acknowledged) {
                if (std::ranges::count(items, item) == 0)
                    Break(kWritesKept,
                          fmt::format("{} was shown as bought, and {} the store lacks it", item, when));
            }
        }
    }

    // --- Searching --------------------------------------------------------------------------------------

    /// Solo players and party leaders: those who press Play.
    std::vector<std::size_t> Searchers() {
        std::vector<std::size_t> searchers;
        for (std::size_t i = 0; i < People(); ++i) {
            // Index 0 presses either way, alone or as the leader; other members wait for it. With
            // 0 and 1 in a party and 2 alone, this gives 0 and 2.
            if (!InParty(i) || i == 0) searchers.push_back(i);
        }
        return searchers;
    }

    /// Where each person is, for a breach's detail.
    std::string Describe() {
        std::string text;
        for (std::size_t i = 0; i < People(); ++i) {
            GameClient& player = Player(i);
            // A client that is down has no state to ask for, so only its name goes into the text.
            if (!player.Device().IsRunning()) {
                text += fmt::format("{} is not running; ", player.Name());
                continue;
            }
            text += player.Do([&] {
                const MatchMaking* lobby = MatchMaking::instance.Get();
                RoomsClient& rooms = Rooms();
                return fmt::format("{} in {}: party {} party room {} match room {} room '{}' of {}; ",
                                   player.Name(), player.SceneName(), lobby && lobby->inParty,
                                   lobby && lobby->inPartyRoom, lobby && lobby->inMatchRoom,
                                   rooms.InRoom() ? rooms.CurrentRoom().Name() : "",
                                   rooms.InRoom() ? rooms.CurrentRoom().PlayerCount() : 0);
            });
        }
        for (Client* bot : Game().Bots()) {
            if (!bot->IsRunning()) {
                text += fmt::format("{} is not running; ", bot->Name());
                continue;
            }
            text += bot->Do([&] {
                RoomsClient& rooms = Rooms();
                const Scenes& scenes = Runtime::Current().GetScenes();
                return fmt::format("{} in {}: {} room '{}'; ", bot->Name(),
                                   scenes.IsLoading() ? "" : scenes.Active().Name(),
                                   BotSearching(*bot) ? "searching" : "not searching",
                                   rooms.InRoom() ? rooms.CurrentRoom().Name() : "");
            });
        }
        return text;
    }

    // The lobby and its button may be missing, as in another scene than the menu, and that counts
    // as no.
    static bool CanPlay(GameClient& player) {
        return player.Device().IsRunning() && player.Do([] {
            const MatchMaking* lobby = MatchMaking::instance.Get();
            return lobby && lobby->playButton && lobby->playButton->interactable;
        });
    }

    /// In the menu, Play there to press, and no search under way.
    static bool Idle(GameClient& player) {
        // `CanPlay` has to come first: it makes sure that `instance` is not null before the second
        // part dereferences it.
        return CanPlay(player) && player.Do([] {
            const MatchMaking& lobby = *MatchMaking::instance;
            return !(lobby.dialogPanel && lobby.dialogPanel->IsActive()) && !lobby.IsInMatchRoom();
        });
    }

    // A bot counts as searching while its dialog is up and it is in no room yet. One that still
    // sits in a room is not ready for a new search.
    static bool BotSearching(Client& bot) {
        return bot.IsRunning() && bot.Do([] {
            const MatchMaking* lobby = MatchMaking::instance.Get();
            return BotsManager::instance && BotsManager::instance->isBot && lobby && lobby->dialogPanel &&
                   lobby->dialogPanel->IsActive() && !Rooms().InRoom();
        });
    }

    void PressPlay(GameClient& player) {
        player.Ui().Press("PlayButton");
        // A question may come up after the press. It is answered at once, because the search would
        // otherwise wait behind it.
        if (player.Ui().IsVisible("PopUp/Confirm")) player.Ui().Press("PopUp/Confirm");
    }

    /// Presses Play and, as the seed says, cancels at some step and presses again. False when no room
    /// filled.
    bool Search() {
        const std::vector<std::size_t> searchers = Searchers();
        const auto ready = [&] {
            return std::ranges::all_of(Game().Bots(), [&](Client* bot) { return BotSearching(*bot); }) &&
                   std::ranges::all_of(searchers, [&](std::size_t i) { return CanPlay(Player(i)); });
        };
        // Running out of time is no breach by itself. It is one for each searcher who cannot press
        // Play at that point.
        if (!Game().RunUntil(ready, kStepLimit)) {
            for (std::size_t i : searchers) {
                if (!CanPlay(Player(i)))
                    Break(kPlayable, fmt::format("{} cannot press Play before the search, in {}",
                                                 Player(i).Name(), Player(i).SceneName()));
            }
            // A bot that does not search keeps the room from filling; the people would wait in vain.
            if (!report_.failed.empty()) return false;
        }
        for (std::size_t i : searchers) PressPlay(Player(i));
        if (dice_.Chance(0.35)) CancelOnce(searchers);
        // Whoever finds itself in the menu and free to play, as a party member let go does, plays again.
        const protocol::Time giveUp = Game().Now() + 60s;
        // Waits in slices of 2 s, and between them whoever is idle presses Play again. With 60 s
        // in all that makes about 30 rounds at most.
        while (!road_->AwaitFullRoom(2s) && Game().Now() < giveUp) {
            for (std::size_t i = 0; i < People(); ++i) {
                if (Idle(Player(i))) PressPlay(Player(i));
            }
        }
        // The loop ends either because the room is full or because time is up. A limit of zero
        // asks once more which of the two it was.
        if (!road_->AwaitFullRoom(0s)) {
            Break(kPlayable, fmt::format("{}'s room did not fill: {}", Player(0).Name(), Describe()));
            return false;
        }
        if (!road_->VoteAndAwaitMap(60s)) {
            Break(kPlayable, fmt::format("not every person reached the map: {}", Describe()));
            return false;
        }
        if (!road_->AwaitSpawn(40s)) {
            Break(kPlayable, fmt::format("not every client got its avatar: {}", Describe()));
            return false;
        }
        return true;
    }

    void CancelOnce(const std::vector<std::size_t>& searchers) {
        GameClient& who = Player(dice_.Pick(searchers));
        // The higher the step, the closer the cancel comes to the match: 0 is at once, 1 after a
        // short while, 2 when in a room, 3 when that room is full, and the last one some moments
        // after it was full. The number goes into the fault's name, so the report tells the cases
        // apart.
        const int step = dice_.Range(0, 5);
        const auto inRoom = [&] { return who.Do([] { return MatchMaking::instance->IsInMatchRoom(); }); };
        const auto full = [&] {
            return who.Do([] {
                RoomsClient& rooms = Rooms();
                return rooms.InRoom() && rooms.CurrentRoom().MaxPlayers() > 0 &&
                       rooms.CurrentRoom().PlayerCount() == rooms.CurrentRoom().MaxPlayers();
            });
        };
        switch (step) {
            case 0:
                break;
            case 1:
                Game().Run(std::chrono::milliseconds(dice_.Range(100, 3000)));
                break;
            // The result of the wait is ignored here and below. If it runs out, the look for the
            // leave button decides whether there is still something to cancel.
            case 2:
                (void)Game().RunUntil(inRoom, 20s);
                break;
            case 3:
                (void)Game().RunUntil(full, 20s);
                break;
            default:
                (void)Game().RunUntil(full, 20s);
                Game().Run(std::chrono::milliseconds(dice_.Range(100, 4000)));
                break;
        }
        // Without this button there is no search left to cancel, so no fault is counted.
        if (!who.Ui().IsVisible("LeaveMatchRoom")) return;
        Count(fmt::format("cancel_search_step{}", step));
        who.Ui().Press("LeaveMatchRoom");
        if (!Game().RunUntil([&] { return CanPlay(who); }, kStepLimit)) {
            Break(kPlayable, fmt::format("{} cannot press Play after cancelling its search at step {}",
                                         who.Name(), step));
            return;
        }
        Game().Run(std::chrono::milliseconds(dice_.Range(0, 2000)));
        // Play may be out of reach again after the pause. That is not reported here, since
        // `Search` goes on pressing it for whoever is idle.
        if (CanPlay(who)) PressPlay(who);
    }

    // --- The match --------------------------------------------------------------------------------------

    std::vector<Client*> Devices() {
        // The order is a rule: the people first, in the order of `Players()`, then the bots.
        // `PlayMatch` matches this list by index with the ends that the road gives.
        std::vector<Client*> devices;
        for (std::size_t i = 0; i < People(); ++i) devices.push_back(&Player(i).Device());
        for (Client* bot : Game().Bots()) devices.push_back(bot);
        return devices;
    }

    // The first running device that takes itself for the room's master, or null if none does at
    // the moment.
    Client* Master() {
        for (Client* device : Devices()) {
            if (device->IsRunning() && device->Do([] { return Rooms().IsMaster(); })) return device;
        }
        return nullptr;
    }

    // The cart may belong to another client than the master, so each one is asked whether the cart
    // is its own. Null if there is no cart or its owner is not running.
    Client* CartOwner() {
        for (Client* device : Devices()) {
            if (device->IsRunning() && device->Do([] {
                    const Ref<PayloadManager> cart = Runtime::Current().Find<PayloadManager>();
                    return cart && cart->IsMine();
                }))
                return device;
        }
        return nullptr;
    }

    // Picks among people and bots alike. If nobody is running it returns null without drawing.
    Client* Anyone() {
        std::vector<Client*> running;
        for (Client* device : Devices()) {
            if (device->IsRunning()) running.push_back(device);
        }
        return running.empty() ? nullptr : dice_.Pick(running);
    }

    // Being marked loosens the checks of `PlayMatch`: the client may have another board, no result
    // or no way back, and its match does not count as finished. A fault must mark each device it
    // touches, or its own effects would be reported as breaches.
    void MarkFaulted(Client* device) { faulted_.insert(device); }
    bool Faulted(Client* device) const { return faulted_.contains(device); }

    /// Sets off the fault that the seed chose for this match.
    void Strike(int kind) {
        // If the seed's choice finds no device, such as a cart owner when nobody owns the cart,
        // the match goes on without a fault and nothing is counted.
        const protocol::Time now = Game().Now();
        switch (kind) {
            case 0:
            case 1: {
                Client* device = Anyone();
                if (!device) return;
                const auto length = kind == 0 ? 5s : 40s;
                Count(kind == 0 ? "cut_5s" : "cut_40s");
                MarkFaulted(device);
                device->Line().cut = true;
                // Stays cut until the virtual clock has moved on by 5 or 40 s, or until the match
                // is over if that comes first.
                lifts_.push_back({now + length, [device] { device->Line().cut = false; }});
                return;
            }
            case 2:
            case 3:
            case 4: {
                Client* device = kind == 2 ? Master() : kind == 3 ? CartOwner() : Anyone();
                if (!device) return;
                Count(kind == 2 ? "kill_master" : kind == 3 ? "kill_cart_owner" : "kill_anyone");
                MarkFaulted(device);
                device->Kill();
                // A kill is not lifted during the match. `Settle` starts the client again from
                // this list.
                killed_.push_back(device);
                return;
            }
            case 5: {
                Client* device = Anyone();
                if (!device) return;
                Count("pause");
                MarkFaulted(device);
                // The runtime is told of the pause before the client is frozen, and the lift
                // undoes the two in reverse. The lift does nothing if the client is down by then.
                device->Do([] { Runtime::Current().SetPaused(true); });
                device->frozen = true;
                lifts_.push_back({now + std::chrono::seconds(dice_.Range(2, 45)), [device] {
                                      if (!device->IsRunning()) return;
                                      device->frozen = false;
                                      device->Do([] { Runtime::Current().SetPaused(false); });
                                  }});
                return;
            }
            case 6: {
                Count("host_restart_in_match");
                // Losing the host touches everyone. With all of them marked there is no reference
                // client, so results and boards are not compared, and nobody's match counts as
                // finished.
                for (Client* device : Devices()) MarkFaulted(device);
                Game().KillHost();
                lifts_.push_back(
                    {now + std::chrono::seconds(dice_.Range(1, 16)), [this] { Game().RestartHost(); }});
                return;
            }
            default:
                return;
        }
    }

    // Runs each lift that is due once and keeps the others; `all` treats all of them as due. A
    // lift must not add to `lifts_` itself, because the list is being walked and is then replaced
    // by `later`.
    void LiftDue(bool all) {
        const protocol::Time now = Game().Now();
        std::vector<Lifted> later;
        for (Lifted& lifted : lifts_) {
            if (all || now >= lifted.at) {
                lifted.lift();
            } else {
                later.push_back(std::move(lifted));
            }
        }
        lifts_ = std::move(later);
    }

    void PlayMatch() {
        // Both lists belong to one match. A mark left over from the last one would excuse a client
        // from the checks in this one.
        faulted_.clear();
        killed_.clear();
        // 0-1 cuts, 2-4 kills, 5 a pause, 6 the host's restart; beyond that a calm match.
        const int kind = dice_.Range(0, 9);
        const protocol::Time start = Game().Now();
        // Falls well within the three minutes of play, and not in the first 5 s.
        const auto strikeAt = start + std::chrono::milliseconds(dice_.Range(5'000, 160'000));
        bool struck = false;
        const auto during = [&] {
            // Set before the strike and whatever comes of it, so there is one attempt in each
            // match. A calm match comes through here too, and `Strike` then does nothing.
            if (!struck && Game().Now() >= strikeAt) {
                struck = true;
                Strike(kind);
            }
            LiftDue(false);
        };
        Trace("the match begins");
        const bool back = road_->PlayToEnd(kMatchLimit, during);
        Trace(fmt::format("the match is over: {}", back ? "everyone is back" : "not everyone is back"));
        // Nothing calls `LiftDue` after the match, so what is still pending must be lifted now. A
        // line left cut or a client left frozen could not get back to the menu in `Settle`.
        LiftDue(true);

        const std::vector<harness::ClientEnd>& ends = road_->Ends();
        // `ends[i]` and `devices[i]` must be the same client, and the first `People()` of them the
        // people. The loops below rely on the index alone.
        const std::vector<Client*> devices = Devices();
        if (std::ranges::any_of(ends, [](const harness::ClientEnd& end) { return !end.result.empty(); }))
            ++report_.matches;
        // Those who stayed without a fault of their own agree on the result and the board, and are back in
        // the menu; a client that was cut off or paused and came back agrees on the result.
        const harness::ClientEnd* reference = nullptr;
        // The first client that stayed, had no fault and saw a result becomes the measure for the
        // others. There may be none, and then nothing is compared.
        for (std::size_t i = 0; i < ends.size() && !reference; ++i) {
            if (!ends[i].gone && !Faulted(devices[i]) && !ends[i].result.empty()) reference = &ends[i];
        }
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const harness::ClientEnd& end = ends[i];
            const bool faulted = Faulted(devices[i]);
            if (end.gone) continue;
            if (end.result.empty()) {
                // Bots whose last person has left have nobody to play for, and the host sends them off.
                const bool abandoned =
                    !end.bot ? false
                             : std::ranges::all_of(std::views::iota(std::size_t{0}, People()),
                                                   [&](std::size_t person) {
                                                       return ends[person].gone || Faulted(devices[person]);
                                                   });
                if (!faulted && !abandoned)
                    Break(kAgree, fmt::format("{} saw no result, in {}", end.name, end.scene));
                continue;
            }
            // A client that had a fault but came back with a result must have the same result as
            // the others. Its board may differ, so only clients without a fault are held to that.
            if (reference && end.result != reference->result) {
                Break(kAgree, fmt::format("{} saw {} and {} saw {}", reference->name, reference->result,
                                          end.name, end.result));
            } else if (reference && !faulted && end.board != reference->board) {
                Break(kAgree, fmt::format("{}'s board differs from {}'s", end.name, reference->name));
            }
            if (!back && !end.back && !faulted) {
                Break(kPlayable, fmt::format("{} did not get back to the menu after the result, in {}",
                                             end.name, end.scene));
            }
        }
        for (std::size_t i = 0; i < People(); ++i) {
            Ledger& ledger = ledgers_[i];
            // `played` goes up for each person, fault or not, and is the most that may be booked.
            // `finished` goes up only for one who saw the result without a fault, where the
            // booking is due for certain. If the two are equal, no match of the evening went wrong
            // for this person.
            ++ledger.played;
            const harness::ClientEnd& end = ends[i];
            if (Faulted(devices[i]) || end.gone || end.result.empty()) continue;
            ++ledger.finished;
            for (const harness::Standing& standing : end.board) {
                if (standing.name == end.name) ledger.kills += standing.kills;
            }
        }
    }

    void TraceBookings() {
        for (std::size_t i = 0; i < People(); ++i) {
            // Shows the numbers that `CloseLedgers` will compare as they stand after each match,
            // so the trace tells which match they first went apart in.
            const auto now = Game().Store().Statistics(ledgers_[i].id);
            Trace(fmt::format("{} played {} finished {} booked {} kills on boards {} booked {}",
                              Player(i).Name(), ledgers_[i].played, ledgers_[i].finished,
                              Booked(now) - Booked(ledgers_[i].statisticsAtStart), ledgers_[i].kills,
                              Statistic(now, statistics::kKills) -
                                  Statistic(ledgers_[i].statisticsAtStart, statistics::kKills)));
        }
    }

    /// Killed clients start again; then every person gets to the menu and can play. False when one can't.
    bool Settle() {
        // The restarts come first, because the waits below cannot succeed for a client that is
        // down. The loop after this one also starts people who are down for another reason than a
        // kill.
        for (Client* device : killed_) device->Restart();
        killed_.clear();
        for (std::size_t i = 0; i < People(); ++i) {
            GameClient& player = Player(i);
            if (!player.Device().IsRunning()) player.Device().Restart();
        }
        const auto settled = [&](std::size_t i) {
            GameClient& player = Player(i);
            if (!player.Device().IsRunning()) return false;
            return player.Do([&] {
                const Scenes& scenes = Runtime::Current().GetScenes();
                // A menu that is still loading does not count, and neither does one whose lobby is
                // not there yet.
                if (scenes.IsLoading() || scenes.Active().Name() != scenes::kMatchMaking) return false;
                const MatchMaking* lobby = MatchMaking::instance.Get();
                if (!lobby || !lobby->playButton) return false;
                // A member waits in its party's room for its leader's Play.
                return lobby->playButton->interactable || (lobby->inParty && lobby->IsInPartyRoom());
            });
        };
        bool all = true;
        // This takes two passes: first each person is brought to the menu, by hand if the client
        // stopped at the login or the language screen, and only then is each one awaited until it
        // can play. One person may depend on another here, as a party member does on its leader.
        for (std::size_t i = 0; i < People(); ++i) {
            GameClient& player = Player(i);
            // A restarted client logs in again by itself, or waits at the login for its person.
            (void)Game().RunUntil(
                [&] {
                    const std::string scene = player.SceneName();
                    return scene == scenes::kMatchMaking || scene == scenes::kLogin ||
                           scene == scenes::kLanguage;
                },
                kSettleLimit);
            if (player.SceneName() != scenes::kMatchMaking) player.GoToMenu();
        }
        for (std::size_t i = 0; i < People(); ++i) {
            if (!Game().RunUntil([&] { return settled(i); }, kSettleLimit)) {
                Break(kPlayable,
                      fmt::format("{} cannot play again after the match; its toast says \"{}\": {}",
                                  Player(i).Name(), Player(i).Toast(), Describe()));
                all = false;
            }
        }
        // A person in a party that lost its leader to a fault plays alone from now on.
        for (std::size_t i = 0; i < People(); ++i) {
            // Asked of the clients anew, because a fault may have broken up the party without any
            // step here that would have changed `party_`.
            party_[i] = Player(i).Do([] { return MatchMaking::instance->inParty; });
        }
        // `Searchers` leaves out marked people other than index 0. Without a leader there the
        // marks must go, so that each of the rest counts as somebody who presses Play alone.
        if (!party_.empty() && !party_[0]) party_.assign(party_.size(), false);
        return all;
    }

    // --- At the end ----------------------------------------------------------------------------------------

    void CloseLedgers() {
        // Gives writes that are still under way the time to reach the store before it is read.
        Game().Run(5s);
        services::AccountStore& store = Game().Store();
        const services::HostSettings host = harness::TestHostSettings();
        const auto& catalog = host.accounts.content.catalog;
        const int achievementCoins = AchievementCoins(host.accounts.content.titleData);
        for (std::size_t i = 0; i < People(); ++i) {
            GameClient& player = Player(i);
            const Ledger& ledger = ledgers_[i];
            const std::map<std::string, std::int32_t> now = store.Statistics(ledger.id);
            const int booked = Booked(now) - Booked(ledger.statisticsAtStart);
            // This limit holds whatever faults there were: with 2 matches played, 3 booked is a
            // breach, while 0, 1 and 2 all pass if one of the matches was hit.
            if (booked > ledger.played) {
                Break(kBookedOnce, fmt::format("{} played {} matches and {} are booked", player.Name(),
                                               ledger.played, booked));
            }
            // Without a fault in any match the number must be exact: 2 finished and only 1 booked
            // is a breach.
            if (ledger.finished == ledger.played && booked != ledger.finished) {
                Break(kBookedOnce, fmt::format("{} finished {} matches and {} are booked", player.Name(),
                                               ledger.finished, booked));
            }
            const int kills =
                Statistic(now, statistics::kKills) - Statistic(ledger.statisticsAtStart, statistics::kKills);
            // Kills are compared only if each match was both finished and booked. Otherwise the
            // ledger's boards and the store's statistics do not cover the same matches.
            if (ledger.finished == ledger.played && booked == ledger.finished && kills != ledger.kills) {
                Break(kBookedOnce, fmt::format("{}'s boards show {} kills and {} are booked", player.Name(),
                                               ledger.kills, kills));
            }

            const auto account = store.FindAccount(services::AccountKey::Id, ledger.id);
            if (!account) {
                Break(kWritesKept, fmt::format("{}'s account is gone", player.Name()));
                continue;
            }
            const std::vector<std::string> items = store.Items(ledger.id);
            int spent = 0;
            std::set<std::string> seen;
            for (const std::string& item : items) {
                // A second copy of an item is a breach, yet the loop goes on with it, so a copy
                // bought this evening adds its price to `spent` like the first.
                if (!seen.insert(item).second)
                    Break(kCoinsAddUp, fmt::format("{} owns {} twice", player.Name(), item));
                if (std::ranges::count(ledger.itemsAtStart, item) > 0) continue;
                if (!ledger.asked.contains(item))
                    Break(kCoinsAddUp, fmt::format("{} owns {} without asking for it", player.Name(), item));
                const auto price = catalog.find(item);
                // An item that the catalog does not list counts as free.
                spent += price == catalog.end() ? 0 : price->second;
            }
            const int rank = Statistic(now, statistics::kRank, 1);
            int rewards = 0;
            // Starts above the old rank: from 20 to 22 the rewards for 21 and 22 are added, and an
            // unchanged rank adds nothing. The amounts are asked of the client's own
            // `LevelManager`, so they count only while the client runs.
            for (int level = ledger.rankAtStart + 1; level <= rank; ++level) {
                rewards += player.Device().IsRunning() ? player.Do([&] {
                    return LevelManager::instance
                               ? LevelManager::instance->GetRewardCoinsAmountForLevel(level)
                               : 0;
                })
                                                       : 0;
            }
            // What is left beyond the purchases and the levels came from achievements, each paid once at
            // most.
            const int unexplained = account->coins - ledger.coinsAtStart + spent - rewards;
            // For example, with 1000 coins at the start, 200 spent, 50 earned by levels and 900
            // left, 900 - 1000 + 200 - 50 leaves 50 that achievements must have paid. Below zero,
            // coins were lost; above the bound, more came in than all achievements together can
            // pay.
            if (unexplained < 0 || unexplained > achievementCoins) {
                Break(kCoinsAddUp,
                      fmt::format("{} began with {} coins, spent {} on {} items, earned {} by levels, "
                                  "and holds {}",
                                  player.Name(), ledger.coinsAtStart, spent, items.size(), rewards,
                                  account->coins));
            }
            // The shown balance is compared only in the menu, and a client that is elsewhere or
            // down is passed over.
            if (player.Device().IsRunning() && player.SceneName() == scenes::kMatchMaking) {
                const int shown = player.Do([] { return PlayFabManager::instance->PlayerCoins(); });
                if (shown != account->coins)
                    Break(kCoinsAddUp, fmt::format("{} shows {} coins and the store holds {}", player.Name(),
                                                   shown, account->coins));
            }
        }
        // Also covers a host restart during a match, after which the store is not checked until
        // now.
        CheckWrites("at the end of the evening");
    }

    std::uint64_t seed_;
    Random dice_;
    std::unique_ptr<harness::RoadToMatch> road_;
    // One entry for each person, at the index of `Players()`.
    std::vector<Ledger> ledgers_;
    std::vector<bool> party_;
    // Like `killed_`, this only points to clients that the road holds and owns none of them.
    std::set<Client*> faulted_;
    std::vector<Client*> killed_;
    std::vector<Lifted> lifts_;
    EveningReport report_;
    // Held whenever `exceptionCount_` or `exceptions_` is touched, in `Note` and in `Run`. The
    // other members are not covered by it.
    std::mutex logMutex_;
    int exceptionCount_ = 0;
    std::vector<std::string> exceptions_;
};

}  // namespace

// Returns when the whole evening has been played. Each call builds its own road with its own
// clients and host, so one evening leaves no ledger or fault behind for the next.
EveningReport PlayEvening(std::uint64_t seed) {
    return Evening(seed).Run();
}

}  // namespace railhead::sim
