/*
 * Shows an object while the food is held and, for liquids, makes the food vanish after it is let
 * go. Pressing and releasing the draggable drive it: Up decides whether the food may stay, and
 * otherwise starts YVanish, which runs the effect and hands the draggable back last.
 */
#include "extensions/food/food_from_a_tray.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

namespace {
// Gives "Tray/Scoop" for an object Scoop under Tray, and "/Scoop" for one without a parent.
std::string Where(const MWBehaviour& b) {
    const Engine::Transform* parent = b.GetTransform().Parent();
    return (parent ? parent->Owner().Name() : std::string()) + "/" + b.Owner().Name();
}
} // namespace

void MWEFoodItemFromTray::WhenStarted() {
    Fill(draggable);
    Fill(food);
    // Up and YVanish use draggable and food untested, so nothing is subscribed unless both were
    // found.
    if (!draggable || !food) {
        Engine::LogError("{}{}{}{}", err1,
                         !draggable ? "MWEFoodItemFromTray needs a Draggable to operate on "
                                    : "MWEFoodItemFromTray needs a FoodItem to operate on ",
                         Where(*this), err2);
        SetEnabled(false);
        return;
    }
    draggable->OnPointerDown.Add<&MWEFoodItemFromTray::Down>(this);
    draggable->OnPointerUp.Add<&MWEFoodItemFromTray::Up>(this);
    food->OnConsumed.Add<&MWEFoodItemFromTray::Consumed>(this);
}

void MWEFoodItemFromTray::Down(Engine::Vec2) {
    if (showWhenInAir)
        showWhenInAir->SetActive(true);
}

void MWEFoodItemFromTray::Up(Engine::Vec2) {
    if (showWhenInAir)
        showWhenInAir->SetActive(false);
    if (!Owner().ActiveInHierarchy() || !isLiquid)
        return;
    if (Engine::Ref<Core::MWPhysics> physics = draggable->Physics())
        if (Engine::Ref<Engine::Collider2D> c = physics->DraggableCollider())
            c->SetEnabled(false);
    // Only the direct parent is asked for a socket, so the drop must have moved the food under its
    // socket before this runs. With allowInSocketTags empty, no socket keeps it.
    if (Engine::Transform* parent = GetTransform().Parent())
        if (Engine::Ref<Core::MWSocket> socket = parent->Owner().Get<Core::MWSocket>())
            for (const Core::SensitiveType& tag : allowInSocketTags)
                if (socket->socketTag == tag)
                    return;
    vanishing.Restart(this, YVanish());
}

Engine::Routine MWEFoodItemFromTray::YVanish() {
    co_await Engine::Seconds(destroyDelay);
    // An object that belongs to no scene is a template to copy. With destroyDelay 0.5 and
    // destroyLength 1, a scene object shows from 0.5 to 1.5 seconds after release, while a
    // template's copy appears at 1.5 and is destroyed at 3.5.
    const bool isTemplate = destroyGameObject && !destroyGameObject->GetScene();
    if (destroyGameObject && !isTemplate)
        destroyGameObject->SetActive(true);
    co_await Engine::Seconds(destroyLength);
    if (showWhenInAir)
        showWhenInAir->SetActive(false);
    Engine::SceneObject* effect = nullptr;
    if (isTemplate) {
        effect = Engine::SceneObject::Instantiate(*destroyGameObject);
        effect->SetHideFlags(Engine::HideFlags::DontSave);
        effect->GetTransform().SetPosition(GetTransform().Position());
        // The colour is set while the copy is still inactive, so its first particles already have
        // it.
        for (const Engine::Ref<Engine::ParticleSystem>& ps : effect->GetAllInChildren<Engine::ParticleSystem>(true))
            ps->startColor = food->eatParticleColor;
        // A template waits inactive: its copy plays once, and goes when it is over.
        effect->SetActive(true);
        // Systems that didn't start by themselves on activation are started here, without
        // restarting the others.
        for (const Engine::Ref<Engine::ParticleSystem>& ps : effect->GetAllInChildren<Engine::ParticleSystem>())
            if (!ps->IsPlaying())
                ps->Play();
        Engine::Destroy(*effect, EffectSeconds);
    } else if (destroyGameObject) {
        destroyGameObject->SetActive(false);
        effect = destroyGameObject.Get();
    }
    // Either kind of effect takes the food's sorting order and layer, to be drawn at the same
    // depth.
    if (effect)
        for (const Engine::Ref<Engine::Renderer>& r : effect->GetAllInChildren<Engine::Renderer>(true)) {
            r->SetSortingOrder(draggable->SortingOrder());
            r->SetSortingLayerId(draggable->SortingLayerID());
        }
    // Once, through the draggable: a spawner counts each return.
    draggable->DestroyMe();
}

MW_COMPONENT(MWEFoodItemFromTray, Core::MWBehaviour, food, draggable, showWhenInAir, isLiquid, destroyGameObject,
             destroyDelay, destroyLength, allowInSocketTags, err1, err2);

} // namespace Mirrowen::Extensions
