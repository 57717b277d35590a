// A feather duster: picked up it shows its held look; over a dust patch it rocks between -16 and +16 degrees, 4.4
// times a second, with its looping swish and the patch's dust flying from its tip, and after 1.5 s over the patch
// it wipes it away. Let go, it lies down in its resting look.
#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDust;

class MWEDuster : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> holdSprite, restSprite;
    Ref<Engine::AudioClip> dustSound;
    Vec2 offset; // of the support collider

    bool IsDusting() const { return canDust; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWEDuster);
    void HandleRotate();
    void SetSupportOffset();
    void Leave(Ref<MWEDust> dust, bool onlyOwnParticle);
    void Silence();
    Routine YDust();

    Ref<MWDraggableObject> draggable;
    Ref<MWEInstantiateParticleSystem> ipart;
    Ref<Engine::ParticleSystem> part;
    Ref<MWAudioController> aud;
    bool canDust = false;
};

} // namespace Mirrowen::Extensions
