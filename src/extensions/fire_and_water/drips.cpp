#include "extensions/fire_and_water/drips.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/fire_and_water/rain_drop.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* DropCall = "DropRain";
constexpr int ShortestPause = 2, LongestPause = 4; // whole seconds between calls
constexpr int WaitingOrder = 500;
} // namespace

void MWERaindropController::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

void MWERaindropController::WhenDestroyed() {
    Core::MWSharingHooks::onBeforeSave.Remove<&MWERaindropController::HandleBeforeSave>(this);
}

Engine::Routine MWERaindropController::Begin() {
    Core::MWSharingHooks::onBeforeSave.Add<&MWERaindropController::HandleBeforeSave>(this);
    if (rainRCompList.empty())
        co_return;
    while (!rainRCompList.front().IsAssigned())
        co_await Engine::NextFrame();
    rainDrops.clear();
    for (const Core::RGameObject& r : rainRCompList)
        if (Engine::SceneObject* o = r)
            if (Ref<MWERainDrop> drop = o->Get<MWERainDrop>()) {
                rainDrops.push_back(drop);
                o->SetActive(false);
            }
    Engine::CancelInvoke(*this);
    ScheduleNext();
}

void MWERaindropController::ScheduleNext() {
    Engine::Invoke(*this, DropCall, static_cast<float>(Engine::GameRandom().Range(ShortestPause, LongestPause + 1)));
}

void MWERaindropController::DropRain() {
    if (current < static_cast<int>(rainDrops.size())) {
        if (Ref<MWERainDrop> drop = rainDrops[static_cast<std::size_t>(current)]) {
            drop->Owner().SetActive(true);
            // A drop that lands somewhere can be picked up like any fallen thing.
            if (Ref<Core::MWDraggableObject> d = drop->Get<Core::MWDraggableObject>()) {
                if (Ref<Core::MWPhysics> physics = d->Physics())
                    if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                        c->SetEnabled(true);
                d->BeginDrop();
            }
        }
        ++current;
    } else {
        current = 0;
        for (Ref<MWERainDrop>& drop : rainDrops)
            if (drop)
                PutBack(*drop);
    }
    ScheduleNext();
}

void MWERaindropController::PutBack(MWERainDrop& drop) const {
    drop.GetTransform().SetParent(&GetTransform(), false);
    drop.GetTransform().SetLocalPosition({0, 0, 0});
    drop.Owner().SetActive(false);
    if (Ref<Core::MWDraggableObject> d = drop.Get<Core::MWDraggableObject>()) {
        d->UpdateSorting(WaitingOrder, Core::SpriteLayer::S_INTERACTIVE);
        if (Ref<Core::MWPhysics> physics = d->Physics())
            if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(false);
    }
}

void MWERaindropController::HandleBeforeSave() {
    for (Ref<MWERainDrop>& drop : rainDrops)
        if (drop) {
            drop->GetTransform().SetParent(&GetTransform(), false);
            drop->GetTransform().SetLocalPosition({0, 0, 0});
            drop->Owner().SetActive(true);
        }
}

MW_REGISTER(MWERaindropController, MWBehaviour) {
    MW_FIELDS(MWERaindropController, rainRCompList, current);
    type.Operation<&MWERaindropController::DropRain>("DropRain");
}

} // namespace Mirrowen::Extensions
