// A cake layer for the cake stand: a cake a child carries, with four decoration sockets and a spawner of its five
// slices. On the stand it is the base or is stacked on the base, higher and smaller; off the stand a finger resting on
// it for a moment cuts a slice, which takes along the decorations of its part of the cake. Its last slice makes it
// disappear, and the layer below can be cut. Picked up, it shows on the stand where it would land.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBakeryCakeSocket;

class MWCBakeryCakeHandlerv2 : public MWBehaviour {
public:
    int accepted = 0; // on a base: the layers stacked on it
    std::string topDecoration = "decor_socket_top", centerDecoration = "decor_socket_center",
                leftDecoration = "decor_socket_left", rightDecoration = "decor_socket_right";
    std::string ghostSocketEffect = "Kitchen\\CakeToDecorate"; // the stand's socket tag
    float delayTime = 0.3f;                                    // the rest of the finger that cuts a slice

    // The first child: the layers stacked on this one are parented here.
    Engine::Transform* Anchor() const;
    // The layers stacked on this one, bottom first; with inactive ones when asked.
    std::vector<Ref<MWCBakeryCakeHandlerv2>> Layers(bool includeInactive = false) const;
    // The top of the cake: the last stacked layer, or this one.
    MWCBakeryCakeHandlerv2& TopTier();
    Ref<MWSocket> Socket(const std::string& name) const;
    Ref<Core::MWClickSpawner> SliceSpawner() const;
    // Uncut: all five slices in.
    bool Whole() const;
    // One of its stacked layers has a slice out.
    bool LayerSliceOut() const;

    void SetCakeCorrectly(MWCBakeryCakeHandlerv2& base, float height, float scale, int sortingOrder);
    void DisablePlate();
    void EnablePlate();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(MWCBakeryCakeHandlerv2);
    Routine Arm();
    Routine Cut(Ref<Core::MWClickSpawner> spawner, Vec2 from);
    void PickedUp();
    void Released();
    void Held(Ref<MWBehaviour> sender, Vec2 position);
    void Lifted();
    void SliceSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> slice);
    void MoveDecorationOnto(const std::string& socketName, MWDraggableObject& slice);
    void SwitchOnNextSpawner();
    void ResetWhenDestroyed();
    Ref<MWCBakeryCakeSocket> Stand();

    Ref<MWDraggableObject> cakeDho;
    Ref<MWSocket> socketToEnter;
    Ref<MWClickableObject> spawnerClickableObject;
    Ref<Core::MWClickSpawner> armedSpawner;
    RoutineSlot arming, generating;
    bool cutSinceRelease = false;
    Vec2 globalMousePosition;
};

} // namespace Mirrowen::Locations
