// The dentist's gas mask on its hook. It stays within reach of its hook: carried or left out of its box it comes
// back. Put on the face of a doll lying in the chair it hisses and the doll says something; on a standing doll it
// does not stay. It goes back to the hook when its wearer gets up, and before a save, to be put on again after the
// load. A wearer taken out of view leaves the mask on the hook until she comes back within reach.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCStreetMask : public MWInteractive {
public:
    Ref<MWSocket> ownerSocket;                   // the hook
    Ref<Engine::Transform> maxPoints, minPoints; // corners of the box the mask keeps within
    Ref<Engine::AudioClip> gasLoop;
    std::vector<Ref<Engine::AudioClip>> maleSounds, femaleSounds, kidSounds;

    Ref<Extensions::MWECharacterController> lastWearer;

    static constexpr float Reach = 1.2f;

    bool IgnoreSocketInCase(Ref<MWSocket> socket);
    void ReturnToHolder(bool withSound = true);
    bool GasPlaying() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWCStreetMask);
    Routine CheckRange(Ref<MWSocket> socket);
    void Watch(const Ref<Extensions::MWECharacterController>& wearer);
    void CurrentWearerIsOnScreen(Ref<MWBehaviour> character);
    void CurrentWearerIsOffScreen(Ref<MWBehaviour> character);
    void TakeOffFace();
    bool Outside(Vec3 at, bool horizontal) const;

    Required<MWDraggableObject> draggable{this};
    Ref<MWAudioController> ac;
    std::vector<Ref<Extensions::MWECharacterController>> watched; // whose visibility events are heard
    RoutineSlot range;
};

// On the dentist's chair: a doll getting up gives the mask back to its hook.
class MWCStreetMaskRemover : public MWResponse {
public:
    Ref<MWDraggableObject> mask;
    Ref<MWSocket> ownerSocket;

protected:
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCStreetMaskRemover);
};

} // namespace Mirrowen::Locations
