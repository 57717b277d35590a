// The washable surface of a doll: one outline for standing and one for sitting; a sleeping doll cannot be scrubbed.
// A finished wash plays the clean effect of the pose and takes off the doll's mud, when it has some.
#pragma once

#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/cleaning/washable_surface.hpp"

namespace Mirrowen::Extensions {

class MWEPolygonCharacter : public MWEPolygon {
public:
    std::vector<Vec2> polySitting;
    Ref<MWEInstantiateParticleSystem> cleanSitParticle; // played instead of cleanParticle while the doll sits
    Ref<Engine::SceneObject> mud;                       // the muddy look, switched off by a finished wash

    // Whether a world point lies on the doll's outline for its pose.
    bool IsInArea(Vec2 point);

    void StopWashParticle() override;
    bool MoveWashParticle(Vec2 point) override;
    void ShowCleanParticle() override;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEPolygonCharacter);
    Ref<MWECharacterController> cchar;
};

} // namespace Mirrowen::Extensions
