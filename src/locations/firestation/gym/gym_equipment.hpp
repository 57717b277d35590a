// The gym's play equipment: the treadmill, the scale, the punching bag, the fan, the barbell and its plates, the
// weight rack and the bar that a finger moves up and down. None of it keeps anything in a save.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// The treadmill: its belt bobs and runs while someone stands on it.
class MWCFireStationThreadMill : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> IconOn;
    Ref<Extensions::MWEInstantiateParticleSystem> Particle;
    Ref<Engine::AudioClip> sound;

    bool Running() const { return running; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationThreadMill);
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> ac;
    bool running = false;
};

// The scale: whoever steps on swings the needle to a weight of her own.
class MWCFireStationWeightMachine : public MWBehaviour {
public:
    Ref<Engine::Transform> machineArrow;
    float randomAngle = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationWeightMachine);
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();
    Routine ArrowAnimation(float angle);

    Required<MWSocket> socket{this};
    RoutineSlot arrow;
};

// The punching bag swings away from where it is hit and shows a dent there that fades.
class MWCFireStationPunchingBag : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> dent;
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationPunchingBag);
    Routine Fade();

    Ref<MWAudioController> ac;
    RoutineSlot fade;
};

// The fan: a tap sets its blades spinning with a breeze, the next stops them where they are.
class MWCFireStationFan : public MWInteractive {
public:
    Ref<Engine::Transform> Fan;
    float rotatingfan = 1; // seconds per turn
    bool isOn = false;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate;
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationFan);
    Routine Rotation(Ref<Engine::Transform> blades);

    Ref<Engine::ParticleSystem> smoke;
    Ref<MWAudioController> ac;
    RoutineSlot rotation;
};

// The barbell takes its plates from the largest to the smallest and shows them on both ends.
class MWCFireStationBarWeights : public MWResponse {
public:
    bool hasAcceptedSmall = false, hasAcceptedMedium = false, hasAcceptedLarge = false;
    Ref<Engine::SpriteRenderer> leftSmallLeft, leftSmallRight, leftMediumLeft, leftMediumRight, leftLargeLeft,
        leftLargeRight;

protected:
    void WhenCreated() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCFireStationBarWeights);
    bool HandleIgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2 position);
    void ShowSize(const std::string& name, bool shown);
};

// The weight rack fills from below and empties from above.
class MWCFireStationGymWeight : public MWBehaviour {
public:
    Ref<MWSocket> socket1, socket2; // the lower and the upper place
    Ref<Engine::SpriteRenderer> sprite1, sprite2;

    void SetSockets();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationGymWeight);
    void HandleRecieve() { SetSockets(); }
    void HandleRemove() { SetSockets(); }

    Held upperHeld, lowerHeld;
    std::vector<Held> lowerItemHeld;
};

// A weight plate lies flat on the floor and stands up when picked up.
class MWCFireStationRotateBarbellWeight : public MWBehaviour {
public:
    float angleOnGround = 90;
    float adjustHeight = 0;
    Ref<Engine::Transform> toAdjust;
    Ref<Engine::BoxCollider2D> onFloor;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationRotateBarbellWeight);
    void HandleOnPointerDown();
    void Landed();

    Ref<MWDraggableObject> drag;
    Ref<Engine::BoxCollider2D> box;
    Vec2 bxcdSize, bxcdOffset;
};

// The bar of the climbing frame: a finger drags it down or up from one stop to the next.
class MWCFireStationGymBarMoving : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> barPositions;
    Ref<Engine::SpriteRenderer> leftLock, rightLock;
    Ref<Engine::AudioClip> sound;

    // The stop that holds the bar, -1 for none.
    int Stop() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationGymBarMoving);
    void HandleOnPointerDown(Vec2 position);
    void HandleOnPointerUp();
    void HandleOnPointerDrag(Vec2 position);
    void PlaySound();
    void MoveTo(std::size_t stop, float pointerY);

    Ref<MWClickableObject> clickBar;
    Ref<MWAudioController> aud;
    float tapMousePositionY = 0;
};

} // namespace Mirrowen::Locations
