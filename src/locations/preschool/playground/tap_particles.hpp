// A particle effect put at a fixed place by a tap: once, removed when it has played, or, when it loops on the first
// tap and stops on the second, running until the next tap lets it play out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCPreschoolOnClickParticleSystem : public MWInteractive {
public:
    Ref<Engine::SceneObject> ps;               // the effect's template
    Ref<Engine::SceneObject> spawnCoordinates; // where the effect is put; it becomes the effect's parent
    float duration = -1;                       // seconds before a finished effect goes; -1: its own cycle
    bool loopOnFirstClickTurnOffOnSecond = false;
    bool setSpawnCoordinateRotation = false, setSpawnCoordinateScale = false;
    bool setRotationZero = true;

    bool Looping() const { return secondClick; }
    const Ref<Engine::SceneObject>& LoopingEffect() const { return createdPs; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void Tapped();
    Ref<Engine::SceneObject> CreateEffect();
    void CreateParticleSystem();
    void CreateLoopingParticle();
    void DestroyCreatedPs(const Ref<Engine::SceneObject>& effect);
    static void SetLooping(Engine::SceneObject& effect, bool loop);

    bool secondClick = false;
    Ref<Engine::SceneObject> createdPs;
    Ref<MWDraggableObject> draggable;
    Ref<Core::MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
