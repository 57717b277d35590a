// The folding ladder in the control room's ceiling. A pull of its cord lowers it, segment by segment, or folds it up
// again; a doll dropped on the lowered ladder lets go of what she holds, climbs to the ceiling, the camera goes up to
// the helipad and she lands on its floor. The pole beside it takes dolls only while the ladder is folded up.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Locations {

class MWCFireStationOpenLadder : public MWBehaviour {
public:
    // Where each segment stands, in its parent's space, folded up and lowered.
    static constexpr float FoldedY = 1.896f;
    static constexpr float LoweredY[3] = {-0.21f, -2.31f, -4.31f};

    Ref<Engine::SceneObject> ladder1, ladder2, ladder3;
    Ref<MWClickableObject> Lace1;                     // the pull cord
    Ref<Engine::SceneObject> openstate, closestate;   // the hatch drawn open and shut
    Ref<Engine::SceneObject> opendoor, closedoor;     // the hatch doors, each with a box collider
    Ref<Engine::SceneObject> hideButton;              // the way up, shown while the ladder is folded
    Vec3 beforeClickPosition{}, afterClickPosition{}; // the ladder's place folded up, and moving or lowered
    Ref<Engine::SceneObject> ladderParent;
    Ref<Engine::AudioClip> sound; // the cord
    Ref<MWSocket> poleSocket, ladderSocket;
    Ref<Engine::Transform> maxYControlRoom, minYHelipadRoom; // the top of the climb, and the helipad floor
    Ref<Core::MWRoomNavigator> UpButton;                     // to the helipad
    // The helipad's floor point by its path, for a helipad in another room than the ladder's, which no reference
    // outlives a restart to; the reference goes first.
    std::string arrivalPlace;
    bool isgoingdown = false; // lowered, or coming down
    bool anim = false;        // a pull only flips the state and plays the cord

    // Folded up (true) or lowered (false) at once, both sockets emptied.
    void QuickSet(bool isUp);
    // One pull of the cord; none while the ladder moves.
    void Lace();
    bool IsMoving() const { return isanim; }
    bool IsClimbing() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    // A save never keeps a ladder half folded or a doll half way up: both end where they were going.
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFireStationOpenLadder);
    struct Climb {
        Ref<MWDraggableObject> doll;
        Engine::RoutineHandle routine;
    };

    void CordPressed();
    void Received(Ref<MWDraggableObject> draggable);
    Routine GoingDownAnimation(bool isUp);
    Routine GoToYControlRoom(Ref<MWDraggableObject> character, Vec3 position);
    Routine GoToHelipadRoom(Ref<MWDraggableObject> character);
    void Arrive(MWDraggableObject& character);
    Engine::Transform* Arrival() const;
    void ShowHatch(bool open);
    void SetHatchColliders(bool on);
    void SetSocket(const Ref<MWSocket>& socket, bool on);
    void SetSegments(bool lowered);
    void EndFold(bool isUp);
    void Forget(const Ref<MWDraggableObject>& doll);

    Ref<Core::MWAudioController> ac;
    bool isanim = false;
    bool foldingUp = false; // the running fold's way
    RoutineSlot fold;
    std::vector<Climb> climbs;
};

} // namespace Mirrowen::Locations
