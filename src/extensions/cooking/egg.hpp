// An egg: carried to a pan it is cracked into it and fries while the hob below burns, turning opaque over 3 s; left
// on the flame it burns 4 s later and is gone 3 s after that, back in its pool, whole again. Dropped from high it
// breaks and fades away. On a plate a fork eats it one picture at a time. Times are seconds of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEEgg : public Core::MWInteractive {
public:
    static constexpr float BreakHeight = 3;  // a fall longer than this breaks it
    static constexpr float FryTime = 3;      // from cracked to cooked
    static constexpr float BurnDelay = 4;    // from cooked to burnt
    static constexpr float BurnAwayTime = 3; // from burnt to back in the pool

    Ref<Engine::AudioClip> burningEggSound;
    Ref<Engine::Sprite> broken, done;
    Ref<Engine::ParticleSystem> fire;             // the flame that rises as it burns; none for no flame
    std::vector<Ref<Engine::Sprite>> eatingState; // the pictures of its eating, used from the last
    int currState = 0;                            // the next entry of eatingState
    bool isCooked = false;
    Core::MWSocketTag sock; // its tag is the pan's socket
    float onUpY = 0;        // world y at the last release

    // The fry on a lit hob; the argument is kept for the animation events that call it.
    void StartCooking(bool isFadingIn);
    // Frying and burning stop, with the sizzle. A burnt egg still goes back to its pool on time.
    void StopAllCooking();
    // A fork took one bite: the next eating picture, or gone after the last.
    void ChangeState();
    bool IsFrying() const { return frying.IsRunning(); }
    bool IsBurning() const { return burning.IsRunning(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWEEgg);
    Ref<Engine::SpriteRenderer> Picture() const;
    void SetAlpha(float alpha);
    void SetPanCollider(bool on);
    void HandleDestroy();
    Engine::Routine YFry();
    Engine::Routine YBurn();
    Engine::Routine YBurnAway();
    Engine::Routine YFadeOut();

    Ref<Core::MWAudioController> burningEggSoundAc;
    Ref<Engine::Sprite> whole; // the picture it came with, shown again when it returns to its pool
    Engine::RoutineSlot frying, burning, burningAway, fading;
};

} // namespace Mirrowen::Extensions
