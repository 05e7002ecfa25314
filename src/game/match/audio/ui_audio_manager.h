/*
 * Groups the interface's clips by the source that plays them, so that callers name an event and
 * need not know its clip or source. The screen sounds go through PlayClip, the HUD's through
 * PlayOnHud, and the music has a source of its own that can be faded and stopped without touching
 * the other two. The clips and sources are public fields that this class does not fill in itself.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/common/sound.h"

namespace railhead {

/// Plays the one-shots of the screens and the HUD, which overlap rather than cut each other off.
class UIAudioManager : public Behaviour {
public:
    static constexpr Instance<UIAudioManager> instance{};

    struct Clips {
        const AudioClip* click1 = nullptr;
        const AudioClip* click2 = nullptr;
        const AudioClip* click3 = nullptr;
        const AudioClip* click4 = nullptr;
        const AudioClip* GlitchClick = nullptr;
        const AudioClip* DigitalClick = nullptr;
        const AudioClip* DigitalClick2 = nullptr;
        const AudioClip* DigitalClick3 = nullptr;
        const AudioClip* LevelUp = nullptr;
        const AudioClip* Error = nullptr;
        const AudioClip* data = nullptr;
        const AudioClip* damage = nullptr;
        const AudioClip* shieldDamage = nullptr;
        const AudioClip* damageReceived = nullptr;
        const AudioClip* shieldDamageReceived = nullptr;
        const AudioClip* kill = nullptr;
        // A list, unlike its neighbours, because PlayDeath picks one of its clips at random each
        // time.
        ClipList death;
        const AudioClip* ultimateStop = nullptr;
        const AudioClip* ultimateReady = nullptr;
        const AudioClip* purchasedItem = nullptr;
        ClipList GameOverMusic;
        ClipList GameIntroMusic;
        const AudioClip* itemFoley = nullptr;
    };

    // Follows the menu volume, and also carries the kill and death sounds, which therefore get
    // quieter with it.
    Ref<AudioSource> audioSource;
    // Left out of SetVolume, so its level is whatever the source was given elsewhere.
    Ref<AudioSource> audioSourceHud;
    // The game-over fade lowers this source's volume and then stops it, which is why clicks and
    // hits must not share it.
    Ref<AudioSource> audioSourceMusic;
    Clips clips;

    void PlayClip(const AudioClip* clip);
    void PlayClick1() { PlayClip(clips.click1); }
    void PlayClick2() { PlayClip(clips.click2); }
    void PlayClick3() { PlayClip(clips.click3); }
    void PlayClick4() { PlayClip(clips.click4); }
    void PlayGlitchClick() { PlayClip(clips.GlitchClick); }
    void PlayDigitalClick() { PlayClip(clips.DigitalClick); }
    void PlayDigitalClick2() { PlayClip(clips.DigitalClick2); }
    void PlayDigitalClick3() { PlayClip(clips.DigitalClick3); }
    void PlayLevelUp() { PlayClip(clips.LevelUp); }
    void PlayError() { PlayClip(clips.Error); }
    void PlayData() { PlayClip(clips.data); }
    void PlayKill() { PlayClip(clips.kill); }
    void PlayDeath() { PlayClip(RandomClip(clips.death)); }
    void PlayPurchasedItem() { PlayClip(clips.purchasedItem); }

    void PlayDamage() { PlayOnHud(clips.damage); }
    void PlayShieldDamage() { PlayOnHud(clips.shieldDamage); }
    void PlayDamageReceived() { PlayOnHud(clips.damageReceived); }
    void PlayShieldDamageReceived() { PlayOnHud(clips.shieldDamageReceived); }
    void PlayUltimateStop() { PlayOnHud(clips.ultimateStop); }
    void PlayUltimateReady() { PlayOnHud(clips.ultimateReady); }
    void PlayItemFoley() { PlayOnHud(clips.itemFoley); }

    void PlayGameOverMusic();
    void PlayGameIntroMusic();
    // The map has no list of its own and draws from the intro music.
    void PlayMapMusic() { PlayGameIntroMusic(); }

    /// The menu volume. Hits and damage stay at their own level.
    void SetVolume(float value);

private:
    void OnCreate() override;
    // Private, so other classes reach the HUD's source through the named methods above, whereas
    // PlayClip takes a clip from anyone.
    void PlayOnHud(const AudioClip* clip);
};

/// The click and the tap that answer a press of a menu's button.
void ClickFeedback();

}  // namespace railhead
