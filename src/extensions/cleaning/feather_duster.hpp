// A feather duster: picked up it shows its held look; over a dust patch it rocks between -16 and +16 degrees, 4.4
// times a second, with its looping swish and the patch's dust flying from its tip, and after 1.5 s over the patch
// it wipes it away. Let go, it lies down in its resting look.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEInstantiateParticleSystem;
class MWEDust;

class MWEDuster : public Core::MWInteractive {
public:
    Ref<Engine::SpriteRenderer> holdSprite, restSprite;
    Ref<Engine::AudioClip> dustSound;
    Engine::Vec2 offset; // of the support collider

    bool IsDusting() const { return canDust; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering>) override;
    void OnOverHoverDrag(Ref<MWBehaviour>, Ref<Core::MWHovering>) override;
    void OnOverHoverHold(Ref<MWBehaviour>, Ref<Core::MWHovering>) override;
    void OnOverHoverExit(Ref<MWBehaviour>, Ref<Core::MWHovering>) override;
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<Core::MWSocket>) override;

private:
    MW_REFLECTED(MWEDuster);
    void HandleRotate(Ref<MWBehaviour> sender);
    void SetSupportOffset();
    void Leave(Ref<MWEDust> dust, bool onlyOwnParticle);
    void Silence();
    Engine::Routine YDust();

    Ref<Core::MWDraggableObject> draggable;
    Ref<MWEInstantiateParticleSystem> ipart;
    Ref<Engine::ParticleSystem> part;
    Ref<Core::MWAudioController> aud;
    bool canDust = false;
};

} // namespace Mirrowen::Extensions
