// A cake tier for the cake builder: a cake of one kind with a left, centre and right place for side decorations and
// a top place, and a spawner of its slices. In a builder it is tapped to be cut; each slice takes along the
// decorations of its part of the cake. While it is carried, pale copies of it show the builders' places it would fit.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCCakeDecorHandler : public MWInteractive {
public:
    static constexpr float minDecorationScale = 0.95f;
    static constexpr const char* SideDecoration = "sideDecoration";
    static constexpr const char* TopDecoration = "topDecoration";

    Ref<MWSocket> topDecoration, leftDecoration, centerDecoration, rightDecoration;
    Ref<Core::MWClickSpawner> spawner;
    Ref<MWClickableObject> clickable;
    int totalSlices = -1; // taken from the spawner at the first pick-up
    bool topDecorationLocked = false;

    // Every slice is in: the whole tier.
    bool IsFull() const;
    // The cake kind of its data holder; -1 without one.
    int Kind() const;
    bool AddDecoration(MWDraggableObject& decoration);
    void TogglePlate(bool show);
    void DisableDecorationSockets();
    void SetDecorationParent(MWDraggableObject& slice, MWDraggableObject& decoration, Vec3 local);

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCCakeDecorHandler);
    void DecorationReceived(Ref<MWDraggableObject> decoration);
    void DecorationLeft();
    void SliceCut(Ref<MWDraggableObject> slice);
    void SliceBack();
    bool IgnorePaperBagsInterogations(Ref<MWSocket> socket);
    // Empties a socket and moves what it held onto the slice; the last one moved, if any.
    Ref<MWDraggableObject> MoveOnto(MWSocket& socket, MWDraggableObject& slice, Vec3 local);
    void ClearPreviews();

    std::vector<Ref<Engine::SceneObject>> _generatedPreviews;
};

} // namespace Mirrowen::Locations
