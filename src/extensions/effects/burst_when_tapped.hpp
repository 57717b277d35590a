// A short burst, with a sound, where the thing is tapped (a carried thing) or pressed (a button).
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class AudioClip;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEOnClickParticleSystem : public Core::MWInteractive {
public:
    Engine::Event<Ref<Engine::SceneObject>, Vec2> OnCreateParticleSystem; // the effect object, and where
    Delegate OnPlayParticleSystem;                                        // before an effect is made
    Engine::Ref<Engine::AudioClip> sound;
    Engine::Ref<Engine::SceneObject> ps; // the effect's template
    bool setRotationZero = true;

    // An effect at that world point; the event only when callEvent.
    void PlayParticleSystem(bool callEvent, float posX, float posY);

protected:
    void WhenStarted() override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnTapped(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    // Removes an effect once it has played; kinds of tap effect that keep theirs override it.
    virtual void DestroyCreatedPs(Engine::Ref<Engine::SceneObject> effect, float delay);

private:
    MW_REFLECTED(MWEOnClickParticleSystem);
    Engine::Ref<Core::MWDraggableObject> draggable;
    Engine::Ref<Core::MWClickableObject> clickable;
};

} // namespace Mirrowen::Extensions
