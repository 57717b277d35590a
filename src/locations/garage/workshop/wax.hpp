// The car wax: rubbed over a car's scratches, stroke by stroke, it polishes them away with a squeak; and its shelf,
// which takes no touch while the wax rests on it.
#pragma once

#include "engine/physics/physics_2d.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageWax : public MWBehaviour {
public:
    Engine::RaycastHit2D hit;
    Ref<MWDraggableObject> draggable;
    Ref<Engine::AudioClip> glassSound;
    Ref<MWAudioController> glassSoundCtrl;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageWax);
    void Rubbed(Vec2 position);
};

class MWCGarageWaxSocket : public MWBehaviour {
public:
    Ref<MWSocket> socket1;
    Ref<Engine::BoxCollider2D> bc2d;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageWaxSocket);
    void Received();
    void Removed();
};

} // namespace Mirrowen::Locations
