/*
 * Switches a wheel between its normal and flat look and runs the pump stroke that mends it. The
 * socket's enter event places the pump and starts a one-second routine that ends by calling
 * Inflate. The exit event stops that routine, so a pump taken away early leaves the tyre flat.
 * `isDeflated` holds the state, and the look is derived from it.
 */
#include "locations/garage/car/wheel.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float FlatScale = 0.7f;
constexpr float StrokeLift = 0.25f, StrokeTime = 0.5f;

// The pump's handle and needle: children 1 and 2 of its first child; none when it lacks them.
Engine::Transform* PumpPart(MWDraggableObject& pump, int index) {
    Engine::Transform& t = pump.GetTransform();
    // Child `index` exists only if the count is above it: asking for child 2 needs three children.
    if (t.ChildCount() < 1 || t.Child(0)->ChildCount() <= index)
        return nullptr;
    return t.Child(0)->Child(index);
}

} // namespace

void MWCGarageCarWheel::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    pumpSoundCtrl = BorrowSound(*this, pumpSound, {.keep = true});
    if (pumpSoundCtrl)
        pumpSoundCtrl->SetLoop(true);
    deflateSoundCtrl = BorrowSound(*this, deflateSound, {.keep = true, .at = this});
    if (draggable) {
        // The flat look is put on afresh at each drop, into a socket or on the ground; for a tyre
        // that is not flat ShowFlat does nothing.
        draggable->OnBeforeSocketReceieve.Add<&MWCGarageCarWheel::ShowFlat>(this);
        draggable->OnGroundDroped.Add<&MWCGarageCarWheel::ShowFlat>(this);
    }
    if (socket) {
        socket->OnDraggableEnterOverMe.Add<&MWCGarageCarWheel::PumpEnters>(this);
        socket->OnDraggableExitOverMe.Add<&MWCGarageCarWheel::PumpLeaves>(this);
    }
    // `isDeflated` is a registered field, so a wheel may start out flat.
    ShowFlat();
}

void MWCGarageCarWheel::Deflate() {
    if (deflateSoundCtrl)
        deflateSoundCtrl->Play();
    // Set before ShowFlat, which returns at once while the tyre does not count as flat.
    isDeflated = true;
    ShowFlat();
}

void MWCGarageCarWheel::Inflate() {
    isDeflated = false;
    if (renderer) {
        renderer->SetSprite(normal);
        renderer->GetTransform().SetLocalScale({1, 1, 0});
    }
}

void MWCGarageCarWheel::ShowFlat() {
    if (!isDeflated || !renderer)
        return;
    renderer->SetSprite(deflated);
    renderer->GetTransform().SetLocalScale({FlatScale, FlatScale, 0});
}

void MWCGarageCarWheel::PumpEnters(Ref<MWDraggableObject> pump, Vec2) {
    if (!isDeflated)
        return;
    // The pump goes half a unit to the left of the socket: a socket at x 3 puts it at x 2.5.
    const Vec2 at = socket->WorldPosition();
    pump->GetTransform().SetPosition({at.x - 0.5f, at.y, 0});
    if (Engine::Transform* needle = PumpPart(*pump, 2))
        needle->SetLocalEulerAngles({0, 0, AirPump::NeedleEmpty});
    if (pumpSoundCtrl && !pumpSoundCtrl->IsPlaying())
        pumpSoundCtrl->Play();
    Engine::StartRoutine(*this, Pump(pump));
}

Engine::Routine MWCGarageCarWheel::Pump(Ref<MWDraggableObject> pump) {
    Engine::Transform* handle = PumpPart(*pump, 1);
    if (handle)
        Engine::Tween::MoveBy(handle->Owner(), {0, StrokeLift, 0}, StrokeTime).Ease(Engine::Ease::Linear);
    co_await Seconds(StrokeTime); // the handle's move runs through this wait: up and down make one 1 s stroke
    // The pump may be gone after a wait, so it is tested and its handle found again before each
    // use.
    if (pump && (handle = PumpPart(*pump, 1)))
        Engine::Tween::MoveBy(handle->Owner(), {0, -StrokeLift, 0}, StrokeTime).Ease(Engine::Ease::Linear);
    co_await Seconds(StrokeTime);
    if (pump && (handle = PumpPart(*pump, 1))) {
        // Ends what is left of the move and sets the exact rest position, so small errors don't
        // add up from stroke to stroke.
        Engine::Tween::Stop(handle->Owner());
        handle->SetLocalPosition(AirPump::HandleRest);
    }
    Inflate();
    if (pumpSoundCtrl)
        pumpSoundCtrl->Stop();
    if (pump)
        if (Engine::Transform* needle = PumpPart(*pump, 2))
            needle->SetLocalEulerAngles({0, 0, AirPump::NeedleFull});
}

void MWCGarageCarWheel::PumpLeaves(Ref<MWDraggableObject> pump, Vec2) {
    // Must come before the reset below, or the stroke could still move the handle and fill the
    // tyre.
    Engine::StopAllRoutines(*this);
    Engine::Transform* handle = PumpPart(*pump, 1);
    Engine::Transform* needle = PumpPart(*pump, 2);
    // A carried thing that lacks either part is not posed.
    if (handle && needle) {
        Engine::Tween::Stop(handle->Owner());
        handle->SetLocalPosition(AirPump::HandleRest);
        needle->SetLocalEulerAngles({0, 0, AirPump::NeedleFull});
    }
    if (pumpSoundCtrl && pumpSoundCtrl->IsPlaying())
        pumpSoundCtrl->Stop();
}

MW_REGISTER(MWCGarageCarWheel, MWBehaviour) {
    MW_FIELDS(MWCGarageCarWheel, isDeflated, normal, deflated, renderer, socket, pumpSound, deflateSound, draggable);
    type.Operation<&MWCGarageCarWheel::Deflate>("Deflate");
    type.Operation<&MWCGarageCarWheel::Inflate>("Inflate");
}

} // namespace Mirrowen::Locations
