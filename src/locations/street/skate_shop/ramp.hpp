// The skate ramp: a skateboard that rolls into it is taken by the ramp's trick socket, and a doll riding it does a
// trick (a backflip, a flip, a shake or a pose). Leaving the room throws everything off the ramp.
#pragma once

#include <string>

#include "engine/render/visibility_watch.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}
namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCStreetRamp : public MWBehaviour {
public:
    static constexpr Vec3 SocketPlace{14.47f, -0.13f, 0};

    Ref<Engine::SceneObject> animationGO;
    Ref<Engine::AudioClip> skateSound;
    int randomAnim = 0;
    std::string animName;
    Ref<Engine::SceneObject> skate;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;
    // A board that rolls in meets the ramp's area the same way.
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCStreetRamp);
    void Receive(Ref<MWDraggableObject> draggable);
    void Remove(Ref<MWDraggableObject> draggable);
    void Hit(Engine::SceneObject& other);

    Ref<MWSocket> socket;
    Ref<Engine::Animator> animator;
};

// On the ramp's animated part: the doll on the board crouches and stands up with the trick. When the part goes out of
// view, and again when it comes back, whatever rides it is set straight and let go, and the part is back in place.
class MWCStreetRampAnimTrigger : public MWBehaviour {
public:
    Ref<Extensions::MWECharacterController> cc;
    void CharacterCrouch();
    void CharacterStandUp();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetRampAnimTrigger);
    void SocketReceive(Ref<MWDraggableObject> draggable);
    void SocketRemove();
    void OnCharacterBecameVisible();
    void RoomChange();
    void VisibilityChanged();
    Required<MWSocket> socket{this};
    Engine::VisibilityWatch visibility;
};

} // namespace Mirrowen::Locations
