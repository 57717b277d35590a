// The oxygen mask, out on its tube above a seat. It reaches as far as the tube lets it, goes on a passenger seated
// below its panel, comes off again, and pushed back up it glides to its stowing point and is stowed in the panel. A
// passenger who wears it and is parked on the shelf takes it off, and has it on again when back near the panel;
// taking the passenger out of the seat takes it off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCAirportOxygenDraggable : public MWInteractive {
public:
    static constexpr float reach = 1.8f;     // how far from the panel's socket the tube lets the mask go
    static constexpr float seatReach = 1.2f; // how far to the side of the panel a passenger may sit

    Ref<MWSocket> ownerSocket;
    Ref<Engine::SceneObject> maxPoints; // the stowing marker: released at or above its height, the mask is stowed
    Ref<Engine::SceneObject> backline;  // the tube's back line, whose sorting group is put behind the seat
    int lineSortingOrder = 8;
    // Who wears the mask, or wore it when parked on the shelf; none when nobody.
    Ref<Extensions::MWECharacterController> lastWearer;

    bool IgnoreSocketInCase(Ref<MWSocket> socket);

protected:
    void WhenCreated() override;
    void WhenLoaded() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) override;

private:
    void KeepInReach();
    void CurrentWearerIsOnScreen();
    void CurrentWearerIsOffScreen();
    void Follow(Ref<Extensions::MWECharacterController> wearer);
    void Forget();
    void PutOn();
    Routine PrepareMaskForStorage();

    Required<MWDraggableObject> draggable{this};
    RoutineSlot stowing;
};

// On a seat's socket: a passenger taken out of the seat loses the mask.
class MWCAirportOxygenMaskRemover : public MWResponse {
protected:
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
};

} // namespace Mirrowen::Locations
