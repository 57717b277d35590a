/*
 * Runs a shower whose tap, hose, head and spray are wired together at start. The tap animation's
 * end and start events switch the water on and off and set isOn. Pointer events move the head,
 * while EachFrame redraws the hose and, if isOn holds, washes on a timer. curRoom and thisRoom
 * gate that work: EachFrame rests its own hook when they differ, and ChangeRoom wakes it when they
 * match again. Letting go of the head starts a glide home, which a new press cancels.
 */
#include "locations/hospital/bathroom/shower.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/hospital/hose.hpp"

namespace Mirrowen::Locations {

namespace {
// The head goes back to 19 only in HomeAgain, so it keeps 200 through the whole glide home.
constexpr int heldOrder = 200, restOrder = 19;
} // namespace

void MWCHospitalShower::WhenStarted() {
    if (shower) {
        shower->OnPointerDown.Add<&MWCHospitalShower::HandleDown>(this);
        shower->OnPointerDrag.Add<&MWCHospitalShower::HandleDrag>(this);
        shower->OnPointerUp.Add<&MWCHospitalShower::HandleUp>(this);
    }
    // The sound has to be borrowed and set to loop before the tap's state is applied below,
    // because StartParticle plays it only if it is already there.
    if (sound && shower) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = shower.Get()});
        if (aud)
            aud->SetLoop(true);
    }
    // The water runs as the tap was left: any frame but the first is a tap turned on.
    if (anim && anim->index != 0)
        StartParticle();
    else
        StopParticle();

    if (shower)
        sr = shower->Get<Engine::SortingGroup>();
    line = GetInChildren<Engine::LineRenderer>(true);
    if (startLine)
        target = BuildHose(*startLine, points);
    // The head's first child is added after the hose is built, and the line's position count is
    // set only once points is complete.
    if (shower && shower->GetTransform().ChildCount() > 0)
        points.emplace_back(shower->GetTransform().Child(0));
    if (line)
        line->SetPositionCount(static_cast<int>(points.size()));

    if (Ref<Core::MWRoom> room = Owner().GetInParent<Core::MWRoom>(true))
        thisRoom = room->RoomTag.RoomName;
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance) {
        if (const Core::RoomInformations* current = cameras->CurrentRoom())
            curRoom = current->RoomName;
        cameras->onRoomChanged.Add<&MWCHospitalShower::ChangeRoom>(this);
    }
    // Draws the hose once now, since EachFrame goes to rest before drawing anything if the camera
    // starts in another room.
    MoveLine();
    if (anim) {
        anim->onStartAnimReached.Add<&MWCHospitalShower::HandleStart>(this);
        anim->onEndAnimReached.Add<&MWCHospitalShower::HandleEnd>(this);
    }
}

Vec2 MWCHospitalShower::Origin() const {
    return (shower ? shower->WorldPosition() : WorldPosition()) + origin;
}

void MWCHospitalShower::StartParticle() {
    isOn = true;
    if (particle)
        particle->Play();
    // A start while the sound is already playing leaves the loop running and does not call Play
    // again.
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCHospitalShower::StopParticle() {
    isOn = false;
    if (particle)
        particle->Stop();
    if (aud)
        aud->Stop();
}

void MWCHospitalShower::MoveLine() {
    if (line)
        DrawHose(points, target, *line);
}

void MWCHospitalShower::EachFrame() {
    if (!shower || !line)
        return;
    if (curRoom != thisRoom) {
        // Nothing is redrawn or washed out of view: the shower sleeps until the camera comes back.
        Engine::World::Current().Rest(*this, Engine::World::HookList::Frame);
        return;
    }
    if (!points.empty())
        MoveLine();
    if (!isOn)
        return;
    // checkTime is kept while the tap is off or the camera is away: water run for 2 s, turned off
    // and later on again, washes after about 1 s more. The test comes before the adding, so the
    // wash falls on the frame after the sum passes 3.
    if (checkTime > washInterval) {
        Wash();
        checkTime = 0;
    } else {
        checkTime += Engine::Now().deltaTime;
    }
}

void MWCHospitalShower::Wash() {
    const int layer = Core::PhysicsLayer::L_INTERACTIVE();
    // A negative layer cannot be shifted into a mask, so without a valid layer nothing is washed.
    if (layer < 0)
        return;
    std::array<Ref<Engine::Collider2D>, 64> hits;
    const int n = Engine::Physics2D::OverlapBox(Origin(), boxSize, angle, hits, Engine::LayerMask{1u << layer});
    for (int i = 0; i < n; ++i) {
        if (!hits[i])
            continue;
        // Only the object that carries the collider is asked for a doll or a pet, not its parents.
        // One with two colliders among the hits is handled twice in the same wash.
        Engine::SceneObject& o = hits[i]->Owner();
        if (const Ref<Extensions::MWECharacterController> character = o.Get<Extensions::MWECharacterController>()) {
            Extensions::SparkleClean(o);
            character->removeShampooPS();
        } else if (const Ref<Extensions::MWEPetController> pet = o.Get<Extensions::MWEPetController>()) {
            Extensions::SparkleClean(o);
            pet->removeShampooPS();
            pet->ResetDirtPatterns();
        }
    }
}

void MWCHospitalShower::ChangeRoom(const Core::RoomInformations& room) {
    curRoom = room.RoomName;
    // Counterpart of the rest in EachFrame: without this wake the hose and the washing would stay
    // still after the camera comes back.
    if (curRoom == thisRoom)
        Engine::World::Current().Wake(*this, Engine::World::HookList::Frame);
}

void MWCHospitalShower::HandleDown() {
    // The glide sets the head's position each frame, so it has to stop before a drag takes over.
    moveBack.Stop();
    if (sr)
        sr->SetSortingOrder(heldOrder);
}

void MWCHospitalShower::HandleDrag(Vec2 position) {
    if (sr)
        sr->SetSortingOrder(heldOrder);
    const Vec2 centre = WorldPosition() + Vec2{offsetX, offsetY};
    // With lengthX 3 and the centre at x 10, the head stays between 8.5 and 11.5, so a pointer at
    // 14 puts it at 11.5. The lengths must not be negative, or clamp would get its bounds
    // reversed.
    shower->SetWorldPosition({std::clamp(position.x, centre.x - lengthX / 2, centre.x + lengthX / 2),
                              std::clamp(position.y, centre.y - lengthY / 2, centre.y + lengthY / 2)});
}

void MWCHospitalShower::HandleUp() {
    moveBack.Restart(this, YMoveBack());
}

void MWCHospitalShower::HomeAgain() {
    if (shower)
        shower->SetLocalPosition({0, 0});
    if (sr)
        sr->SetSortingOrder(restOrder);
}

Routine MWCHospitalShower::YMoveBack() {
    const Vec2 from = shower->WorldPosition();
    const Vec2 to = WorldPosition();
    const Vec2 way = to - from;
    const float d = std::sqrt(way.x * way.x + way.y * way.y);
    // A head tapped and not pulled is home already: it glides nowhere, and is put back at once.
    if (d <= 0) {
        // With d at 0, t would never grow and the loop below would never end.
        HomeAgain();
        co_return;
    }
    float t = 0;
    while (true) {
        // t is the share of the way covered and grows by 3 * d a second, so the glide lasts 1 / (3
        // * d) seconds: about 0.33 s from 1 unit away and 0.17 s from 2. The clamp keeps a long
        // frame from carrying the head past home.
        t = std::clamp(t + Engine::Now().deltaTime * 3 * d, 0.f, 1.f);
        if (!shower)
            co_return;
        shower->SetWorldPosition(from + way * t);
        if (t >= 1) {
            HomeAgain();
            co_return;
        }
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCHospitalShower, MWBehaviour, shower, startLine, lengthX, lengthY, offsetX, offsetY, origin, boxSize,
             angle, particle, anim, sound);

} // namespace Mirrowen::Locations
