/*
 * Takes dragged objects into a socket, shrinks and turns them to fit, and restores them when they
 * leave. The socket's events drive it: Received starts one Receive routine per object through
 * DrawIn, or sends an object beyond itemNum to Overflow, which drops it. Receive ends by storing
 * the object's place in resting, which LateInFrame then enforces. Removed stops the routine and
 * forgets the place. The bag's canBeDestroyed follows its content, and BagDestroyed sends the
 * content away with the bag.
 */
#include "extensions/bags/bag.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/bags/gift_box.hpp"
#include "extensions/bags/suitcase.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/sockets/labels.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions {

namespace {

// The bodies below a thing, not its own: they rest while the thing lies in a bag.
void SetInnerBodies(Engine::SceneObject& o, bool simulated) {
    for (Ref<Engine::Rigidbody2D>& b : o.GetAllInChildren<Engine::Rigidbody2D>(true)) {
        if (&b->Owner() == &o)
            continue;
        b->SetSimulated(simulated);
        // Both calls set Kinematic, so turning simulation on again does not make a nested body
        // dynamic.
        b->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
}

void SetStackable(MWBehaviour& b, bool on) {
    if (Ref<MWEStackable> s = b.Get<MWEStackable>())
        s->SetEnabled(on);
}

void SetColliderOn(MWSocket& socket, bool on) {
    if (Ref<Engine::Collider2D> c = socket.Collider())
        c->SetEnabled(on);
}

Core::Rectangle PictureBounds(MWDraggableObject& object) {
    Ref<Core::MWPhysics> physics = object.Get<Core::MWPhysics>();
    Engine::SpriteRenderer* custom = physics ? physics->customBounds.Get() : nullptr;
    return Core::MWUtilities::CalculateBoundsFromRenderers(object.Owner(), custom, {});
}

} // namespace

// One phase of a drawing in: p runs from 0 to 1 by frame time times rate; the phase ends at the first step that finds
// it at 1.
struct BagPhase {
    // Phases per second: at rate 2 a phase lasts about half a second.
    float rate;
    float p = 0;
    bool Step() {
        // Tested before the advance, so the caller's loop runs once with p at exactly 1. At rate 2
        // and frames of 0.2 seconds p goes 0.4, 0.8, 1, and the fourth Step returns false.
        if (p >= 1)
            return false;
        p = std::clamp(p + Engine::DeltaTime() * rate, 0.f, 1.f);
        return true;
    }
};

Ref<MWSocket> MWEBag::Opening() {
    // The search repeats until a socket is found. LateInFrame and SetOpeningY read _socket
    // directly and do nothing before that.
    if (!_socket)
        _socket = GetInChildren<MWSocket>(true);
    return _socket;
}

std::string MWEBag::Tag(const MWBehaviour& b) const {
    // DrawIn starts a routine under this name and Removed stops it by the same name, so both must
    // build it here.
    return "bagobject" + std::to_string(static_cast<int>(b));
}

void MWEBag::WhenCreated() {
    if (Ref<MWSocket> s = Opening())
        s->draggableIgnoreInterogations.Add<&MWEBag::Refuses>(this);
}

bool MWEBag::Refuses(Ref<MWDraggableObject> object, Vec2) {
    if (!object)
        return false;
    Engine::SceneObject& o = object->Owner();
    // The tag test finds "bag" anywhere and minds case: "handbag" matches, "Bag" does not.
    if (o.Get<MWEBag>() || o.Tag().find("bag") != std::string::npos || o.GetInChildren<MWEPetController>(true))
        return true;
    // A stack of one entry passes this test; two or more are refused.
    if (Ref<MWEStackable> s = o.Get<MWEStackable>(); s && s->stack.size() > 1)
        return true;
    return static_cast<bool>(o.GetInChildren<MWECharacterController>(true)) ||
           static_cast<bool>(o.GetInChildren<MWEBag>(true)) ||
           static_cast<bool>(o.GetInChildren<MWEScannedSuitcase>(true)) ||
           static_cast<bool>(o.GetInChildren<MWEMallGiftBox>(true));
}

void MWEBag::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

Engine::Routine MWEBag::Begin() {
    if (fullSound)
        aud = BorrowSound(*this, fullSound, {.keep = true, .at = this});
    if (recieveSound)
        aud2 = BorrowSound(*this, recieveSound, {.keep = true, .at = this});
    Ref<MWSocket> socket = Opening();
    // Without a socket listening stays false, so WhenLoaded does nothing either.
    if (!socket)
        co_return;
    const Engine::Vec3 l = socket->GetTransform().LocalPosition();
    // Only the depth is kept; y = 0 is also where Overflow brings the opening back to.
    socket->GetTransform().SetLocalPosition({0, 0, l.z});
    SetColliderOn(*socket, true);
    draggable = Get<MWDraggableObject>();
    if (draggable)
        draggable->OnDestroyEvent.Add<&MWEBag::BagDestroyed>(this);
    if (Ref<Engine::BoxCollider2D> box = socket->Get<Engine::BoxCollider2D>()) {
        // A size set above zero wins over the collider's. FitOf scales by measure only when both
        // sizes are above zero.
        if (width <= 0)
            width = box->Size().x;
        if (height <= 0)
            height = box->Size().y;
    }
    socket->OnReceivedObject.Add<&MWEBag::Received>(this);
    socket->OnRemovedObject.Add<&MWEBag::Removed>(this);
    listening = true;
    // The listeners are already on, so an object received during this wait may be drawn in twice,
    // by Received and by Setup; DrawIn stops the first routine, so one remains.
    co_await Engine::Seconds(0.3f);
    Setup();
}

// What rests in the bag goes where the bag goes: its body would otherwise keep it where it is in the world while the
// bag is carried off or falls.
void MWEBag::LateInFrame() {
    if (!_socket)
        return;
    for (const Ref<MWDraggableObject>& d : _socket->DraggablesList()) {
        // Objects still being drawn in have no entry and move freely. The limit is on the squared
        // distance, so a drift of up to 0.0001 units is left alone.
        auto it = d ? resting.find(d.Get()) : resting.end();
        if (it != resting.end() && (d->LocalPosition() - it->second).SqrMagnitude() > 1e-8f)
            d->SetLocalPosition(it->second);
    }
}

// Everything in the opening is drawn in again, as after a load; the capacity is not tested here.
void MWEBag::Setup() {
    Ref<MWSocket> socket = Opening();
    if (!socket)
        return;
    // A copy, so changes to the socket's own list do not disturb the loop.
    const std::vector<Ref<MWDraggableObject>> content = socket->DraggablesList();
    for (const Ref<MWDraggableObject>& d : content)
        if (d)
            DrawIn(d);
}

void MWEBag::WhenLoaded() {
    if (!listening)
        return;
    if (Ref<MWSocket> socket = Opening())
        SetColliderOn(*socket, true);
    Setup();
}

void MWEBag::Received(Ref<MWDraggableObject> object) {
    Ref<MWSocket> socket = Opening();
    // The test is strict: with itemNum 3, a list of 3 is drawn in and a list of 4 overflows.
    if (socket && static_cast<int>(socket->DraggablesList().size()) > itemNum) {
        Engine::StartRoutine(*this, Overflow(object));
        return;
    }
    DrawIn(object);
}

void MWEBag::DrawIn(Ref<MWDraggableObject> object) {
    // The old place goes first, or LateInFrame would pull the object back while Receive moves it.
    resting.erase(object.Get());
    Engine::StopRoutine(*this, Tag(*this));
    Engine::StopRoutine(*this, Tag(*object));
    Engine::StartRoutine(*this, Receive(object), Tag(*object));
}

// Picks scale and turn by comparing the picture's w and h with the opening's W and H. Receive sets
// the object to scale 1 beforehand, so the full size is measured. A MWEDataHolder with bools set
// overrides the result.
MWEBag::Fit MWEBag::FitOf(MWDraggableObject& object) const {
    const Core::Rectangle b = PictureBounds(object);
    const float w = b.width, h = b.height, W = width, H = height;
    Fit f;
    float s = 1;
    // Nothing drawn to measure (or an opening of no size): the thing keeps its size.
    const bool measured = std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && W > 0 && H > 0;
    if (!measured) {
        // it keeps scale 1 and stands as it is
    } else if (h > H && w <= W) {
        // Too tall only: h 4 in H 2 gives 0.5.
        s = H / h;
    } else if (h < H && w > W) {
        // Too wide only. With W 1, H 2 and h 1, a w of 3 is above 2.6, so it turns and takes H / w
        // = 0.67; a w of 2 just shrinks to 0.5.
        if (w > h && w > 2.6f * W) {
            f.turn = true;
            s = w > H ? H / w : W / h;
        } else {
            s = W / w;
        }
    } else if (h >= H && w >= W) {
        const float a = H / h, bb = W / w;
        if (a >= bb) {
            s = bb;
        } else if (h > 1.5f * w) {
            // Height is the tighter side here. With W 3, H 2, w 3 and h 6, turning allows W / h =
            // 0.5, where standing would need 0.33.
            f.turn = true;
            s = W / h;
        } else {
            s = a;
        }
    } else if (w > h && h < socketOffset) {
        f.turn = true;
    }
    // Ratios above 1 are cut, so measuring does not enlarge a thing.
    f.scale = std::min(s, 1.f);
    if (Ref<MWEDataHolder> data = object.Get<MWEDataHolder>(); data && data->bools) {
        // One number holds angle and scale: 90.05 gives endAngle 90 and, from the fraction times
        // ten, scale 0.5. A scale below 0.1 leaves the measured one in force.
        const float v = std::abs(data->floats);
        const float whole = std::floor(v);
        f.endAngle = data->floats < 0 ? -whole : whole;
        const float scale = (v - whole) * 10;
        if (scale >= 0.1f)
            f.scale = scale;
        f.refitWidth = !data->boolsArray.empty() && data->boolsArray[0];
        f.refitHeight = data->boolsArray.size() > 1 && data->boolsArray[1];
        f.turn = true;
    }
    return f;
}

// Runs as reset, drop, shrink, turn and settle. The object may go away during a wait, so it is
// tested again after each co_await.
Engine::Routine MWEBag::Receive(Ref<MWDraggableObject> object) {
    co_await Engine::Seconds(0.1f);
    if (!object)
        co_return;
    Ref<Core::MWSprites> sprites = object->Sprites();
    if (sprites) {
        sprites->SetScale({1, 1});
        sprites->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    object->GetTransform().SetLocalEulerAngles({0, 0, 0});
    object->SetScale({1, 1});
    SetStackable(*object, false);
    // Holds the bag back from being destroyed during the drawing in; UpdateCanBeDestroyed works
    // the value out again at the end or on removal.
    if (draggable)
        draggable->canBeDestroyed = false;
    SetInnerBodies(object->Owner(), false);
    Ref<MWSocket> socket = Opening();
    if (!object || !socket)
        co_return;

    // Drop in, to just above the opening.
    if (aud2)
        aud2->Play();
    // Both ends are world positions read once, so a bag that moves during the drop is not
    // followed. The settling phase works in local coordinates.
    const Vec2 from = object->WorldPosition(), to = socket->WorldPosition() + Vec2{0, 0.5f};
    for (BagPhase ph{speed}; ph.Step();) {
        object->SetWorldPosition(from + (to - from) * ph.p);
        co_await Engine::NextFrame();
        if (!object)
            co_return;
    }

    // Shrink to fit the opening.
    const Fit fit = FitOf(*object);
    const Vec2 s0 = object->Scale();
    for (BagPhase ph{speed}; ph.Step();) {
        object->SetScale(s0 + (Vec2{fit.scale, fit.scale} - s0) * ph.p);
        co_await Engine::NextFrame();
        if (!object)
            co_return;
    }
    object->SetScale({fit.scale, fit.scale});

    // Lie down when long.
    if (fit.turn && sprites) {
        const float r0 = sprites->GetTransform().LocalEulerAngles().z;
        // A negative endAngle is not used as an angle: the picture turns by 90 from where it is.
        const float end = fit.endAngle >= 0 ? fit.endAngle : r0 + 90;
        const Vec2 keep = object->LocalPosition();
        for (BagPhase ph{3 * speed}; ph.Step();) {
            sprites->GetTransform().SetLocalEulerAngles({0, 0, r0 + (end - r0) * ph.p});
            // Holds the object in place during the turn, since LateInFrame has no entry for it
            // yet.
            object->SetLocalPosition(keep);
            co_await Engine::NextFrame();
            if (!object || !sprites)
                co_return;
        }
        sprites->GetTransform().SetLocalEulerAngles({0, 0, end});
    }

    // Settle at its depth inside.
    const Core::Rectangle b = PictureBounds(*object);
    const Vec2 p = object->WorldPosition();
    // The offset of the bounds from the object's origin is taken off the target. With nothing
    // measured it is 0: x stays and y becomes socketOffset.
    const bool measured = std::isfinite(b.x) && std::isfinite(b.y) && b.width > 0 && b.height > 0;
    const float dx = measured ? (b.x - p.x) * fit.scale : 0, dy = measured ? (b.y - p.y) * fit.scale : 0;
    const Vec2 l = object->LocalPosition(), target{l.x - dx, socketOffset - dy};
    for (BagPhase ph{speed}; ph.Step();) {
        object->SetLocalPosition(l + (target - l) * ph.p);
        co_await Engine::NextFrame();
        if (!object)
            co_return;
    }
    object->SetLocalPosition(target);
    // Written after the last move, as LateInFrame holds the object here from now on.
    resting[object.Get()] = target;
    if (Ref<Core::MWPhysics> physics = object->Get<Core::MWPhysics>())
        physics->UpdateDragCollider(fit.refitWidth, fit.refitHeight);
    UpdateCanBeDestroyed();
}

Engine::Routine MWEBag::Overflow(Ref<MWDraggableObject> object) {
    Ref<MWSocket> socket = Opening();
    if (!socket)
        co_return;
    // Off during the whole bounce, so the opening does not catch the object again as it drops.
    SetColliderOn(*socket, false);
    // Received runs inside the socket's own event; the wait lets that finish before Remove changes
    // the socket.
    co_await Engine::EndOfFrame();
    if (object && socket) {
        socket->Remove(*object);
        object->BeginDrop();
    }
    if (aud)
        aud->Play();
    // At this rate the dip of 0.2 and the way back take about 0.16 seconds each.
    for (BagPhase ph{6.1f}; ph.Step();) {
        SetOpeningY(-0.2f * ph.p);
        co_await Engine::NextFrame();
    }
    for (BagPhase ph{6.1f}; ph.Step();) {
        SetOpeningY(-0.2f + 0.2f * ph.p);
        co_await Engine::NextFrame();
    }
    SetOpeningY(0);
    SetColliderOn(*socket, true);
}

void MWEBag::SetOpeningY(float y) {
    if (!_socket)
        return;
    Engine::Vec3 l = _socket->GetTransform().LocalPosition();
    l.y = y;
    _socket->GetTransform().SetLocalPosition(l);
}

void MWEBag::Removed(Ref<MWDraggableObject> object) {
    // Stopped first, or a running Receive would go on moving and shrinking an object that has
    // left.
    Engine::StopRoutine(*this, Tag(*object));
    resting.erase(object.Get());
    SetInnerBodies(object->Owner(), true);
    SetStackable(*object, true);
    // These defaults hold unless a data holder with bools set brings its own pair; a missing
    // second entry counts as false.
    bool w = true, h = false;
    if (Ref<MWEDataHolder> data = object->Get<MWEDataHolder>(); data && data->bools && !data->boolsArray.empty()) {
        w = data->boolsArray[0];
        h = data->boolsArray.size() > 1 && data->boolsArray[1];
    }
    if (Ref<Core::MWPhysics> physics = object->Get<Core::MWPhysics>())
        physics->UpdateDragCollider(w, h);
    object->SetScale({1, 1});
    UpdateCanBeDestroyed();
}

void MWEBag::UpdateCanBeDestroyed() {
    if (!draggable)
        return;
    // One object that may not be destroyed protects the bag; an empty socket gives true.
    bool all = true;
    if (Ref<MWSocket> socket = Opening())
        for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
            if (d && !d->canBeDestroyed)
                all = false;
    draggable->canBeDestroyed = all;
}

// The bag goes back to its pool, and its content with it.
void MWEBag::BagDestroyed() {
    // Stopped before the content goes, so no routine works on it afterwards.
    Engine::StopAllRoutines(*this);
    SetInnerBodies(Owner(), true);
    Ref<MWSocket> socket = Opening();
    if (!socket)
        return;
    const int me = static_cast<int>(*this);
    for (Ref<MWDraggableObject>& d : socket->Owner().GetAllInChildren<MWDraggableObject>()) {
        // The bag itself is skipped, or its destroy event would destroy it again.
        if (static_cast<int>(*d) == me || d.Get() == draggable.Get())
            continue;
        // Receive turned stacking off; it is on again before the object goes.
        SetStackable(*d, true);
        d->DestroyMe();
    }
}

MW_COMPONENT(MWEBag, MWBehaviour, socketOffset, fullSound, recieveSound, itemNum, width, height, speed);

} // namespace Mirrowen::Extensions
