/*
 * Build makes a chain of physics bodies tied by distance joints, gives each a line to draw, and
 * hooks the tap and the nozzle. Grabbing the nozzle frees the bodies and starts timed plant
 * checks; letting go puts the nozzle back and schedules StopMove, which pulls the links within
 * their limits, freezes them and draws them a last time. canMove decides whether the lines are
 * redrawn each frame. The water's isOn is switched separately, and the plant checks do nothing
 * while it is false.
 */
#include "locations/grandparents/yard/garden_hose.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

namespace {

Vec3 At(const Engine::Transform& t) {
    return t.Position();
}

} // namespace

void MWCGrandparentNewHose::WhenStarted() {
    Build();
}

void MWCGrandparentNewHose::Build() {
    // A negative count is taken as zero: no links or lines are made, and Draw returns at once.
    const int n = std::max(segments, 0);
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject* joint = Engine::SceneObject::Create("Joint" + std::to_string(i), Owner().GetScene());
        // The links are built anew at each start, so they are kept out of saves; stored ones would
        // come back beside the new ones.
        joint->SetHideFlags(Engine::HideFlags::DontSave);
        if (lineParent) {
            joint->GetTransform().SetParent(lineParent.Get(), false);
            joint->GetTransform().SetLocalPosition({0, 0, 0});
        }
        _lineConnections.emplace_back(joint);
        auto& body = joint->Add<Engine::Rigidbody2D>();
        body.SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
        body.SetCollisionDetection(Engine::CollisionDetectionMode2D::Continuous);
        body.SetDrag(LinearDrag);
        body.SetMass(Mass);
        body.SetGravityScale(GravityScale);
        body.SetAngularDrag(AngDrag);
        auto& link = joint->Add<Engine::DistanceJoint2D>();
        link.SetAutoConfigureConnectedAnchor(false);
        link.SetConnectedAnchor({0, 0});
    }
    // One line is added per link, in the same order, so an index means the same link in both
    // lists. Draw depends on that.
    for (const Ref<Engine::SceneObject>& joint : _lineConnections) {
        auto& line = joint->Add<Engine::LineRenderer>();
        line.SetPositionCount(2);
        line.SetWidth(ropeWidth, ropeWidth);
        line.numCapVertices = 5;
        line.startColor = ropeColor;
        line.endColor = ropeColor;
        _lineRenderers.emplace_back(&line);
    }
    soundController = BorrowSound(*this, grabHoseSound, {.keep = true});
    soundControllerLoop = BorrowSound(*this, waterLoop, {.keep = true});
    if (soundControllerLoop) {
        soundControllerLoop->SetLoop(true);
        soundControllerLoop->SetVolume(loopVolume);
    }
    if (hoseSwitch)
        hoseSwitch->OnPointerDown.Add<&MWCGrandparentNewHose::SwitchWater>(this);
    // Without a nozzle the tap still works, but the links are never tied together and canMove
    // stays false, so nothing is drawn.
    if (!hoseDrag)
        return;
    if (hoseDefaultPos) {
        const Vec3 rest = At(*hoseDefaultPos);
        const Vec3 now = At(hoseDrag->GetTransform());
        hoseDrag->GetTransform().SetPosition({rest.x, rest.y, now.z});
    }
    hoseDrag->OnPointerDown.Add<&MWCGrandparentNewHose::Grabbed>(this);
    hoseDrag->OnPointerUp.Add<&MWCGrandparentNewHose::LetGo>(this);
    hoseDrag->OnPointerDrag.Add<&MWCGrandparentNewHose::Dragged>(this);
    for (std::size_t i = 0; i < _lineConnections.size(); ++i) {
        Ref<Engine::DistanceJoint2D> link = _lineConnections[i]->Get<Engine::DistanceJoint2D>();
        // With automatic distance left on, the joint would measure its own length in place of the
        // ones set below.
        link->SetAutoConfigureDistance(false);
        // The first link is held at lineEndBody with a distance of 0, and each later one is tied
        // to the link before it. At the default spacing, link 3 is tied at distance 0.3 to a point
        // 0.3 up from link 2's origin.
        if (i == 0) {
            link->SetConnectedBody(lineEndBody);
            link->SetDistance(0);
            link->SetMaxDistanceOnly(true);
        } else {
            link->SetConnectedAnchor({0, distanceBetweenJoints});
            link->SetDistance(distanceBetweenJoints);
            link->SetConnectedBody(_lineConnections[i - 1]->Get<Engine::Rigidbody2D>());
        }
    }
    canMove = true;
    Bodies(true);
    // The new chain gets five seconds to fall into shape before it is frozen; a grab within that
    // time cancels the freeze.
    stopMove = After(*this, 5, &MWCGrandparentNewHose::StopMove);
}

void MWCGrandparentNewHose::Bodies(bool dynamic) {
    for (const Ref<Engine::SceneObject>& joint : _lineConnections)
        if (Ref<Engine::Rigidbody2D> body = joint->Get<Engine::Rigidbody2D>())
            body->SetBodyType(dynamic ? Engine::RigidbodyType2D::Dynamic : Engine::RigidbodyType2D::Static);
}

void MWCGrandparentNewHose::EachFrame() {
    if (canMove)
        Draw();
}

void MWCGrandparentNewHose::Draw() {
    if (!hoseDrag || _lineRenderers.empty())
        return;
    // Raises a link's point to minYOffset and flattens it to z 0 for drawing only, leaving the
    // body where physics put it. With minYOffset 0, a link at y -0.4 is drawn at y 0.
    const auto link = [&](std::size_t i) {
        Vec3 p = At(_lineConnections[i]->GetTransform());
        p.y = std::max(p.y, minYOffset);
        p.z = 0;
        return p;
    };
    // The nozzle stands in for link 0 as the start of the first line. With three lines they run
    // nozzle to link 1, link 1 to link 2, and link 2 to lineStartBody. A single line goes straight
    // from the nozzle to lineStartBody.
    const std::size_t n = _lineRenderers.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        _lineRenderers[i]->SetPosition(0, i == 0 ? At(hoseDrag->GetTransform()) : link(i));
        _lineRenderers[i]->SetPosition(1, link(i + 1));
    }
    _lineRenderers[n - 1]->SetPosition(0, n == 1 ? At(hoseDrag->GetTransform()) : link(n - 1));
    _lineRenderers[n - 1]->SetPosition(1, lineStartBody ? At(lineStartBody->GetTransform()) : link(n - 1));
}

void MWCGrandparentNewHose::CancelCalls() {
    stopMove.Cancel();
    checkPlants.Cancel();
}

// The hose is drawn one order below the nozzle: order 10 gives the nozzle 10 and the links 9. The
// nozzle is not tested for null, as this runs only from handlers hooked on the nozzle itself.
void MWCGrandparentNewHose::SetSorting(int order) {
    if (Ref<Engine::SpriteRenderer> nozzle = hoseDrag->Get<Engine::SpriteRenderer>())
        nozzle->SetSortingOrder(order);
    if (lineParent)
        if (Ref<Engine::SortingGroup> group = lineParent->Owner().Get<Engine::SortingGroup>())
            group->SetSortingOrder(order - 1);
}

void MWCGrandparentNewHose::Grabbed() {
    // A freeze still pending from the start or the last release would turn the links static in the
    // middle of this drag. Dropping the old checks as well keeps two schedules from running side
    // by side.
    CancelCalls();
    if (soundController && !soundController->IsPlaying())
        soundController->Play();
    SetSorting(hoseDragSorting);
    canMove = true;
    // The first check comes two seconds after the grab, then one every three.
    checkPlants = After(*this, 2, [this] {
        CheckPlants();
        // The repeating call takes the place of the single one in the same handle, so CancelCalls
        // reaches whichever is pending. Checks fall at about 2, 5 and 8 seconds after the grab.
        checkPlants = Every(*this, 3, [this] { CheckPlants(); });
    });
    Bodies(true);
}

// Each corner is optional. The upper limit is applied last and wins if the two cross; with x
// limits of -2 and 3, a finger at 5 leaves the nozzle at 3.
void MWCGrandparentNewHose::Dragged(Vec2 at) {
    if (minPosition) {
        at.x = std::max(at.x, At(*minPosition).x);
        at.y = std::max(at.y, At(*minPosition).y);
    }
    if (maxPosition) {
        at.x = std::min(at.x, At(*maxPosition).x);
        at.y = std::min(at.y, At(*maxPosition).y);
    }
    const float z = At(hoseDrag->GetTransform()).z;
    hoseDrag->GetTransform().SetPosition({at.x, at.y, z});
}

void MWCGrandparentNewHose::LetGo() {
    if (hoseDefaultPos) {
        const Vec3 rest = At(*hoseDefaultPos);
        hoseDrag->GetTransform().SetPosition({rest.x, rest.y, At(hoseDrag->GetTransform()).z});
    }
    // Only the freeze is rescheduled; the plant checks run on until StopMove cancels them. After a
    // grab at 0 and a release at 6 seconds, the check at 8 still happens before the freeze at 10.
    stopMove.Cancel();
    stopMove = After(*this, 4, &MWCGrandparentNewHose::StopMove);
    SetSorting(hoseDefaultSorting);
}

void MWCGrandparentNewHose::StopMove() {
    CancelCalls();
    canMove = false;
    // The zeros are mere placeholders, since each comparison below first asks whether its
    // reference exists.
    const float right = hoseDefaultPos ? At(*hoseDefaultPos).x : 0;
    const float left = hoseSwitch ? At(hoseSwitch->GetTransform()).x : 0;
    for (const Ref<Engine::SceneObject>& joint : _lineConnections) {
        Vec3 p = At(joint->GetTransform());
        // With the rest at x 4 and the tap at x 1, a link at 5.2 moves to 4, one at 0.3 moves to
        // 1, and one at 2.5 stays.
        if (hoseDefaultPos && p.x > right)
            p.x = right;
        else if (hoseSwitch && p.x < left)
            p.x = left;
        p.z = 0;
        joint->GetTransform().SetPosition(p);
    }
    Bodies(false);
    // With canMove false EachFrame no longer draws, so this call is what shows the links at their
    // corrected places.
    Draw();
}

void MWCGrandparentNewHose::SwitchWater() {
    isOn = !isOn;
    if (isOn) {
        if (waterParticle)
            waterParticle->Play();
        if (soundControllerLoop && !soundControllerLoop->IsPlaying())
            soundControllerLoop->Play();
    } else {
        if (waterParticle)
            waterParticle->Stop();
        if (soundControllerLoop && soundControllerLoop->IsPlaying())
            soundControllerLoop->Stop();
    }
}

void MWCGrandparentNewHose::CheckPlants() {
    if (!isOn || !castTarget)
        return;
    // The array's size limits one check to 32 colliders.
    std::array<Ref<Engine::Collider2D>, 32> hits;
    const Vec3 c = At(*castTarget);
    const int n = Engine::Physics2D::OverlapCircle({c.x, c.y}, castRadius, hits, castMask);
    for (int i = 0; i < n; ++i) {
        if (!hits[static_cast<std::size_t>(i)])
            continue;
        Engine::SceneObject& o = hits[static_cast<std::size_t>(i)]->Owner();
        // The seed hole must sit on the collider's own object, while a pet is also found from a
        // collider further down its tree. Hits are handled one by one, so a hole with two
        // colliders in reach grows by 20 steps instead of 10.
        if (Ref<Extensions::MWESeedHole> hole = o.Get<Extensions::MWESeedHole>()) {
            for (int k = 0; k < GrowSteps; ++k)
                hole->Grow();
        } else if (Ref<Extensions::MWEPetController> pet = o.GetInParent<Extensions::MWEPetController>()) {
            pet->ResetDirtPatterns();
            pet->removeShampooPS();
        }
    }
}

MW_REGISTER(MWCGrandparentNewHose, MWBehaviour) {
    MW_FIELDS(MWCGrandparentNewHose, hoseSwitch, hoseDrag, lineParent, minPosition, maxPosition, waterLoop,
              grabHoseSound, loopVolume, segments, hoseDefaultSorting, hoseDragSorting, distanceBetweenJoints,
              hoseDefaultPos, castMask, castTarget, castRadius, waterParticle, minYOffset, isOn, ropeWidth, ropeColor,
              Mass, LinearDrag, AngDrag, GravityScale, lineEndBody, lineStartBody);
    type.Operation<&MWCGrandparentNewHose::StopMove>("StopMove");
    type.Operation<&MWCGrandparentNewHose::CheckPlants>("CheckPlants");
}

} // namespace Mirrowen::Locations
