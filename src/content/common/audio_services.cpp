/*
 * Builds the "Audio" object with the match sounds and the vibrations, and below it one child for
 * interface sounds and one for music. Clips are loaded by name and assigned to the managers'
 * fields while the objects are built. `BuildAudioServices` does nothing if an `AudioManager` is
 * already there, so it can be called again without doubling the sounds.
 */
#include "content/common/audio_services.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/music_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"

namespace railhead {
namespace {

// Applies to the source in `BuildMusic` alone; the interface sources keep their default volume.
constexpr float kMusicVolume = 0.5f;

/// The clips NAME1 to NAME`count`.
ClipList LoadVariants(std::string_view name, int count) {
    ClipList clips;
    // Numbers start at 1 and include `count`: "match/explosion" with 3 loads explosion1,
    // explosion2 and explosion3. A count of 0 gives an empty list.
    for (int number = 1; number <= count; ++number)
        clips.push_back(LoadSound(fmt::format("{}{}", name, number)));
    return clips;
}

void FillLibrary(AudioManager& audio) {
    audio.weaponFoley1 = LoadSound("match/weapon_foley1");
    audio.weaponFoley2 = LoadSound("match/weapon_foley2");
    audio.weaponFoley3 = LoadSound("match/weapon_foley3");
    audio.weaponFoley4 = LoadSound("match/weapon_foley4");
    audio.NoAmmo = LoadSound("match/no_ammo");
    audio.replenisherActivated = LoadSound("match/replenisher_activated");
    audio.replenisherDeActivated = LoadSound("match/replenisher_deactivated");
    audio.runningSound = LoadSound("match/running");
    audio.walkingSound = LoadSound("match/walking");
    audio.engineSound = LoadSound("match/engine");
    audio.shieldActivating = LoadSound("match/shield_activating");
    audio.shieldActivated = LoadSound("match/shield_activated");
    audio.shieldDeactivated = LoadSound("match/shield_deactivated");
    audio.shieldDamageReceived = LoadSound("match/shield_hit");
    audio.shieldBroken = LoadSound("match/shield_broken");
    audio.meleeHit = LoadSound("match/melee_hit");
    audio.sentrySpawned = LoadSound("match/sentry_spawned");
    audio.sentryActivated = LoadSound("match/sentry_activated");
    // The counts must match the numbered sounds that exist. One more explosion is not picked up
    // until its count here is raised.
    audio.explosion = LoadVariants("match/explosion", 3);
    audio.whoosh = LoadVariants("match/whoosh", 2);
    audio.rocket = LoadSound("weapons/rocket");
    audio.miniSentryShoot = LoadSound("weapons/mini_sentry");
    audio.shotgun = LoadVariants("weapons/shotgun", 2);
    // The field and the sound have different names here, so look for the clips under "bulldog".
    audio.shotgun2 = LoadVariants("weapons/bulldog", 2);
    audio.sentryShoot = LoadVariants("weapons/sentry", 2);
}

void BuildInterfaceSounds(Object& object) {
    auto& audio = object.Add<UIAudioManager>();
    // Three sources on one object, because each has its own clip, loop and volume; the manager
    // tells them apart only by these references.
    audio.audioSource = object.Add<AudioSource>();
    audio.audioSourceHud = object.Add<AudioSource>();
    audio.audioSourceMusic = object.Add<AudioSource>();
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new clip goes at the same place here as there. The music entries are in braces because they
    // are lists, with one track each for now.
    audio.clips = {
        .click1 = LoadSound("interface/click1"),
        .click2 = LoadSound("interface/click2"),
        .click3 = LoadSound("interface/click3"),
        .click4 = LoadSound("interface/click4"),
        .GlitchClick = LoadSound("interface/glitch_click"),
        .DigitalClick = LoadSound("interface/digital_click"),
        .DigitalClick2 = LoadSound("interface/digital_click2"),
        .DigitalClick3 = LoadSound("interface/digital_click3"),
        .LevelUp = LoadSound("interface/level_up"),
        .Error = LoadSound("interface/error"),
        .data = LoadSound("interface/data"),
        .damage = LoadSound("interface/damage"),
        .shieldDamage = LoadSound("interface/shield_damage"),
        .damageReceived = LoadSound("interface/damage_received"),
        .shieldDamageReceived = LoadSound("interface/shield_damage_received"),
        .kill = LoadSound("interface/kill"),
        .death = LoadVariants("interface/death", 2),
        .ultimateStop = LoadSound("interface/ultimate_stop"),
        .ultimateReady = LoadSound("interface/ultimate_ready"),
        .purchasedItem = LoadSound("interface/purchased_item"),
        .GameOverMusic = {LoadSound("music/game_over")},
        .GameIntroMusic = {LoadSound("music/intro")},
        .itemFoley = LoadSound("interface/item_foley"),
    };
}

void BuildMusic(Object& object) {
    auto& manager = object.Add<MusicManager>();
    manager.music = {LoadSound("music/menu")};
    // The match track is only handed to the manager; nothing here starts it.
    manager.Strings = {LoadSound("music/match")};

    auto& source = object.Add<AudioSource>();
    // The list must be filled before this, as `front` of an empty list is undefined. The menu
    // track is therefore the one that the source begins with, and it loops.
    source.clip = manager.music.front();
    source.loop = true;
    source.playOnEnable = true;
    source.SetVolume(kMusicVolume);
    manager.audioSource = source;
}

}  // namespace

void BuildAudioServices(Scene& scene) {
    // Checked before anything is created, so a repeated call leaves no empty "Audio" object in the
    // scene.
    if (AudioManager::instance) return;
    Object& root = scene.Create("Audio");
    FillLibrary(root.Add<AudioManager>());
    root.Add<VibrationsManager>();
    // The interface and the music each get their own child, which keeps their sources apart from
    // each other and from the managers on the root.
    BuildInterfaceSounds(root.CreateChild("Interface"));
    BuildMusic(root.CreateChild("Music"));
}

}  // namespace railhead
