/*
 * Drives the pouring from hold events: HandleHold looks for a bowl and starts YPour, which then
 * runs by itself frame by frame. YPour tilts the sprites, adds pieces to the bowl and tilts back,
 * and ClosestBowl is asked again on the way, so moving the box ends or redirects the pour. The
 * shared state is _bowl, the current target, which both the hold events and the routine write.
 * Release and disabling cut everything short through StopActions.
 */
#include "extensions/food/cereal_box.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/physics_2d_extensions.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/physics/physics_2d.hpp"
#include "extensions/liquids/bowl.hpp"

namespace Mirrowen::Extensions {

void MWECereal::WhenStarted() {
    _draggable = Get<MWDraggableObject>();
    if (!_draggable)
        return;
    _draggable->OnPointerUp.Add<&MWECereal::HandleUp>(this);
    _draggable->OnPointerHold.Add<&MWECereal::HandleHold>(this);
}

void MWECereal::WhenDisabled() {
    StopActions();
}

// Turns the sprites' transform instead of the box's own. Null without a draggable or sprites,
// which callers must check.
Engine::Transform* MWECereal::Tilted() const {
    if (!_draggable)
        return nullptr;
    Ref<Core::MWSprites> sprites = _draggable->Sprites();
    return sprites ? &sprites->GetTransform() : nullptr;
}

void MWECereal::HandleHold(Vec2) {
    _bowl = ClosestBowl();
    // Hold events keep coming while the box is held; restarting a running routine would begin the
    // delay and the tilt again each time.
    if (_bowl && !_pourRoutine.IsRunning())
        _pourRoutine.Restart(this, YPour());
}

void MWECereal::HandleUp(Vec2) {
    StopActions();
}

// Snaps the box upright with no animation. The sound controller is stopped but kept, so the next
// pour can play it again.
void MWECereal::StopActions() {
    if (Engine::Transform* t = Tilted())
        t->SetLocalEulerAngles({0, 0, 0});
    if (instPs)
        instPs->Stop();
    if (_soundController)
        _soundController->Stop();
    _pourRoutine.Stop();
    _bowl = {};
}

bool MWECereal::IsCovered(MWEBowl& bowl, const std::vector<Ref<Core::IRequireOrderAndLayerUpdate>>& inputs) const {
    for (const Ref<Core::IRequireOrderAndLayerUpdate>& input : inputs) {
        // The bowl's own contents and whatever carries the bowl do not count as covering it.
        if (!input || input->GetTransform().IsChildOf(&bowl.GetTransform()) ||
            bowl.GetTransform().IsChildOf(&input->GetTransform()))
            continue;
        Ref<Engine::SortingGroup> mine = bowl.GetInParent<Engine::SortingGroup>(true);
        Ref<Engine::SortingGroup> theirs = input->SortingGroup();
        if (!mine || !theirs || !Core::RenderUtilities::IsAInFront(*theirs, *mine))
            continue;
        if (!Core::Physics2DExtensions::IsInsideGameObject(bowl.Owner(), input->Owner()))
            continue;
        // Objects sitting in a socket are passed over, even when drawn in front.
        if (auto* d = dynamic_cast<MWDraggableObject*>(input.Get()); d && d->HaveASocketParent())
            continue;
        // The first input to get this far decides alone. One under the bowl's own parent does not
        // hide it; a bowl without a parent is hidden by any such input.
        Engine::Transform* parent = bowl.GetTransform().Parent();
        return !parent || !input->GetTransform().IsChildOf(parent);
    }
    return false;
}

Ref<MWEBowl> MWECereal::ClosestBowl() {
    if (!_draggable)
        return {};
    Ref<Core::MWPhysics> physics = _draggable->Physics();
    Ref<Engine::Collider2D> mine = physics ? physics->DraggableCollider() : nullptr;
    if (!mine)
        return {};
    // Room for 32 overlapping colliders.
    std::array<Ref<Engine::Collider2D>, 32> hits;
    const bool triggers = Engine::Physics2D::QueriesHitTriggers();
    // This is a global physics setting, so it is put back right after the query; otherwise other
    // queries would start to hit triggers as well.
    Engine::Physics2D::SetQueriesHitTriggers(true);
    const int n = Engine::Physics2D::OverlapCollider(*mine, hits, Core::MWCameraManager::InteractiveLayer());
    Engine::Physics2D::SetQueriesHitTriggers(triggers);
    const Vec2 at = WorldPosition();
    const std::vector<Ref<Core::IRequireOrderAndLayerUpdate>> inputs = physics->IsOverIInputs(at);
    Ref<MWEBowl> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = n - 1; i >= 0; --i) {
        const Ref<Engine::Collider2D>& c = hits[static_cast<std::size_t>(i)];
        Ref<MWEBowl> bowl = c ? c->GetInParent<MWEBowl>(true) : nullptr;
        // Full bowls are skipped, so filling the current bowl makes the next search return another
        // one or none, and that ends the pouring loop. A bowl inside the box is no target either.
        if (!bowl || bowl->IsFull() || bowl->GetTransform().IsChildOf(&GetTransform()))
            continue;
        const float dx = bowl->WorldPositionX() - at.x;
        // For a box that pours left, a bowl 0.1 to the right still passes, one 0.2 to the right
        // does not; the other kind mirrors this.
        if ((leftPour && dx > SideMargin) || (!leftPour && dx < -SideMargin))
            continue;
        if (IsCovered(*bowl, inputs))
            continue;
        // Zero when the box's position lies inside the collider. The hits are walked from last to
        // first with a strict comparison, so of two equal distances the later hit wins.
        const float distance = c->OverlapPoint(at) ? 0 : (c->ClosestPoint(at) - at).Magnitude();
        if (!best || distance < bestDistance) {
            best = bowl;
            bestDistance = distance;
        }
    }
    return best;
}

// Turns the box towards an angle the short way over TiltAnimationSpeed, while the bowl stays (or stays away).
Engine::Routine MWECereal::YTilt(float to, bool whileBowl) {
    Engine::Transform* t = Tilted();
    if (!t)
        co_return;
    const float from = t->LocalEulerAngles().z;
    // Gives a turn between -180 and 180 degrees. Coming back from -45, read as 315: 0 - 315 + 540
    // = 225, less 180 is 45, a short turn forward instead of 315 degrees back.
    float delta = std::fmod(to - from + 540.f, 360.f) - 180.f;
    // In ticks, so that the tilt ends on the frame its time is up whatever the time it starts at.
    const std::int64_t start = Engine::Now().ticks;
    const std::int64_t length = Engine::TicksOf(TiltAnimationSpeed);
    const auto elapsed = [&] { return Engine::Now().ticks - start; };
    // While straightening, _bowl is not searched for here; a hold event that finds one ends the
    // loop, and YPour can tip again from the angle reached.
    while (elapsed() < length && (whileBowl ? _bowl && !_bowl->IsFull() : !_bowl)) {
        const float k = static_cast<float>(static_cast<double>(elapsed()) / static_cast<double>(length));
        t->SetLocalEulerAngles({0, 0, from + delta * k});
        co_await Engine::NextFrame();
        if (whileBowl)
            _bowl = ClosestBowl();
    }
    // An interrupted tilt keeps its angle; a finished one lands exactly on the target, which the
    // last frame's fraction would miss.
    if (elapsed() >= length)
        t->SetLocalEulerAngles({0, 0, to});
}

Engine::Routine MWECereal::YPour() {
    co_await Engine::Seconds(addItemDelay);
    while (true) {
        co_await YTilt(leftPour ? TiltAngle : -TiltAngle, true);
        if (!_soundController && fillSound)
            _soundController = Core::BorrowSound(*this, fillSound, {.keep = true});
        if (_soundController)
            _soundController->Play();
        if (instPs && !instPs->IsPlaying())
            instPs->Play();
        // A piece at once, then one on each frame more than PieceTime past the last.
        std::optional<std::int64_t> last;
        while (_bowl && !_bowl->IsFull()) {
            // The wait counts from the frame of the last piece. With frames 0.08 s apart, pieces
            // fall at 0, 0.24 and 0.48 s, and the overshoot is not made up.
            if (!last || Engine::Now().ticks - *last > Engine::TicksOf(PieceTime)) {
                _bowl->AddItem(cerealSprite);
                last = Engine::Now().ticks;
            }
            co_await Engine::NextFrame();
            _bowl = ClosestBowl();
        }
        if (instPs)
            instPs->Stop();
        if (_soundController)
            _soundController->Stop();
        co_await YTilt(0, false);
        _bowl = ClosestBowl();
        // Another bowl in reach is served without a new addItemDelay and without OnFinnished.
        if (_bowl && !_bowl->IsFull())
            continue;
        // Raised when the pour runs out of bowls. Releasing or disabling the box stops the routine
        // first, so neither raises it.
        OnFinnished(Ref<MWBehaviour>(this));
        StopActions();
        co_return;
    }
}

MW_REGISTER(MWECereal, Core::MWBehaviour) {
    using C = MWECereal;
    type.Event<&C::OnFinnished>("OnFinnished");
    MW_FIELDS(C, leftPour, cerealSprite, instPs, addItemDelay, fillSound)
}

} // namespace Mirrowen::Extensions
