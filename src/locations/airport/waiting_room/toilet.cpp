/*
 * Animates the flush handle frame by frame and steers a brush held over the toilet's socket. A tap
 * on the handle starts one routine that tilts it, waits and tilts it back, with isAnimating
 * shutting out further taps meanwhile. The brush side works through the socket's hold and exit
 * events: holding moves the brush and starts the loop once, and leaving undoes both.
 */
#include "locations/airport/waiting_room/toilet.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

// --- The flush handle.

void MWCAirportFlushToilet::WhenStarted() {
    const Vec3 e = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({e.x, e.y, defaultRotation});
}

void MWCAirportFlushToilet::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isAnimating)
        StartRoutine(*this, Flush());
}

// Half a second that closes in on the angle, faster towards the end.
Routine MWCAirportFlushToilet::TiltTo(float angle) {
    const double end = Engine::Now().time + 0.5;
    while (Engine::Now().time < end) {
        // The share of the remaining angle covered in this frame: 0 with 0.5 s left, 0.5 with 0.25
        // s left, 0.8 with 0.1 s left. It applies to the current angle, not the starting one, so
        // the steps add up and the handle closes in early.
        const float t = std::clamp(1 - 2 * static_cast<float>(end - Engine::Now().time), 0.f, 1.f);
        Engine::Transform& tr = GetTransform();
        const Vec3 e = tr.LocalEulerAngles();
        tr.SetLocalEulerAngles({e.x, e.y, e.z + (angle - e.z) * t});
        co_await NextFrame();
    }
}

Routine MWCAirportFlushToilet::Flush() {
    // Set before the first wait, so a second tap cannot start a routine that pulls the handle the
    // other way.
    isAnimating = true;
    co_await TiltTo(targetRotation);
    co_await Seconds(0.5f);
    co_await TiltTo(defaultRotation);
    isAnimating = false;
    co_await NextFrame();
}

// --- The brush in the bowl.

void MWCAirportToiletBrush::WhenStarted() {
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
    sock->OnDraggableHoldOverMe.Add<&MWCAirportToiletBrush::HoldOver>(this);
    sock->OnDraggableExitOverMe.Add<&MWCAirportToiletBrush::Leave>(this);
    if (click)
        click->OnPointerDown.Add<&MWCAirportToiletBrush::Toggle>(this);
}

void MWCAirportToiletBrush::Toggle() {
    isOn = !isOn;
}

bool MWCAirportToiletBrush::Ignores(const MWDraggableObject& brush) const {
    // The name only has to contain BrushName, so a suffix does no harm, but capitals have to
    // match.
    return isOn || brush.Owner().Name().find(BrushName) == std::string::npos;
}

void MWCAirportToiletBrush::HoldOver(Ref<MWDraggableObject> brush, Vec2) {
    if (Ignores(*brush))
        return;
    brush->GetTransform().SetParent(sock->GetTransform().Parent(), true);
    brush->UpdateSorting(sock->SortingOrder() - 2, Core::SpriteLayer::S_INTERACTIVE);
    const Vec3 at = brush->GetTransform().Position();
    // Sideways the brush is pinned to the socket; only its height follows the finger. With limits
    // 1 and 2, a finger at 2.6 leaves it at 2.
    brush->GetTransform().SetPosition({sock->WorldPositionX(), std::clamp(at.y, minY, maxY), at.z});
    isOver = true;
    // Holding is reported again and again, and the flag keeps the loop from being restarted each
    // time; Leave clears it for the next dip.
    if (!alreadyCalled) {
        if (ac)
            ac->Play();
        alreadyCalled = true;
    }
}

void MWCAirportToiletBrush::Leave(Ref<MWDraggableObject> brush, Vec2) {
    if (Ignores(*brush))
        return;
    if (ac)
        ac->Stop();
    brush->GetTransform().SetParent(nullptr, true);
    brush->UpdateSorting(32001, Core::SpriteLayer::S_DRAGGABLE);
    isOver = false;
    alreadyCalled = false;
}

MW_COMPONENT(MWCAirportFlushToilet, MWInteractive, defaultRotation, targetRotation, isAnimating);
MW_COMPONENT(MWCAirportToiletBrush, MWBehaviour, loopSound, minY, maxY, click, isOver, isOn);
MW_COMPONENT(MWCAirportToiletPaperSprites, MWBehaviour, sprites, nrOfPieces, clickable);

} // namespace Mirrowen::Locations
