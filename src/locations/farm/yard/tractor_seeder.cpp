/*
 * Loads a seed bag into the hopper and plants from it. The socket's enter, exit and hold events
 * time how long a bag hovers, and both a long enough hold and a drop end in Dropped, which makes
 * the bag current and starts Load. Load gives the bag object up with DestroyMe once it has shrunk,
 * yet currentSeedBag goes on pointing to it, and PreviewPlants and AddPlant keep working from it
 * until another bag replaces it.
 */
#include "locations/farm/yard/tractor_seeder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Locations {

void MWCNewSeeder::WhenStarted() {
    flowersSpawner = GetInChildren<Core::MWClickSpawner>(true);
    if (flowersSpawner)
        flowersSpawner->itemsLeft = -1;
    socket = GetInChildren<MWSocket>(true);
    if (!socket)
        return;
    socket->OnDraggableEnterOverMe.Add<&MWCNewSeeder::Entered>(this);
    socket->OnDraggableExitOverMe.Add<&MWCNewSeeder::Exited>(this);
    socket->OnDraggableDropOverMe.Add<&MWCNewSeeder::Dropped>(this);
    socket->OnDraggableHoldOverMe.Add<&MWCNewSeeder::Held>(this);
    if (currentSeedBag && seedBagImage)
        if (Ref<MWDraggableObject> bag = currentSeedBag->Get<MWDraggableObject>())
            if (Ref<MWSprites> sprites = bag->Sprites())
                if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
                    seedBagImage->SetSprite(main->GetSprite());
}

void MWCNewSeeder::Entered() {
    draggableEnterTime = Engine::Time();
}

void MWCNewSeeder::Exited() {
    draggableEnterTime = -1;
}

// An enter time of -1 means that no bag is being timed. A bag that enters at 10.0 is left alone at
// 10.4, but at 10.6 it has been held for 0.6 seconds, more than addSeedTime, and is loaded.
// Setting the time back to -1 first keeps further hold events from loading it again.
void MWCNewSeeder::Held(Ref<MWDraggableObject> draggable, Vec2) {
    if (draggableEnterTime == -1 || Engine::Time() - draggableEnterTime <= addSeedTime)
        return;
    draggableEnterTime = -1;
    Dropped(draggable);
}

void MWCNewSeeder::Dropped(Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWESeedBag> bag = draggable->Get<Extensions::MWESeedBag>();
    // The current bag is ignored, so letting go of a bag that Held has just loaded does not start
    // its loading over.
    if (!bag || bag == currentSeedBag)
        return;
    // The bag before goes back to its pool only while it is still shrinking into the hopper: once in, it is
    // already there, and a child may have taken it out again since.
    if (loading.IsRunning()) {
        loading.Stop();
        if (currentSeedBag)
            currentSeedBag->DestroyMe();
    }
    currentSeedBag = bag;
    exampleDraggable = bag->exampleDraggable;
    PlayOnce(*this, bag->seedingSound, {.at = this});
    loading.Restart(this, Load(draggable));
    if (seedBagImage)
        if (Ref<MWSprites> sprites = draggable->Sprites())
            if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
                seedBagImage->SetSprite(main->GetSprite());
}

Routine MWCNewSeeder::Load(Ref<MWDraggableObject> bag) {
    const Vec3 from = bag->GetTransform().Position();
    const Vec3 to = socket->GetTransform().Position();
    const Vec3 scale = bag->GetTransform().LocalScale();
    co_await Over(ShrinkTime, [&](float t) {
        if (!bag)
            return false;
        const float fly = std::min(1.f, t * ShrinkTime / FlyTime);
        bag->GetTransform().SetPosition(Engine::Lerp(from, to, Engine::Evaluate(Engine::Ease::OutExpo, fly)));
        bag->GetTransform().SetLocalScale(
            Engine::Lerp(scale, Vec3{0, 0, 0}, Engine::Evaluate(Engine::Ease::OutExpo, t)));
        return true;
    });
    if (bag)
        bag->DestroyMe();
}

// A room is saved with the bag back in its pool, not half-way into the hopper.
void MWCNewSeeder::WhenSaving() {
    if (!loading.IsRunning())
        return;
    // Stopping Load also skips the DestroyMe at its end, so the bag is given up here.
    loading.Stop();
    if (currentSeedBag)
        currentSeedBag->DestroyMe();
}

void MWCNewSeeder::PreviewPlants(bool show) {
    if (!currentSeedBag)
        return;
    if (show)
        currentSeedBag->ShowPreview();
    else
        currentSeedBag->HidePreview();
}

void MWCNewSeeder::PlayParticle() {
    if (!seedParticle)
        return;
    if (Ref<Engine::ParticleSystem> ps = seedParticle->ParticleSystem()) {
        ps->GetTransform().SetLocalEulerAngles({90, 0, 0});
        ps->Play();
    }
}

// The sowing sound plays before the planting is tried, whatever comes of it. The hole's preview is
// hidden only if PlantSeed reports success.
void MWCNewSeeder::AddPlant(Ref<MWSocket> holeSocket) {
    if (!currentSeedBag)
        return;
    Ref<Extensions::MWESeedHole> hole = holeSocket->Get<Extensions::MWESeedHole>();
    if (!hole)
        return;
    PlayOnce(*this, currentSeedBag->seedingSound, {.at = this});
    if (hole->PlantSeed(*currentSeedBag) && hole->plantPreview)
        hole->plantPreview->Owner().SetActive(false);
}

MW_COMPONENT(MWCNewSeeder, MWBehaviour, seedBagImage, seedParticle, attached, currentSeedBag, flowersSpawner,
             exampleDraggable);

} // namespace Mirrowen::Locations
