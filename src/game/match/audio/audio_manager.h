#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/common/sound.h"

namespace railhead {

/// Plays sound records, and holds the clips that many objects share.
class AudioManager : public Behaviour {
public:
    static constexpr Instance<AudioManager> instance{};

    std::vector<Sound2D> sounds;

    const AudioClip* weaponFoley1 = nullptr;
    const AudioClip* weaponFoley2 = nullptr;
    const AudioClip* weaponFoley3 = nullptr;
    const AudioClip* weaponFoley4 = nullptr;
    const AudioClip* NoAmmo = nullptr;
    const AudioClip* rocket = nullptr;
    const AudioClip* replenisherActivated = nullptr;
    const AudioClip* replenisherDeActivated = nullptr;
    const AudioClip* runningSound = nullptr;
    const AudioClip* walkingSound = nullptr;
    const AudioClip* engineSound = nullptr;
    const AudioClip* shieldActivating = nullptr;
    const AudioClip* shieldActivated = nullptr;
    const AudioClip* shieldDeactivated = nullptr;
    const AudioClip* shieldDamageReceived = nullptr;
    const AudioClip* shieldBroken = nullptr;
    /// A swing that lands.
    const AudioClip* meleeHit = nullptr;
    const AudioClip* miniSentryShoot = nullptr;
    const AudioClip* sentrySpawned = nullptr;
    const AudioClip* sentryActivated = nullptr;
    ClipList shotgun;
    /// The Bulldog's blasts.
    ClipList shotgun2;
    ClipList explosion;
    ClipList whoosh;
    ClipList sentryShoot;

    // A record's first play gives it a source on `object`; later plays sound there, whichever object they
    // name. The source keeps the clip and the loop setting that a play gives it.
    void Play3DSound(Sound3D& sound, Object& object);
    void Play3DSound(Sound3D& sound, Object& object, const AudioClip* clip);
    void Play3DSound(Sound3D& sound, Object& object, const AudioClip* clip, bool loop);
    void Play3DSoundRandom(Sound3D& sound, Object& object, const ClipList& clips);
    void Stop3DSound(Sound3D& sound);

    void Play2DSound(std::string_view name);
    /// Plays the named sound that has this clip.
    void Play2DSound(const AudioClip& clip);
    void Stop2DSound(std::string_view name);

private:
    void OnCreate() override;
    Sound2D* FindSound(std::string_view name);
};

}  // namespace railhead
