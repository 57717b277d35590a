/*
 * Runs a wearable mask tied to a hose drawn as a line. SetUp resolves the references, links the
 * hose's joints, collects the points of the line and subscribes the handlers, then waits for the
 * sockets before it puts the mask on the patient or sends it home. From then on the pointer
 * handlers move the mask, and a release ends in either PutOn or GoBack. The flag isEquiped is
 * shared by these paths and decides what the delayed MoveLine, the tank and a load do. EachFrame
 * redraws the line only when something it depends on has changed.
 */
#include "locations/shared/hospital_mask.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float jointStrength = 2000000;

void Strengthen(Engine::Joint2D& joint) {
    joint.SetBreakForce(jointStrength);
    joint.SetBreakTorque(jointStrength);
}

// Matches the lower-case letters anywhere in the name, so "bend" counts too and "End" doesn't.
bool HasEnd(const Engine::Transform& t) {
    return t.Owner().Name().find("end") != std::string::npos;
}
} // namespace

// The sound is prepared at once, but everything that depends on references to other objects is
// left to the SetUp routine, which can wait for them.
void MWCHospitalMask::WhenStarted() {
    if (breathSound) {
        aud = BorrowSound(*this, breathSound, {.keep = true, .at = this});
        if (aud) {
            aud->SetLoop(true);
            if (Ref<Engine::AudioSource> source = aud->Source())
                source->SetMute(mute);
        }
    }
    setup.Restart(this, SetUp());
}

Routine MWCHospitalMask::SetUp() {
    // The references are bound by the load that follows the scene's creation: give each a moment.
    for (const Core::RComponent* reference : {&draggable, &bed, &Masksocket}) {
        float waited = 0;
        while (!reference->IsAssigned() && waited < 3) {
            co_await Seconds(0.1f);
            waited += Engine::Now().deltaTime;
        }
    }
    mwo = draggable.GetTarget<MWDraggableObject>();

    // The points are about to be rebuilt, so the poses remembered for the old ones must not keep
    // the line from being redrawn.
    drawnFrom.Forget();
    points.clear();
    points.emplace_back(&GetTransform());
    Ref<Engine::Joint2D> joint = Get<Engine::Joint2D>();
    if (joint)
        Strengthen(*joint);
    // Here joint is the joint of the previous piece, and each pass ties it to the body of the
    // current one. With children A and B, the anchor's joint gets A's body, A's joint gets B's,
    // and B's joint is left as it was. A piece without a joint leaves the next one untied.
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        Engine::Transform& link = *GetTransform().Child(i);
        // A child that carries a sound is no piece of the hose; counted as one, it would take a
        // place in the chain and in the line.
        if (link.Owner().Get<MWAudioController>())
            continue;
        points.emplace_back(&link);
        if (joint)
            joint->SetConnectedBody(link.Owner().Get<Engine::Rigidbody2D>());
        joint = link.Owner().Get<Engine::Joint2D>();
        if (joint)
            Strengthen(*joint);
    }
    // This must be read before the mask's own end pieces are added below, while the last point is
    // still the last piece of the hose. The list can't be empty, as it starts with the anchor.
    target = points.back()->Owner().Get<Engine::TargetJoint2D>();
    if (target)
        Strengthen(*target);

    if (Ref<Core::MWRoom> room = Owner().GetInParent<Core::MWRoom>(true))
        thisRoom = room->Owner().Name();
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance) {
        if (const Core::RoomInformations* current = cameras->CurrentRoom())
            curRoom = current->RoomName;
        cameras->onRoomChanged.Add<&MWCHospitalMask::ChangeRoom>(this);
    }

    line = Owner().GetInChildren<Engine::LineRenderer>(true);
    if (line) {
        // EachFrame hands the line world positions.
        line->useWorldSpace = true;
        if (mat)
            line->SetSharedMaterial(mat);
        line->startColor = line->endColor = color;
        line->SetWidth(width, width);
        ShowLine();
    }

    bedSocket = bed.GetTarget<MWSocket>();
    maskSocket = Masksocket.GetTarget<MWSocket>();
    anim = animator.GetTarget<Engine::Animator>();
    // Without an animator there is no tank to switch, so air counts as present from the start, and
    // SetTank returns without changing it.
    if (!anim)
        air = true;
    if (maskSocket) {
        tagData = Core::MWSocketTag(maskSocket->socketTag, {0, 0}, 0, false);
        hasTag = true;
    }

    // The mask's end pieces follow the hose in the list, so the line runs on from the last link to
    // the mask.
    if (mwo)
        if (Ref<MWSprites> sprites = mwo->Sprites()) {
            Engine::Transform& holder = sprites->GetTransform();
            for (int i = 0; i < holder.ChildCount(); ++i)
                if (HasEnd(*holder.Child(i)) && !holder.Child(i)->Owner().Get<MWAudioController>())
                    points.emplace_back(holder.Child(i));
        }
    // The count must match the list, since EachFrame writes one position per index. It is set only
    // now that the mask's ends have been added.
    if (line)
        line->SetPositionCount(static_cast<int>(points.size()));

    if (mwo) {
        mwo->OnPointerDown.Add<&MWCHospitalMask::HandleDown>(this);
        mwo->OnPointerHold.Add<&MWCHospitalMask::HandleHold>(this);
        mwo->OnPointerUp.Add<&MWCHospitalMask::HandleUp>(this);
    }
    if (bedSocket) {
        bedSocket->OnReceivedObject.Add<&MWCHospitalMask::HandleRecieve>(this);
        bedSocket->OnRemovedObject.Add<&MWCHospitalMask::HandleRemove>(this);
    }

    // Set before the wait below, so the line is already drawn and a load is already handled while
    // the sockets are still starting.
    setUp = true;
    // What the bed holds is known once its socket has taken in what lies below it, at its own start; and the holder
    // puts the mask on its anchor at its own start, which must come before the mask is put where it belongs.
    co_await Until([bed = bedSocket, holder = maskSocket] {
        return (!bed || bed->Initialized()) && (!holder || holder->Initialized());
    });
    // A mask saved on a patient who still lies in the bed stays on her, breathing only while the tank gives air; any
    // other goes home in silence.
    const Ref<MWDraggableObject> patient = Patient();
    if (isEquiped && patient) {
        PutOn(*patient, true);
        co_return;
    }
    isEquiped = false;
    StopSound();
    if (mwo)
        mwo->SetLocalRotation(0);
    GoBack();
}

// Returns the bed's first object only if it is a character; with an empty bed or some other object
// in it the result is null. Callers may therefore use the character component of a non-null result
// without checking it.
Ref<MWDraggableObject> MWCHospitalMask::Patient() const {
    if (!bedSocket)
        return {};
    Ref<MWDraggableObject> first = bedSocket->FirstChild();
    if (first && first->Get<Extensions::MWECharacterController>())
        return first;
    return {};
}

Vec2 MWCHospitalMask::StartPos() const {
    if (const Ref<Engine::SceneObject>& rest = startPos.Target())
        return Vec2(rest->GetTransform().Position());
    return WorldPosition();
}

// Limits a point to a box of lengthX by lengthY around the rest point, shifted by the offsets.
// With the rest point at x 2, a lengthX of 3 and no offset, x stays between 0.5 and 3.5. The
// lengths must not be negative, or the bounds given to std::clamp would be reversed.
Vec2 MWCHospitalMask::Clamp(Vec2 p) const {
    const Vec2 centre = StartPos() + Vec2{offsetX, offsetY};
    return {std::clamp(p.x, centre.x - lengthX / 2, centre.x + lengthX / 2),
            std::clamp(p.y, centre.y - lengthY / 2, centre.y + lengthY / 2)};
}

// Taking hold of the mask counts as taking it off. The pending MoveLine has to stop, because with
// isEquiped now false it would pull the mask to its rest point out of the child's hand, and a
// running tween would fight the drag.
void MWCHospitalMask::HandleDown() {
    isEquiped = false;
    lineRoutine.Stop();
    if (mwo)
        Engine::Tween::Stop(*mwo);
}

void MWCHospitalMask::HandleHold(Vec2 position) {
    if (mwo)
        mwo->SetWorldPosition(Clamp(position));
}

void MWCHospitalMask::HandleUp(Vec2 position) {
    if (!mwo)
        return;
    // The holder takes the mask back first, wherever it was dropped; PutOn or GoBack then moves it
    // to its place.
    if (maskSocket && hasTag)
        maskSocket->Receive(*mwo, tagData);
    const Ref<Engine::SceneObject>& near = bedPos.Target();
    const Ref<MWDraggableObject> patient = Patient();
    if (near && patient) {
        const Vec2 d = Vec2(near->GetTransform().Position()) - position;
        // Compares squared lengths, so the limit is 0.5 units. An offset of (0.3, 0.3) gives 0.18
        // and is accepted, (0.4, 0.4) gives 0.32 and is not. The distance is measured from the
        // pointer's position, not from the mask, which Clamp may have held back.
        if (d.x * d.x + d.y * d.y < 0.25f) {
            PutOn(*patient, false);
            return;
        }
    }
    if (anim)
        anim->SetBool("move2", false);
    StopSound();
    GoBack();
}

void MWCHospitalMask::PutOn(MWDraggableObject& patient, bool atOnce) {
    isEquiped = true;
    if (Ref<Core::MWPhysics> physics = mwo->Physics())
        physics->SetKinematic(true);
    if (anim)
        anim->SetBool("move2", true);
    // The patient's own position stands in when the character has no mouth set.
    Vec3 mouth = patient.WorldPosition3();
    if (Ref<Extensions::MWECharacterController> character = patient.Get<Extensions::MWECharacterController>())
        if (character->socketData.mouth)
            mouth = character->socketData.mouth->WorldPosition3();
    // Used when a saved state is restored: the mask is placed directly, with no tween and no
    // putting-on sound.
    if (atOnce) {
        mwo->GetTransform().SetPosition(mouth);
        mwo->SetLocalRotation(maskRotate);
        if (air || !anim)
            PlaySound(0);
        SetMute(mute);
        return;
    }
    // Replaces any earlier MoveLine. This one finds isEquiped set when it wakes, and leaves the
    // mask on the patient.
    lineRoutine.Restart(this, MoveLine());
    PlayOnce(*this, putSound, {.delay = 0.5f, .at = this});
    // The breathing starts just after the half-second move has brought the mask to the mouth.
    if (air || !anim)
        PlaySound(0.6f);
    Engine::Tween::Move(*mwo, mouth, 0.5f);
    Engine::Tween::Turn(*mwo, {0, 0, maskRotate}, 0.5f);
}

// Old tweens and routines are stopped before the new ones start, so that two movements don't
// compete for the mask. The breathing sound isn't touched here; callers that want silence call
// StopSound themselves.
void MWCHospitalMask::GoBack() {
    if (!mwo)
        return;
    lineRoutine.Stop();
    Engine::Tween::Stop(*mwo);
    isEquiped = false;
    Engine::StopAllRoutines(*mwo);
    mwo->SetScale({1, 1});
    if (Ref<Core::MWPhysics> physics = mwo->Physics())
        physics->SetKinematic(true);
    const Vec2 rest = StartPos();
    Engine::Tween::Move(*mwo, {rest.x, rest.y, 0}, 0.5f);
    Engine::Tween::Turn(*mwo, {0, 0, 0}, 0.5f);
    lineRoutine.Restart(this, MoveLine());
}

Routine MWCHospitalMask::MoveLine() {
    // Outlasts the 0.5-second tween of GoBack. The rest point is then read afresh, so the mask
    // ends on it even if it moved during the flight.
    co_await Seconds(0.6f);
    if (!isEquiped && mwo)
        mwo->SetWorldPosition(StartPos());
}

// A sound that is already playing is left to run, so repeated calls don't start it over.
void MWCHospitalMask::PlaySound(float delay) {
    if (aud && !aud->IsPlaying())
        aud->Play(delay);
}

void MWCHospitalMask::StopSound() {
    if (aud)
        aud->Stop();
}

void MWCHospitalMask::SetMute(bool value) {
    mute = value;
    if (aud)
        if (Ref<Engine::AudioSource> source = aud->Source())
            source->SetMute(value);
}

void MWCHospitalMask::SetTank(bool en) {
    if (!anim)
        return;
    air = en;
    if (!en)
        StopSound();
    else if (isEquiped)
        PlaySound(0);
}

bool MWCHospitalMask::DrawnStands() const {
    return drawnFrom.Stand() && drawnAbout == startPos.Target() && drawnBox[0] == lengthX && drawnBox[1] == lengthY &&
           drawnBox[2] == offsetX && drawnBox[3] == offsetY;
}

void MWCHospitalMask::EachFrame() {
    if (!setUp || points.empty() || (!alwaysUpdate && curRoom != thisRoom) || DrawnStands())
        return;
    if (!mwo || !line)
        return;
    // What the line depends on is recorded before it is drawn. The rest point is included because
    // Clamp centres its box on it; without startPos the anchor takes its place, as in StartPos.
    drawnFrom.Forget();
    drawnAbout = startPos.Target();
    drawnBox[0] = lengthX;
    drawnBox[1] = lengthY;
    drawnBox[2] = offsetX;
    drawnBox[3] = offsetY;
    drawnFrom.Add(drawnAbout ? drawnAbout->GetTransform() : GetTransform());
    for (const Ref<Engine::Transform>& point : points)
        if (point)
            drawnFrom.Add(*point);
    drawnFrom.Close();
    // Pulls the last piece of the hose towards the mask's end. The joint gets the true position,
    // while the line below gets positions limited to the box.
    if (target && points.back() && HasEnd(*points.back()))
        target->SetTarget(Vec2(points.back()->Position()));
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i]) {
            const Vec2 p = Clamp(Vec2(points[i]->Position()));
            line->SetPosition(static_cast<int>(i), {p.x, p.y, 0});
        }
}

void MWCHospitalMask::ChangeRoom(const Core::RoomInformations& room) {
    curRoom = room.RoomName;
    ShowLine();
}

// With checkRoom off, the line's enabled state is left as it is.
void MWCHospitalMask::ShowLine() {
    if (checkRoom && line)
        line->SetEnabled(curRoom == thisRoom);
}

void MWCHospitalMask::HandleRecieve() {
    if (const Ref<MWDraggableObject> patient = Patient())
        if (Ref<MWAudioController> snore = patient->Get<Extensions::MWECharacterController>()->SleepAudioController())
            snore->Stop();
}

void MWCHospitalMask::HandleRemove(Ref<MWDraggableObject> object) {
    if (anim)
        anim->SetBool("move2", false);
    // A mask in the child's hand has already been marked as not worn by HandleDown, so the
    // patient's leaving doesn't snatch it away.
    if (!isEquiped)
        return;
    const Vec2 d = object->WorldPosition() - StartPos();
    if (d.x * d.x + d.y * d.y >= 1e-10f) {
        GoBack();
        StopSound();
    }
}

void MWCHospitalMask::WhenLoaded() {
    // Before SetUp has got far enough there is nothing to correct, and its last steps place the
    // mask themselves.
    if (!setUp || !bedSocket)
        return;
    if (!bedSocket->GetInChildren<MWDraggableObject>(true)) {
        StopSound();
        if (isEquiped)
            GoBack();
        return;
    }
    if (!isEquiped) {
        StopSound();
        return;
    }
    if (const Ref<MWDraggableObject> patient = Patient()) {
        Vec3 mouth = patient->WorldPosition3();
        if (Ref<Extensions::MWECharacterController> character = patient->Get<Extensions::MWECharacterController>();
            character->socketData.mouth)
            mouth = character->socketData.mouth->WorldPosition3();
        mwo->GetTransform().SetPosition(mouth);
        PlaySound(0);
    }
}

MW_COMPONENT(MWCHospitalMask, MWBehaviour, draggable, animator, bed, Masksocket, alwaysUpdate, bedPos, startPos,
             maskRotate, mat, color, width, lengthX, lengthY, offsetX, offsetY, putSound, breathSound, checkRoom,
             isEquiped, mute);

} // namespace Mirrowen::Locations
