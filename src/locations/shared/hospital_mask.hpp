// An oxygen mask on a hose: the child carries the mask as far as the hose reaches, and a drop near a patient's head
// puts it over the patient's mouth, where the patient breathes with a looping sound while the tank gives air. A drop
// elsewhere, the patient leaving the bed or a call of GoBack sends it home to its rest point.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "core/utilities/kept_poses.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class LineRenderer;
class Material;
class TargetJoint2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCHospitalMask : public MWBehaviour {
public:
    Core::RComponent draggable; // the mask
    Core::RComponent animator;  // the tank's animator; "move2" is true while the mask is worn
    Core::RComponent bed;       // the patient's socket
    Core::RComponent Masksocket;
    bool alwaysUpdate = false;
    Core::RGameObject bedPos;
    Core::RGameObject startPos;
    float maskRotate = 0;
    Ref<Engine::Material> mat;
    Color color = Color::White();
    float width = 0.08f;
    float lengthX = 3, lengthY = 3, offsetX = 0, offsetY = 0;
    Ref<Engine::AudioClip> putSound;
    Ref<Engine::AudioClip> breathSound;
    bool checkRoom = true;
    bool isEquiped = false;
    bool mute = false;

    void GoBack();
    void SetTank(bool en);
    void Mute() { SetMute(true); }
    void Unmute() { SetMute(false); }
    void PlaySound(float delay);
    void StopSound();
    bool hasAir() const { return air; }
    void setHasAir(bool value) { air = value; }
    // The mask's rest point: startPos's place, else the hose's anchor.
    Vec2 StartPos() const;
    Ref<MWDraggableObject> Mask() const { return mwo; }
    const std::vector<Ref<Engine::Transform>>& Points() const { return points; }
    bool IsSetUp() const { return setUp; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void EachFrame() override;

private:
    Routine SetUp();
    Routine MoveLine();
    void HandleDown();
    void HandleHold(Vec2 position);
    void HandleUp(Vec2 position);
    void HandleRecieve();
    void HandleRemove(Ref<MWDraggableObject> object);
    void ChangeRoom(const Core::RoomInformations& room);
    void PutOn(MWDraggableObject& patient, bool at_once);
    void SetMute(bool value);
    void ShowLine();
    Vec2 Clamp(Vec2 p) const;
    Ref<MWDraggableObject> Patient() const;

    bool air = false;
    bool setUp = false;
    std::vector<Ref<Engine::Transform>> points;
    Ref<MWAudioController> aud;
    std::string thisRoom, curRoom;
    Ref<Engine::LineRenderer> line;
    Ref<Engine::Animator> anim;
    Ref<MWDraggableObject> mwo;
    Core::MWSocketTag tagData;
    bool hasTag = false;
    Ref<MWSocket> bedSocket, maskSocket;
    Ref<Engine::TargetJoint2D> target;
    RoutineSlot setup, lineRoutine;
    // The poses the line was last drawn from (its points', and the rest point's), with the rest point and the box it
    // was clamped by: while they stand, so does what the line and the target were given, and a frame leaves them
    // unread. Nothing but the mask writes its line or its target, and its pieces keep their names.
    bool DrawnStands() const;
    Core::KeptPoses drawnFrom;
    Ref<Engine::SceneObject> drawnAbout;
    float drawnBox[4] = {};
};

} // namespace Mirrowen::Locations
