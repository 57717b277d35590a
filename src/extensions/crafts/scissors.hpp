// Garden scissors. Held over a fully grown bush that has not been cut, they settle on it, wait a moment, snip three
// times and cut it into shape. Moved off the bush they stop; let go while snipping, they finish the cut. Times are
// seconds of game time, angles degrees.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESprout;

class MWEScissors : public Core::MWInteractive {
public:
    static constexpr float WaitBeforeSnipping = 1.2f, SnipPhase = 0.2f, SnipAngle = 15;

    Ref<Engine::AudioClip> scissorSound;
    Ref<Engine::SpriteRenderer> scissorSprite; // the blades
    Core::MWSocketTag socket;                  // its offset places the scissors on the bush
    bool isOver = false;                       // over a bush that can be cut
    bool alreadyCalled = false;                // snipping

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEScissors);
    Engine::Routine Snipping(Ref<MWESprout> bush);
    Engine::Routine Phase(float byZ, bool sound);
    void SetBladeAngle(float z);

    Ref<Core::MWAudioController> scissorSoundAc;
};

} // namespace Mirrowen::Extensions
