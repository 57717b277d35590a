/*
 * Runs a mould through its levels and its emptying. Taps or outside calls raise state, and
 * SetState shows the matching look; Spawn checks that the mould is full and stands free, then
 * starts IE_Spawn. That routine moves the mould along the curves in two halves around a pause, and
 * in the middle sets the level to 0 and lets SpawnObject leave the shape. While coSpawn runs,
 * further steps and emptyings are refused, and WhenSaving cuts the motion short.
 */
#include "extensions/crafts/mould.hpp"

#include <algorithm>
#include <cstdint>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/water_mark.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

void MWEFillAndSpawn::WhenStarted() {
    // Taps come through the interactive hooks alone, so that one tap is one step.
    draggable = Get<Core::MWDraggableObject>();
    if (draggable)
        draggable->OnDestroyEvent.Add<&MWEFillAndSpawn::HandleDestroy>(this);
    if (spawnObject)
        spawnObject->SetActive(false);
    if (animationX.Length() == 0)
        animationX = Engine::AnimationCurve{{0, 0}, {0.5f, 0.4f}, {1, 1.5f}};
    // The default height is back at 0 at 0.5 and again at 1, so the mould makes two hops, keyed at
    // 0.7 and 0.5.
    if (animationY.Length() == 0)
        animationY = Engine::AnimationCurve{{0, 0}, {0.25f, 0.7f}, {0.5f, 0}, {0.75f, 0.5f}, {1, 0}};
}

void MWEFillAndSpawn::SetState(int s) {
    // Passing -1 keeps the level and only refreshes the looks.
    if (s != -1)
        state = s;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i])
            states[i]->Owner().SetActive(static_cast<int>(i) == state);
}

void MWEFillAndSpawn::AdvanceState() {
    if (coSpawn.IsRunning())
        return;
    state = std::min(state + 1, static_cast<int>(states.size()) - 1);
    SetState(-1);
}

void MWEFillAndSpawn::Spawn() {
    if (coSpawn.IsRunning() || !draggable)
        return;
    if (state < static_cast<int>(states.size()) - 1 || draggable->IsFalling())
        return;
    if (GetInParent<Core::MWSocket>(true) || Core::FloatsOnWater(Owner()))
        return;
    coSpawn.Restart(this, IE_Spawn());
}

void MWEFillAndSpawn::OnTapped(Ref<MWBehaviour>, Vec2) {
    // Emptying is tried before filling, so the tap that adds the last level does not also turn the
    // mould over; that takes another tap. When Spawn does start, AdvanceState finds the routine
    // running and does nothing.
    if (spawnBy == ReactionType::Tap)
        Spawn();
    if (stateChangeBy == ReactionType::Tap)
        AdvanceState();
}

void MWEFillAndSpawn::SetAnimationState(int i) {
    // Numbers out of range are pulled to the nearest frame; IE_Spawn relies on this when k runs
    // one past the last.
    const int frame = i < 0 ? 0 : std::min(i, static_cast<int>(animationStates.size()) - 1);
    for (std::size_t k = 0; k < animationStates.size(); ++k)
        if (animationStates[k])
            animationStates[k]->Owner().SetActive(static_cast<int>(k) == frame);
}

void MWEFillAndSpawn::Animate(float t) {
    SetWorldPosition(oPos + Vec2{animationX.Evaluate(t), animationY.Evaluate(t)} * animationStrength);
}

// The motion's time runs while the mould moves, counted from each half's first frame, and stands still through the
// pause. Each half turns through the frames in even steps, a step due once the frame under way ends past it. In
// ticks, each change, the middle and the end come on the frames their times are up.
Engine::Routine MWEFillAndSpawn::IE_Spawn() {
    const std::int64_t length = Engine::TicksOf(animationLength);
    const auto frames = static_cast<std::int64_t>(animationStates.size());
    // With 4 frames and a length of 1 second, steps fall due at 0.125, 0.25, 0.375 and 0.5 seconds
    // of a half. The time of the frame under way is added to moved, so a change comes on the frame
    // that reaches its time and not on the one after. Without frames nothing is ever due.
    const auto due = [&](std::int64_t moved, std::int64_t changed) {
        return frames > 0 && 2 * frames * (moved + Engine::TicksOf(Engine::DeltaTime())) >= (changed + 1) * length;
    };
    // A length of 0 never gets here to divide: both loops end before their first pass.
    const auto at = [&](std::int64_t moved) {
        Animate(static_cast<float>(static_cast<double>(moved) / static_cast<double>(length)));
    };
    int k = 0;
    oPos = WorldPosition();
    const Ref<Core::MWPhysics> physics = draggable->Physics();
    if (physics)
        physics->SetSimulated(false);
    OnSpawned.Raise(Ref<MWBehaviour>(this));
    std::int64_t start = Engine::Now().ticks, changed = 0;
    for (std::int64_t moved = 0; 2 * moved < length; moved = Engine::Now().ticks - start) {
        at(moved);
        if (due(moved, changed)) {
            ++changed;
            SetAnimationState(++k);
        }
        co_await Engine::NextFrame();
    }
    // The real length of the first half, which may run slightly past length / 2. The second half
    // counts on from it, so the pause takes no share of the motion.
    const std::int64_t half = Engine::Now().ticks - start;
    Animate(0.5f);
    SetState(0);
    // With 4 frames, four steps have brought k to 4, shown as frame 3; this takes it back to 3, so
    // the first step of the second half shows frame 2.
    --k;
    SpawnObject();
    co_await Engine::Seconds(spawnPause);
    spawnedObject = {};
    co_await Engine::NextFrame();
    start = Engine::Now().ticks;
    changed = 0;
    const std::int64_t end = length - Engine::TicksOf(0.1f);
    for (std::int64_t moved = 0; half + moved < end; moved = Engine::Now().ticks - start) {
        if (due(moved, changed)) {
            ++changed;
            SetAnimationState(--k);
        }
        at(half + moved);
        co_await Engine::NextFrame();
    }
    if (physics)
        physics->SetSimulated(true);
    draggable->BeginDrop();
}

void MWEFillAndSpawn::SpawnObject() {
    if (!spawnObject)
        return;
    Engine::Transform* parent = GetTransform().Parent();
    Engine::SceneObject& copy = *Engine::SceneObject::Instantiate(*spawnObject, parent);
    copy.SetHideFlags(Engine::HideFlags::DontSave);
    copy.SetName("SAND SHAPE");
    copy.GetTransform().SetPosition({WorldPositionX() + offset.x, WorldPositionY() + offset.y, WorldPositionZ()});
    copy.SetActive(true);
    // On a placement surface with an edge or box collider the shape takes the mould's place among
    // the siblings and is ordered by it; elsewhere it is sorted by its lower edge.
    const Ref<Core::MWPlacementCollider> surface = parent ? parent->Owner().Get<Core::MWPlacementCollider>() : nullptr;
    const Ref<Engine::Collider2D> surfaceCollider = surface ? surface->Collider() : nullptr;
    if (surfaceCollider && (dynamic_cast<Engine::EdgeCollider2D*>(surfaceCollider.Get()) ||
                            dynamic_cast<Engine::BoxCollider2D*>(surfaceCollider.Get()))) {
        copy.GetTransform().SetSiblingIndex(GetTransform().SiblingIndex());
        if (const Ref<Engine::SpriteRenderer> r = copy.GetInChildren<Engine::SpriteRenderer>(true)) {
            r->SetSortingOrder(copy.GetTransform().SiblingIndex() + 1);
            r->SetSortingLayerName("S_INTERACTIVE");
        }
        if (const Ref<Engine::SortingGroup> g = surface->Get<Engine::SortingGroup>()) {
            g->SetEnabled(false);
            g->SetEnabled(true);
            g->SetSortingLayerName("S_INTERACTIVE");
        }
        surface->UpdateOrdering();
    } else {
        const Core::Rectangle bounds = Core::MWUtilities::CalculateBoundsFromRenderers(copy, nullptr, {});
        const int order = Core::MWUtilities::GetOrderByY(bounds.yMin());
        if (const Ref<Engine::SortingGroup> g = copy.Get<Engine::SortingGroup>()) {
            g->SetSortingOrder(order);
            g->SetSortingLayerName("S_INTERACTIVE");
        } else if (const Ref<Engine::SpriteRenderer> r = copy.GetInChildren<Engine::SpriteRenderer>(true)) {
            r->SetSortingOrder(order);
            r->SetSortingLayerName("S_INTERACTIVE");
        }
    }
    spawnedObject = Ref<Engine::SceneObject>(&copy);
}

// A save in the first half keeps the mould full, since the level drops only in the middle; a later
// one finds it empty.
void MWEFillAndSpawn::WhenSaving() {
    if (!HasStarted() || !coSpawn.IsRunning())
        return;
    // Saved at rest: back where it stood, upright, and alive again for the next fill.
    coSpawn.Stop();
    Engine::StopAllRoutines(*this);
    SetAnimationState(0);
    SetWorldPosition(oPos);
    if (draggable)
        if (const Ref<Core::MWPhysics> physics = draggable->Physics())
            physics->SetSimulated(true);
}

void MWEFillAndSpawn::HandleDestroy() {
    SetState(0);
}

MW_ENUM(MWEFillAndSpawn::ReactionType, Tap, Extarnal);
MW_REGISTER(MWEFillAndSpawn, Core::MWInteractive) {
    type.Event<&MWEFillAndSpawn::OnSpawned>("OnSpawned");
    MW_FIELDS(MWEFillAndSpawn, state, states, stateChangeBy, spawnObject, offset, spawnPause, spawnBy, animationLength,
              animationStrength, animationX, animationY, animationStates);
}

} // namespace Mirrowen::Extensions
