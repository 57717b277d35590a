// The washable surface of a pet: one outline for standing and one for sitting; a sleeping pet cannot be scrubbed.
// Unlike a doll's, a pet's budget keeps running down while its foam rests. A finished wash plays the clean effect of
// the pose and washes the pet's dirt off.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/cleaning/washable_surface.hpp"

namespace Mirrowen::Extensions {

class MWEPetController;

class MWEPolygonPet : public MWEPolygon {
public:
    std::vector<Vec2> polySitting;
    Ref<MWEInstantiateParticleSystem> cleanSitParticle; // played instead of cleanParticle while the pet sits

    bool IsInArea(Vec2 point);

    void StopWashParticle() override;
    bool MoveWashParticle(Vec2 point) override;
    void ShowCleanParticle() override;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEPolygonPet);
    Ref<MWEPetController> pet;
};

} // namespace Mirrowen::Extensions
