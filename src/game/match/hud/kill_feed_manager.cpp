/*
 * Puts a line on screen for a kill and takes it away after 2.5 seconds. The UpdateKillFeed
 * overloads get a line from ShowLine, which fills in names and icons, then have its colours set
 * and hand it to Place, which moves it to the end of the panel and switches it on. Switching on
 * starts the countdown that returns the line to the pool. A line taken from the pool comes back
 * through ReturnNow, so each one taken has to reach Place.
 */
#include "game/match/hud/kill_feed_manager.h"

#include <limits>
#include <stdexcept>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/index_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/colour_reference.h"
#include "game/match/damage/weapon_bytes.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kLineTime = 2.5f;
constexpr char kLineRoutine[] = "ReturnToPool";
/// Sets the helper's name off from the killer's.
constexpr char kAccompliceIndent[] = "      ";

// Outside a room only the local player can be found; another actor number gives an empty
// reference.
Ref<RoomPlayer> FindPlayer(int actor) {
    if (!Rooms().InRoom())
        return Rooms().LocalPlayer().Actor() == actor ? Ref<RoomPlayer>(Rooms().LocalPlayer())
                                                      : Ref<RoomPlayer>();
    return Rooms().CurrentRoom().FindPlayer(actor);
}

/// Empty for a player who has left.
std::string NameOf(int actor) {
    const Ref<RoomPlayer> player = FindPlayer(actor);
    return player ? player->Nickname() : std::string();
}

/// A killer without a team counts as an opponent.
bool IsMate(int actor) {
    const Ref<RoomPlayer> player = FindPlayer(actor);
    const Team own = Rooms().LocalPlayer().GetTeam();
    // An own team of None makes nobody a mate, not even the local player.
    return player && own != Team::None && player->GetTeam() == own;
}

void SetName(const Ref<ui::Text>& text, const std::string& name) {
    if (text) text->SetLiteral(name);
}

void ShowImage(const Ref<ui::Image>& image, bool shown) {
    if (image) image->SetVisible(shown);
}

// Takes a pointer to a member, so that callers just name the colour and the test for a missing
// ColourReference stands here once.
Colour Pick(Colour ColourReference::*colour, Colour fallback) {
    return ColourReference::instance ? (*ColourReference::instance).*colour : fallback;
}

}  // namespace

void KillFeedUI::SetColours(Colour background, Colour content) {
    if (bg) bg->tint = background;
    for (const Ref<ui::Text>& text : {killer, victim, accomplice}) {
        if (text) text->style.colour = content;
    }
    // The icons go with the names, so that they show on a highlighted line too.
    for (const Ref<ui::Image>& icon : {accompliceIcon, weapon, suicideIcon}) {
        if (icon) icon->tint = content;
    }
}

void KillFeedUI::OnEnable() {
    // A countdown left from an earlier showing would return the line too early.
    StopRoutine(kLineRoutine);
    StartRoutine(kLineRoutine, ReturnToPool());
}

Routine KillFeedUI::ReturnToPool() {
    co_await Seconds(kLineTime);
    ReturnNow();
}

void KillFeedUI::ReturnNow() {
    if (KillFeedManager::instance) KillFeedManager::instance->KillFeedTemplates.emplace_back(*this);
    GetObject().SetActive(false);
}

void KillFeedManager::OnCreate() {
    if (!instance) instance = this;
}

KillFeedUI& KillFeedManager::GetAvailableTemplate() {
    // Lines are taken from the front and returned to the back, so the one idle longest is used
    // first; null references are dropped.
    while (!KillFeedTemplates.empty()) {
        const Ref<KillFeedUI> line = KillFeedTemplates.front();
        KillFeedTemplates.pop_front();
        if (line) return *line;
    }
    Object& line = GetRuntime().Instantiate("KillFeedLine", lineTemplate, {.parent = &GetObject()});
    const Ref<KillFeedUI> ui = line.GetInChildren<KillFeedUI>();
    // Callers get a reference and do not test it, so a template without the component has to stop
    // here.
    if (!ui) throw std::logic_error("the kill feed's line template has no KillFeedUI");
    return *ui;
}

KillFeedUI& KillFeedManager::ShowLine(const std::string& victim, int killer, int accomplice,
                                      std::uint8_t weapon) {
    KillFeedUI& line = GetAvailableTemplate();
    SetName(line.killer, NameOf(killer));
    SetName(line.victim, victim);

    const std::string icon = IndexManager::GetWeaponIcon(weapon);
    // An unknown weapon is only logged; the line still appears with its names.
    if (IndexManager::GetWeaponName(weapon).empty()) log::Warning("The kill feed knows no weapon {}", weapon);
    const bool suicide = weapon == weapon_bytes::kOutOfBounds;
    ShowImage(line.suicideIcon, suicide);
    ShowImage(line.weapon, !suicide && !icon.empty());
    if (line.weapon) line.weapon->picture = icon;

    if (line.accomplice) {
        // Set either way, because a reused line may still show the helper of its last kill.
        line.accomplice->SetVisible(accomplice != 0);
        if (accomplice != 0) line.accomplice->SetLiteral(kAccompliceIndent + NameOf(accomplice));
    }
    return line;
}

void KillFeedManager::Place(KillFeedUI& line) {
    Object& object = line.GetObject();
    if (killfeedPanel) object.SetParent(killfeedPanel.Get(), Keep::LocalPose);
    // Comes after SetParent, since the index counts among the children of the new parent; the
    // highest value asks for the last place.
    object.SetSiblingIndex(std::numeric_limits<int>::max());
    // A line that is already shown starts its time again.
    if (object.IsActiveSelf()) object.SetActive(false);
    object.SetActive(true);
    // While the feed is hidden, as a bot's is, nothing would ever run the line's time out: it would stay
    // taken and every later kill would make another.
    if (!object.IsActive()) line.ReturnNow();
}

void KillFeedManager::Highlight(KillFeedUI& line, int killer, int accomplice, Colour background) {
    const int local = Rooms().LocalPlayer().Actor();
    // An assist counts only when the killer is a mate. Such lines get a white background, black
    // text and the kill sound.
    if (IsMate(killer) && (killer == local || accomplice == local)) {
        line.SetColours(kWhite, kBlack);
        if (UIAudioManager::instance) UIAudioManager::instance->PlayKill();
    } else {
        // Both branches set the colours, since a reused line keeps those of its last kill.
        line.SetColours(background, kWhite);
    }
}

void KillFeedManager::UpdateKillFeed(int victim, int killer, int accomplice, std::uint8_t weapon) {
    KillFeedUI& line = ShowLine(NameOf(victim), killer, accomplice, weapon);
    // A player who destroyed himself is named once, as the victim.
    if (victim == killer && line.killer) line.killer->SetLiteral("");
    const Colour background = IsMate(killer) ? Pick(&ColourReference::TeamKillfeed, kWhite)
                                             : Pick(&ColourReference::EnemyKillfeed, kWhite);
    Highlight(line, killer, accomplice, background);
    Place(line);
}

void KillFeedManager::UpdateKillFeed(const std::string& victim, int killer, int accomplice,
                                     std::uint8_t weapon) {
    KillFeedUI& line = ShowLine(victim, killer, accomplice, weapon);
    const Colour background = IsMate(killer) ? Pick(&ColourReference::TeamColour, kWhite)
                                             : Pick(&ColourReference::EnemyColour, kWhite);
    Highlight(line, killer, accomplice, background);
    Place(line);
}

void KillFeedManager::UpdateKillFeed(const std::string& victim, int owner, int killer, int accomplice,
                                     std::uint8_t weapon) {
    // An object "Sentry" with the owner "Ann" is shown as "Sentry (Ann)"; the overload for named
    // objects does the rest.
    UpdateKillFeed(victim + " (" + NameOf(owner) + ")", killer, accomplice, weapon);
}

// Makes no choice by team: the line is always highlighted, plays the kill sound if it can, and
// names no helper.
void KillFeedManager::UpdateKillFeed(const std::string& victim, int killer, std::uint8_t weapon) {
    KillFeedUI& line = ShowLine(victim, killer, 0, weapon);
    line.SetColours(kWhite, kBlack);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayKill();
    Place(line);
}

}  // namespace railhead
