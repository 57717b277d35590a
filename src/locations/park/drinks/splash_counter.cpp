/*
 * Makes a copy of the template for each touch of a draggable thing and destroys one copy when that
 * thing parts from the counter. The list of pairs ties things to their splashes, in the order of
 * landing, and playing is left to a routine that waits first.
 */
#include "locations/park/drinks/splash_counter.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1GroundParticleSystem::WhenCollisionEnter(const Engine::Collision2D& collision) {
    Engine::Collider2D* other = collision.collider.Get();
    // Only a collider whose own object carries the draggable counts; other touches make no splash.
    Ref<MWDraggableObject> draggable = other ? other->GetTransform().Owner().Get<MWDraggableObject>() : nullptr;
    if (!draggable || !ps)
        return;
    Engine::SceneObject* splash = Engine::SceneObject::Instantiate(*ps, &GetTransform());
    const Vec2 at = draggable->WorldPosition();
    // The splash stays where the thing was at the touch and does not follow it afterwards.
    splash->GetTransform().SetPosition({at.x, at.y, 0});
    splash->GetTransform().SetRotation(ps->GetTransform().Rotation());
    splash->SetHideFlags(Engine::HideFlags::DontSave);
    splash->SetActive(true);
    Engine::StartRoutine(*this, PlayLater(splash));
    items.emplace_back(draggable, splash);
}

Routine MWCBrisko1GroundParticleSystem::PlayLater(Ref<Engine::SceneObject> splash) {
    co_await Seconds(delay);
    // The thing may have been lifted off during the wait and its splash destroyed, so it is tested
    // again here.
    if (splash)
        if (Ref<Engine::ParticleSystem> system = splash->GetInChildren<Engine::ParticleSystem>())
            system->Play(true);
}

// The oldest splash of the thing that left goes.
void MWCBrisko1GroundParticleSystem::WhenCollisionExit(const Engine::Collision2D& collision) {
    Engine::Collider2D* other = collision.collider.Get();
    Ref<MWDraggableObject> draggable = other ? other->GetTransform().Owner().Get<MWDraggableObject>() : nullptr;
    if (!draggable)
        return;
    // A thing that touched twice has two entries, and the search from the front finds the earlier
    // one.
    auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.first == draggable; });
    if (at == items.end() || !at->second)
        return;
    Ref<Engine::SceneObject> splash = at->second;
    items.erase(at);
    Engine::Destroy(*splash);
}

MW_COMPONENT(MWCBrisko1GroundParticleSystem, MWBehaviour, ps, delay);

} // namespace Mirrowen::Locations
