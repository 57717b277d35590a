/*
 * Runs the ride as two straight slides chained by their completions: a tap starts the roll to the
 * door, RoomChanger then changes parent and camera and starts the roll to the parking place, and
 * ResetThings ends it. isOn tells a tap whether to start a ride or break one off. Sound, handle
 * and doorway pictures are taken up at the start and let go together in ResetThings, which the
 * normal end, a tap and a save share.
 */
#include "locations/danceschool/auditorium/trolley.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/sound_loop.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolTrolley, MWBehaviour) {
    using M = MWCDanceSchoolTrolley;
    // The slides' OnComplete calls name these operations by string, so the names here and there
    // have to match.
    type.Operation<&M::RoomChanger>("RoomChanger");
    type.Operation<&M::ResetThings>("ResetThings");
    MW_FIELDS(M, propsLimits, propsroom, auditLimits, auditorium, propsParent, auditParent, dummyAudit, dummyProps,
              lever, sound, isOn, _scriptableHandle);
}

namespace {
void SetOrder(const Core::RGameObject& o, int order) {
    if (const Ref<Engine::SceneObject>& target = o.Target())
        if (Ref<Engine::SortingGroup> group = target->Get<Engine::SortingGroup>())
            group->SetSortingOrder(order);
}
} // namespace

void MWCDanceSchoolTrolley::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDanceSchoolTrolley::Clickable_OnPointerDown>(this);
    audContr = KeptSound(*this, sound);
    HandleAfterLoad();
}

void MWCDanceSchoolTrolley::HandleAfterLoad() {
    if (lever)
        SetLocalZAngle(*lever, WorldPositionX() > Border ? PropsAngle : AuditAngle);
}

// Rooms are compared by name. With no camera or no current room the answer is false, and the
// callers take the auditorium's branch.
bool MWCDanceSchoolTrolley::CameraInPropsRoom() const {
    const auto& camera = Core::MWCameraManager::Instance;
    const Core::RoomInformations* room = camera ? camera->CurrentRoom() : nullptr;
    return room && room->RoomName == propsroom.RoomName;
}

void MWCDanceSchoolTrolley::ShowDummies(bool shown) {
    Show(dummyAudit.Target(), shown);
    Show(dummyProps.Target(), shown);
}

void MWCDanceSchoolTrolley::Clickable_OnPointerDown() {
    if (isOn) {
        // The slide is stopped before the reset, so that it can't go on to RoomChanger once the
        // ride is called off.
        Engine::Tween::Stop(Owner());
        if (lever)
            TurnLocalZ(*lever, CameraInPropsRoom() ? PropsAngle : AuditAngle, 0.3f);
        ResetThings();
        return;
    }
    isOn = true;
    if (audContr)
        audContr->Play();
    if (_scriptableHandle)
        _handle = _scriptableHandle->GetHandle();
    ShowDummies(true);
    SetOrder(dummyAudit, 0);
    SetOrder(dummyProps, 0);
    // The camera's room picks the door, and the lever turns to the rest angle of the room the
    // trolley is heading for.
    if (CameraInPropsRoom())
        DriveToLimit(propsLimits.y, AuditAngle);
    else
        DriveToLimit(auditLimits.x, PropsAngle);
}

void MWCDanceSchoolTrolley::DriveToLimit(float limit, float rotateLim) {
    // The time grows with the distance, which keeps the speed even: from local x 4 to a limit of
    // 10 it takes 6 * 0.5 = 3 seconds.
    SlideLocal(Owner(), Engine::Axes::X, {limit, 0, 0}, std::abs(LocalPositionX() - limit) * SecondsPerUnit)
        .OnComplete(Owner(), "RoomChanger");
    if (lever)
        TurnLocalZ(*lever, rotateLim, 0.3f);
}

void MWCDanceSchoolTrolley::RoomChanger() {
    // The side has to be read before HangUnder moves the trolley. At world x 310, beyond the
    // border of 300, it stands in the props room and so changes over to the auditorium.
    const bool toAuditorium = WorldPositionX() > Border;
    const Core::RGameObject& parent = toAuditorium ? auditParent : propsParent;
    const float entry = toAuditorium ? auditLimits.x : propsLimits.y;
    const float parking = toAuditorium ? auditLimits.y : propsLimits.x;
    HangUnder(parent, entry);
    // The camera shows each room from its side of the doorway, where the trolley comes in.
    if (const auto& camera = Core::MWCameraManager::Instance)
        camera->GoToRoom(toAuditorium ? &auditorium : &propsroom, toAuditorium ? AuditEntrySide : PropsEntrySide, 0);
    SetOrder(toAuditorium ? dummyAudit : dummyProps, RidingOrder);
    // The distance is measured under the new parent, from entry to parking: with auditLimits {8,
    // 2} it rolls 6 units in 3 seconds.
    SlideLocal(Owner(), Engine::Axes::X, {parking, 0, 0}, std::abs(LocalPositionX() - parking) * SecondsPerUnit)
        .OnComplete(Owner(), "ResetThings");
}

void MWCDanceSchoolTrolley::HangUnder(const Core::RGameObject& parent, float x) {
    Engine::Transform& t = GetTransform();
    // Keeping the world place here means the local y read below still gives the same height; x and
    // z are then overwritten. Without a parent object the old parent stays.
    if (const Ref<Engine::SceneObject>& p = parent.Target())
        t.SetParent(&p->GetTransform(), true);
    t.SetLocalPosition({x, t.LocalPosition().y, 0});
}

void MWCDanceSchoolTrolley::ResetThings() {
    if (audContr && audContr->IsPlaying())
        audContr->Stop();
    _handle.Dispose();
    ShowDummies(false);
    isOn = false;
}

// A save finds the trolley parked: a ride ends at the parking place of the room the trolley hangs in, which is the
// room it started from before the door and the room it drives into after it.
void MWCDanceSchoolTrolley::HandleBeforeSave() {
    // A slide still running would pull the trolley off its parking place again, so it is stopped
    // first.
    Engine::Tween::Stop(Owner());
    ResetThings();
    const Engine::Transform* parent = GetTransform().Parent();
    const Ref<Engine::SceneObject>& props = propsParent.Target();
    // The parent decides the room, since the limits are local to it. A trolley not under
    // propsParent parks in the auditorium.
    const bool inProps = props && parent == &props->GetTransform();
    HangUnder(inProps ? propsParent : auditParent, inProps ? propsLimits.x : auditLimits.y);
}

} // namespace Mirrowen::Locations
