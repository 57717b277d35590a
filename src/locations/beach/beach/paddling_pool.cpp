/*
 * Floats what lands in the water: the thing is parented to the water, dips, rises part of the way
 * back and gets a wave as wide as itself. The landing starts a routine, the routine starts the
 * dip, and the end of the dip starts the rise. From the start of the dip to the end of the rise
 * its colliders ignore those of the water. A press on the thing ends all this through two
 * listeners that remove themselves, one for the movement and one for the wave.
 */
#include "locations/beach/beach/paddling_pool.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float RiseSeconds = 2, WaveMargin = 0.2f;

Core::Rectangle SpriteBounds(Engine::SceneObject& o) {
    const Core::Rectangle r = Core::MWUtilities::CalculateBoundsFromRenderers(o, nullptr, {});
    // Sizes that are not finite are replaced here, before they can reach a tween's target or a
    // wave's width.
    return std::isfinite(r.width) && std::isfinite(r.height) ? r : Core::Rectangle{};
}

// The name is the only link between a thing and its wave: "duck" gets "duck_wave". It must stay
// the same while the thing floats, or the press will not find the wave.
std::string WaveName(const MWDraggableObject& draggable) {
    return draggable.Owner().Name() + "_wave";
}

} // namespace

float MWCBeachWater::ToTenth(float v) {
    // For example 0.25 becomes 0.2 and 0.75 becomes 0.8.
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10) / 10); // halves go to the even tenth
}

void MWCBeachWater::WhenStarted() {
    waves.clear();
    waterColliders.clear();
    Engine::Transform* parent = GetTransform().Parent();
    // The search starts at the parent, so colliders beside the water count as well as its own.
    for (const Ref<Engine::Collider2D>& c :
         (parent ? parent->Owner() : Owner()).GetAllInChildren<Engine::Collider2D>(true))
        waterColliders.push_back(c);
    placementCollider = Get<Core::MWPlacementCollider>();
    if (placementCollider)
        placementCollider->OnCollision.Add<&MWCBeachWater::HandleCollision>(this);
}

void MWCBeachWater::HandleCollision(const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = collision.rigidbody  ? &collision.rigidbody->Owner()
                                  : collision.collider ? &collision.collider->Owner()
                                                       : nullptr;
    const Ref<MWDraggableObject> d = lander ? lander->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    PlayOnce(*this, splashSound);
    // A kinematic body is not pulled down by gravity, which would work against the tweens.
    if (const Ref<Core::MWPhysics> physics = d->Physics())
        physics->SetKinematic(true);
    // Removing before adding keeps a single listener on a thing that lands again without a press
    // in between.
    d->OnPointerDown.Remove<&MWCBeachWater::StopTween>(this);
    d->OnPointerDown.Add<&MWCBeachWater::StopTween>(this);
    // The tweens work in local heights, so the parent must be set before they read where the thing
    // is.
    Core::MWUtilities::SetParent(*d, this);
    Engine::StartRoutine(*this, YAnimate(d));
}

Routine MWCBeachWater::YAnimate(Ref<MWDraggableObject> draggable) {
    co_await Engine::EndOfFrame();
    // The thing may have been destroyed while the routine waited.
    if (draggable)
        AnimateObject(draggable);
}

void MWCBeachWater::AnimateObject(Ref<MWDraggableObject> draggable) {
    draggable->StopFalling();
    const float h = SpriteBounds(draggable->Owner()).height;
    Engine::Transform& t = draggable->GetTransform();
    // A thing at 1.23 with a height of 0.84 counts as 1.2 and 0.8, and so dips to 1.2 - 0.6 = 0.6.
    const float to = ToTenth(t.LocalPosition().y) - 0.75f * ToTenth(h);
    const Ref<MWCBeachWater> self(this);
    Engine::Tween::Move(t, {0, to, 0})
        .Axes(Engine::Axes::Y)
        .Local()
        .Speed(2 * h)
        .Ease(Engine::Ease::OutCirc)
        .Name("goingDown")
        .OnStart([self, draggable] {
            // The callbacks run later, when the water or the thing may be gone, so both are tested
            // first.
            if (self && draggable)
                self->IgnoreCollision(*draggable, true);
        })
        .OnComplete([self, draggable] {
            if (self && draggable)
                self->DoAnimation(draggable);
        });
    AddWaterEffect(*draggable);
}

void MWCBeachWater::DoAnimation(Ref<MWDraggableObject> draggable) {
    const float h = SpriteBounds(draggable->Owner()).height;
    Engine::Transform& t = draggable->GetTransform();
    const Ref<MWCBeachWater> self(this);
    // The rise gives back a quarter of the height after a dip of about three quarters, so the
    // thing settles roughly half its height below where it landed.
    Engine::Tween::Move(t, {0, t.LocalPosition().y + 0.25f * h, 0}, RiseSeconds)
        .Axes(Engine::Axes::Y)
        .Local()
        .Ease(Engine::Ease::OutElastic)
        .Name("goingUp")
        .OnComplete([self, draggable] {
            if (self && draggable)
                self->IgnoreCollision(*draggable, false);
        });
}

void MWCBeachWater::AddWaterEffect(MWDraggableObject& draggable) {
    draggable.OnPointerDown.Add<&MWCBeachWater::RemoveWaterEffect>(this);
    if (!wave)
        return;
    Engine::SceneObject* made =
        Engine::SceneObject::Instantiate(*wave, waterEffectsContainer ? waterEffectsContainer.Get() : &GetTransform());
    if (!made)
        return;
    made->SetActive(true);
    made->GetTransform().SetPosition({draggable.WorldPositionX(), WaterLine(), 0});
    if (const Ref<Engine::SpriteRenderer> r = made->GetInChildren<Engine::SpriteRenderer>(true)) {
        // A thing 1 wide gets a wave 1.2 wide. The wave is drawn one step above the water's
        // sorting order, or at 1 when the water has no group.
        r->SetSize({SpriteBounds(draggable.Owner()).width + WaveMargin, r->Size().y});
        const Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>();
        r->SetSortingOrder((group ? group->SortingOrder() : 0) + 1);
    }
    made->SetName(WaveName(draggable));
    waves.emplace_back(made);
}

void MWCBeachWater::RemoveWaterEffect(Ref<MWBehaviour> sender) {
    const Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    d->OnPointerDown.Remove<&MWCBeachWater::RemoveWaterEffect>(this);
    const std::string name = WaveName(*d);
    // Waves that are already gone are passed over, since their names can't be read.
    const auto it = std::find_if(waves.begin(), waves.end(),
                                 [&](const Ref<Engine::SceneObject>& w) { return w && w->Name() == name; });
    if (it == waves.end())
        return;
    if (*it && !(*it)->IsDestroyed())
        Engine::DestroyImmediate(**it);
    waves.erase(it);
}

void MWCBeachWater::StopTween(Ref<MWBehaviour> sender) {
    const Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    d->OnPointerDown.Remove<&MWCBeachWater::StopTween>(this);
    // Only the pressed thing's dip and rise end; whatever else floats goes on bobbing.
    Engine::Tween::Stop(d->Owner(), "goingDown");
    Engine::Tween::Stop(d->Owner(), "goingUp");
    // The press may come before the rise has ended, which is where collisions otherwise come back,
    // so they are turned on here too.
    IgnoreCollision(*d, false);
}

void MWCBeachWater::IgnoreCollision(MWDraggableObject& draggable, bool ignore) {
    const Ref<Core::MWPhysics> physics = draggable.Physics();
    if (!physics)
        return;
    // Each of the thing's two colliders is paired with each collider of the water; missing ones
    // are skipped.
    for (const Ref<Engine::Collider2D>& own : {physics->SupportCollider(), physics->DraggableCollider()})
        if (own)
            for (const Ref<Engine::Collider2D>& c : waterColliders)
                if (c)
                    Engine::Physics2D::IgnoreCollision(*own, *c, ignore);
}

MW_COMPONENT(MWCBeachWater, MWBehaviour, waterEffectsContainer, wave, splashSound);

} // namespace Mirrowen::Locations
