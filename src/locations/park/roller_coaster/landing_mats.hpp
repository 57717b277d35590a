// The mats by the roller coaster's exit. A doll that lands on the surprise mat pulls its face (surprised unless the
// mat says otherwise) and makes its sound; whatever lands on the bouncy mat is pushed off again, once per landing.
#pragma once

#include <cstdint>

#include "core/physics/mw_placement_collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// The object that came down on a surface: the body's, else the collider's.
Engine::SceneObject* Lander(const Engine::Collision2D& collision);

class MWCBrisko1CharacterCollider : public MWBehaviour {
public:
    // In the order of a doll's emotion data.
    enum class Emotion : std::int32_t { angry = 0, laugh = 1, normal = 2, sad = 3, smile = 4, surprise = 5 };

    Emotion emotion = Emotion::surprise;

protected:
    void WhenStarted() override;

private:
    void Landed(const Engine::Collision2D& collision);

    Ref<Core::MWPlacementCollider> placement;
};

class MWCBrisko1InvalidCollider : public Core::MWPlacementCollider {
public:
    Vec2 forceValue{};
    Engine::ForceMode2D forceMode = Engine::ForceMode2D::Impulse;

protected:
    void WhenStarted() override;

private:
    void Landed(const Engine::Collision2D& collision);
};

} // namespace Mirrowen::Locations
