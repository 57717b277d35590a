// The little submarine on the sea. A doll or a pet climbs into its cabin; a tap shuts the hatch and it dives, goes
// down into the underwater world, drives across it to the right and back, and comes up again, where the hatch opens
// by itself. From the hatch's shutting to its opening the rider is locked in: it cannot be lifted out, unless it
// drifted out of view into the shelf. Each rider sits at the height its body needs in the cabin; that lift is the
// submarine's own and is never saved with the rider. Every start of the scene, and every load, begins with a rise.
#pragma once

#include <optional>

#include "core/objects/r_game_object.hpp"
#include "engine/audio/own_sound.hpp"
#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEClickObjectAnimation;
class MWEObjectAnimation;
class MWEPetController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Core {
struct MWSocketTag;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBeachSubmarine : public MWBehaviour {
public:
    static constexpr float DIVE_TIME = 2, DRIVE_TIME = 10, DRIVE = 18, UNDERWATER_SCALE = 0.6f;

    float depth = 4;
    Ref<Engine::AudioClip> underwaterSound, goingUpSound, goingDownSound;
    Core::RGameObject wave, wave_splash, beachParent, underwaterParent;
    Ref<Engine::Collider2D> riderGuard; // over the cabin: on while a rider is locked in
    // Locked in from the hatch's shutting to its opening.
    bool lockCharacter = false;

    Ref<Extensions::MWECharacterController> submarineCharacter;
    Ref<Extensions::MWEPetController> submarinePet;
    // The rider's seat lift put aside while a save runs.
    Vec2 characterOffset;

    // How much higher than its own seat place a rider sits in the cabin; none for a thing that is neither doll nor
    // pet, or a pet (a sloth) that keeps its place.
    static std::optional<Vec2> SeatLift(const MWDraggableObject& rider);
    bool UnderWater() const { return Owner().GetTransform().Parent() == Anchor(underwaterParent); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenSaved() override;

private:
    MW_REFLECTED(MWCBeachSubmarine);
    // A rider and what the submarine changed of it.
    struct Rider {
        Ref<MWDraggableObject> draggable;
        Vec2 ownOffset; // its seat place as it came in, and as it leaves and is saved
        Held collider;
    };
    static Engine::Transform* Anchor(const Core::RGameObject& anchor);
    static Core::MWSocketTag* GetSittingTag(MWDraggableObject& draggable);
    static Vec2 GetOffset(MWDraggableObject& draggable);
    static void SetOffset(MWDraggableObject& draggable, Vec2 offset);

    void Surface();
    void Submerge();
    void GoRight();
    void GoLeft();
    void OnSurfaceReached();
    void OnBottomReached();
    void PlaySplash();
    void MoveSubmarineTo(const Core::RGameObject& anchor);
    void EnableCharacterCollider(bool state);
    void EnableDoor(bool state);
    bool RiderFree() const;
    bool DoorShownClosed() const;
    void Adopt(Ref<MWDraggableObject> draggable);
    void Forget(Rider& rider, Vec2& putAside);

    void HandleOnBeforeReceiveCharacter(Ref<MWDraggableObject> draggable);
    void HandleReceivedCharacter(Ref<MWDraggableObject> draggable);
    void HandleRemovedCharacter(Ref<MWDraggableObject> draggable);
    void CharacterChangedVisibility();
    void HandleOpenDoor();
    void HandleCloseDoor();

    Ref<MWSocket> socket;
    Ref<Extensions::MWEClickObjectAnimation> door;
    Ref<Extensions::MWEObjectAnimation> propeller;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    OwnSound aud;
    Rider character, pet;
    Vec2 petOffset;
    Ref<MWDraggableObject> arriving; // lifted before the seat places it
    Vec2 arrivingOwn;
    TimedCall splash;
    Engine::Tween move;
};

} // namespace Mirrowen::Locations
