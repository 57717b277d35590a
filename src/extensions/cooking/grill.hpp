// A grill whose coals glow one after another, with heat rising and a sizzle, while anything lies on it; the coals
// fade and the sizzle falls silent when the last thing is taken off. The sizzle runs silently from the start, so it
// only has to be turned up.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_component.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Custom {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Engine::Ref;

class MWCGrill : public MWBehaviour {
public:
    static constexpr float GlowSpeed = 4; // seconds a coal glows before the next
    static constexpr float CoolSpeed = 2; // seconds the coals take to fade

    Core::RComponent rPsInst;            // the heat's particles, found again after a load
    std::vector<Core::RComponent> coals; // the coals' pictures, in glow order
    Ref<Core::MWSocket> socket;          // the grill's surface
    Ref<Engine::AudioClip> loopSound;

    bool Hot() const { return hot; }
    Ref<Core::MWAudioController> Sizzle() const { return audioController; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrill);
    void HeatOn(Ref<MWDraggableObject> draggable);
    void HeatOff(Ref<MWDraggableObject> draggable);
    Ref<Engine::SpriteRenderer> Coal(std::size_t i) const;
    Engine::Routine YStart();
    Engine::Routine YGlow(float speed);
    Engine::Routine YFade(Ref<Engine::SpriteRenderer> coal, bool in, float speed);

    Ref<Engine::ParticleSystem> psInst;
    Ref<Core::MWAudioController> audioController;
    bool hot = false;
};

} // namespace Mirrowen::Custom
