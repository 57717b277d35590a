/*
 * Carries one hole through its life: dug open, sown, grown by watering, then dug up again or
 * withered and cleared. PlantSeed parks pooled items above the hole and lets the slot pictures
 * stand in for them; Grow advances the plant, and EndGrowth swaps the pictures for the items. The
 * flags isPlowed, hasPlant, isGrown and isDead decide what a tap or a watering step does, and
 * ResetPlant brings the last three back to empty. A single kill timer, restarted by each effective
 * growth step, ends in KillPlant.
 */
#include "extensions/garden/seed_hole.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "extensions/garden/flower.hpp"
#include "extensions/garden/seed_bag.hpp"

namespace Mirrowen::Extensions {

namespace {

void SetRendererShown(const Ref<Engine::SpriteRenderer>& r, bool on) {
    if (r)
        r->Owner().SetActive(on);
}

// Lands on exactly 1 once the rest is no longer than step: with step 0.02, 0.5 becomes 0.52 and
// 0.99 becomes 1. Values above 1 come down the same way.
float StepTowardOne(float v, float step) {
    return std::abs(1 - v) <= step ? 1 : v + (v < 1 ? step : -step);
}

// One step of growth by scale: x and y move toward 1 by at most step; z stays.
bool GrowTowardOne(Engine::Transform& t, float step) {
    Vec3 s = t.LocalScale();
    s.x = StepTowardOne(s.x, step);
    s.y = StepTowardOne(s.y, step);
    t.SetLocalScale(s);
    // Comparing floats with == works here because StepTowardOne returns 1 itself at the end, not a
    // value near it.
    return s.x == 1 && s.y == 1;
}

} // namespace

// Restores what the stored flags imply but do not hold: listeners, the ground cover and the kill
// timer.
void MWESeedHole::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWESeedHole::OnClicked>(this);
    if (deadPlant && !removeDeadPlantPS)
        removeDeadPlantPS = deadPlant->Get<MWEInstantiateParticleSystem>();
    SetRendererShown(dirt, !isPlowed);
    if (hasPlant) {
        if (isDead) {
            if (deadPlant)
                deadPlant->OnPointerUp.Add<&MWESeedHole::OnDeadPlantTapped>(this);
        } else {
            // The timer is not stored, so a living plant, grown or not, gets the full dyingTime
            // again from here.
            ScheduleKill();
        }
    }
    // A flower slot never takes things itself: its item is picked from the hole.
    for (Ref<Engine::SpriteRenderer>& slot : flowers)
        if (slot)
            if (Ref<MWSocket> s = slot->Get<MWSocket>())
                Engine::Destroy(*s);
}

// Sowing closes the hole again, so a tap on a planted hole also lands here and digs the plant up.
void MWESeedHole::OnClicked() {
    if (!isPlowed)
        ShowSeedHole();
}

void MWESeedHole::ShowSeedHole() {
    isPlowed = true;
    SetRendererShown(dirt, false);
    // Digging clears whatever stands in the hole, living or withered, so an open hole starts out
    // without a plant.
    if (hasPlant)
        ResetPlant();
    PlayOnce(*this, digHoleSound, {.at = this});
    if (plowingParticle) {
        // The copy has no parent, so it takes its place from the hole and its rotation from the
        // template. It is switched on explicitly because the template may be kept inactive.
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*plowingParticle, nullptr);
        copy->GetTransform().SetPosition(GetTransform().Position());
        copy->GetTransform().SetRotation(plowingParticle->GetTransform().Rotation());
        copy->SetActive(true);
        // A puff plays once; its copy goes when it is over.
        Engine::Destroy(*copy, 2);
    }
}

void MWESeedHole::HideSeedHole() {
    isPlowed = false;
    SetRendererShown(dirt, true);
}

// Does not check that the hole is open and empty; the caller has to. The order of steps matters:
// free items are secured first, each slot then gets an item and a picture, and the flags change
// last.
bool MWESeedHole::PlantSeed(MWESeedBag& bag) {
    currentGrowthSprite = 0;
    localGrowSprites = bag.growSprites;
    // Two or more pictures mean growth by pictures; with one or none the plant grows by scale.
    growBySprites = localGrowSprites.size() > 1;
    if (plant) {
        plant->Owner().SetActive(true);
        plant->SetSprite(localGrowSprites.empty() ? nullptr : localGrowSprites[0]);
    }
    const int n = static_cast<int>(flowers.size());
    if (n < 1) {
        Engine::Log(Engine::LogLevel::Error, "No flowers found in seed hole", this);
        return false;
    }
    // The slots themselves are shuffled: the items are parented in slot order, and the end of the growth pairs the
    // i-th item below the hole with slot i.
    Core::MWUtilities::Shuffle(flowers);
    // Asks for one item more than there are slots: five slots want six free items.
    EnsurePoolItems(bag, n + 1);
    for (std::size_t k = 0; k < flowers.size(); ++k) {
        Ref<Engine::SpriteRenderer> slot = flowers[k];
        if (!slot)
            continue;
        Ref<MWDraggableObject> item = TakeItem(bag);
        if (!item) {
            // A slot without an item is switched off and left without a picture, which is how
            // EndGrowth knows to pass over it.
            slot->SetSprite(nullptr);
            slot->SetEnabled(false);
            continue;
        }
        if (bag.exampleDraggable)
            Dress(*item, *bag.exampleDraggable);
        slot->SetEnabled(true);
        // The last-used time is what EnsurePoolItems sorts by, so planting counts as a use. An
        // item that already has the component keeps its own delay.
        Ref<MWEDraggableAutoDestroy> tidy = item->Get<MWEDraggableAutoDestroy>();
        if (!tidy) {
            tidy = &item->Owner().Add<MWEDraggableAutoDestroy>();
            tidy->destroyDelay = 300;
        }
        tidy->SetLastUsed(static_cast<float>(Engine::Now().time));
        // The item becomes a child of the hole now, which shields it from EnsurePoolItems, but
        // waits 100 units above it. Until EndGrowth brings it down, only the slot's picture stands
        // for it.
        item->GetTransform().SetParent(&GetTransform(), false);
        item->GetTransform().SetLocalPosition({0, 100, 0});
        item->SetSortingOrder(100);
        slot->SetSprite(bag.flowerSprite);
        // The layout goes by index after the shuffle, so a given renderer can land in another
        // place at each sowing. Slots beyond the end of flowersSetup stay where they were.
        if (k < bag.flowersSetup.size() && bag.flowersSetup[k]) {
            const Engine::SpriteRenderer& setup = *bag.flowersSetup[k];
            slot->GetTransform().SetLocalPosition(setup.GetTransform().LocalPosition());
            slot->GetTransform().SetLocalRotation(setup.GetTransform().LocalRotation());
            slot->SetFlipX(setup.FlipX());
            slot->SetFlipY(setup.FlipY());
        }
    }
    hasPlant = true;
    isReceivingSeeds = false;
    // A listener sees hasPlant already true and isPlowed still true, since the hole closes after
    // the call.
    if (OnSeedPlanted)
        OnSeedPlanted();
    HideSeedHole();
    return true;
}

// Food is tested before flower, in the same order as in Dress, so a model with both counts as food
// in both places. Without a model, or with one of neither kind, the result is empty and the slots
// get no items.
Ref<Core::MWClickSpawner> MWESeedHole::PoolFor(const MWESeedBag& bag) const {
    if (!bag.exampleDraggable)
        return {};
    if (bag.exampleDraggable->Get<MWEFoodItem>())
        return genericFoodSpawner;
    if (bag.exampleDraggable->Get<MWEFlowerItem>())
        return genericFlowerSpawner;
    return {};
}

// Tops the pool up by destroying idle items of the same kind, oldest use first. With a count of 6
// and 2 available, up to four go; if fewer qualify, the pool simply stays short.
void MWESeedHole::EnsurePoolItems(const MWESeedBag& bag, int count) {
    Ref<Core::MWClickSpawner> pool = PoolFor(bag);
    if (!pool)
        return;
    int available = pool->AvailItemsCount();
    if (available >= count)
        return;
    // The model can be dereferenced here because PoolFor gives a pool only when there is one.
    const bool food = static_cast<bool>(bag.exampleDraggable->Get<MWEFoodItem>());
    // Items the child left lying around longest come back first; items inside a hole are never taken.
    std::vector<std::pair<float, Ref<MWDraggableObject>>> idle;
    // The walk only collects; destroying waits until it is over, so the scene tree does not change
    // under it.
    Engine::World::Current().ForEachScene([&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            for (Ref<MWDraggableObject>& d : root->GetAllInChildren<MWDraggableObject>()) {
                const bool kind =
                    food ? static_cast<bool>(d->Get<MWEFoodItem>()) : static_cast<bool>(d->Get<MWEFlowerItem>());
                if (!kind)
                    continue;
                Ref<Core::MWIdentifier> id = d->Get<Core::MWIdentifier>();
                // Only items made from one of this pool's prefabs qualify.
                if (!id || std::find(pool->prefabsToSpawn.begin(), pool->prefabsToSpawn.end(), id->ID) ==
                               pool->prefabsToSpawn.end())
                    continue;
                // A thing from another game of the family stays; one without a share mark never travelled.
                Ref<Core::MWShareItem> share = d->Get<Core::MWShareItem>();
                if (share && !share->IsFromThisGame())
                    continue;
                // The search starts at the parent and goes up, so an item at any depth below a
                // hole is spared, whether it still waits or is ready for picking.
                if (d->GetTransform().Parent() && d->GetTransform().Parent()->Owner().GetInParent<MWESeedHole>(true))
                    continue;
                Ref<MWEDraggableAutoDestroy> tidy = d->Get<MWEDraggableAutoDestroy>();
                // Without this component there is no last-used time to rank the item by, so it is
                // left alone.
                if (!tidy)
                    continue;
                idle.emplace_back(tidy->LastUsed(), d);
            }
    });
    std::stable_sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [_, d] : idle) {
        if (available >= count)
            break;
        if (!d)
            continue;
        d->DestroyMe();
        ++available;
    }
}

// The result is empty when the model has no pool or the pool hands nothing out; PlantSeed handles
// both alike.
Ref<MWDraggableObject> MWESeedHole::TakeItem(const MWESeedBag& bag) {
    Ref<Core::MWClickSpawner> pool = PoolFor(bag);
    Ref<MWDraggableObject> item;
    if (pool)
        pool->GenerateNewItem(item);
    return item;
}

// Turns a generic pooled item into a likeness of the model by copying its look, drag settings,
// sockets and sounds. Pooled items are reused, so a setting that is not copied here keeps its
// value from the earlier use.
void MWESeedHole::Dress(MWDraggableObject& item, const MWDraggableObject& example) {
    // Both kinds go off first and the model's kind comes back on below, so nothing of an earlier
    // dressing stays enabled.
    if (Ref<MWEFoodItem> f = item.Get<MWEFoodItem>())
        f->SetEnabled(false);
    if (Ref<MWEFlowerItem> f = item.Get<MWEFlowerItem>())
        f->SetEnabled(false);
    Ref<MWSprites> mine = item.Sprites();
    Ref<MWSprites> theirs = example.Sprites();
    Ref<Engine::SpriteRenderer> look = theirs ? theirs->MainSprite() : nullptr;
    if (mine && look)
        if (Ref<Engine::SpriteRenderer> main = mine->MainSprite())
            main->SetSprite(look->GetSprite());
    // Comes after the sprite change, so that the colliders are updated with the new look in place.
    if (Ref<Core::MWPhysics> physics = item.Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
    item.draggableOffset = example.draggableOffset;
    item.SetScale(example.Scale());
    item.draggableRotation = example.draggableRotation;
    item.defaultRotation = example.defaultRotation;
    item.recalcCollider = example.recalcCollider;
    item.dropSound = example.dropSound;
    item.pointerDown = example.pointerDown;
    item.pointerHold = example.pointerHold;
    item.pointerUp = example.pointerUp;
    item.socketTags = example.socketTags;
    item.hoverTags = example.hoverTags;
    item.canBeDestroyed = example.canBeDestroyed;
    if (Ref<MWEFoodItem> model = example.Get<MWEFoodItem>()) {
        Ref<MWEFoodItem> food = item.Get<MWEFoodItem>();
        if (!food)
            food = &item.Owner().Add<MWEFoodItem>();
        food->SetEnabled(true);
        food->foodSprite = model->foodSprite;
        food->shrink = model->shrink;
        food->eatParticleColor = model->eatParticleColor;
        food->foodSprites = model->foodSprites;
        food->foodGameObjects = model->foodGameObjects;
        food->eatOnlyIfCooked = model->eatOnlyIfCooked;
        food->canTakeWith = model->canTakeWith;
        food->cookType = model->cookType;
        food->isCooked = model->isCooked;
        food->respawnFull = model->respawnFull;
        food->isOnlyFood = model->isOnlyFood;
        food->destroyAfterLastState = model->destroyAfterLastState;
        food->generalConsumeSound = model->generalConsumeSound;
        food->customConsumeSound = model->customConsumeSound;
        food->stopPlayingSound = model->stopPlayingSound;
        // Not taken from the model: a reused item may have been left in a later state and has to
        // start from the first.
        food->currentState = 0;
    } else if (example.Get<MWEFlowerItem>()) {
        Ref<MWEFlowerItem> flower = item.Get<MWEFlowerItem>();
        if (!flower)
            flower = &item.Owner().Add<MWEFlowerItem>();
        flower->SetEnabled(true);
    }
}

// Cancelling first keeps a single countdown alive. With dyingTime 300, steps at 0 s and 10 s put
// the withering at 310 s. PlantSeed does not call this, so a new plant's countdown begins with its
// first growth step.
void MWESeedHole::ScheduleKill() {
    killing.Cancel();
    killing = After(*this, dyingTime, &MWESeedHole::KillPlant);
}

void MWESeedHole::Grow() {
    if (!hasPlant || isDead || isGrown)
        return;
    ScheduleKill();
    // Without a plant renderer a step still postpones the withering but grows nothing.
    if (!plant)
        return;
    Engine::Transform& p = plant->GetTransform();
    if (growBySprites) {
        // ResetPlant leaves the plant at DefaultPlantScale for growth by scale; growth by pictures
        // needs it at full size.
        if (p.LocalScale() != Vec3{1, 1, 1})
            p.SetLocalScale({1, 1, 1});
        _currentGrowValue += 1;
        // With three pictures and a limit of 60, step 60 shows the second, step 120 the third, and
        // step 121 ends the growth here. This counts calls, not time, so it goes faster at a
        // higher frame rate.
        if (currentGrowthSprite >= static_cast<int>(localGrowSprites.size()) - 1) {
            EndGrowth(0.2f);
            return;
        }
        if (_currentGrowValue < spriteSwitchLimit)
            return;
        currentGrowthSprite += 1;
        plant->SetSprite(localGrowSprites[static_cast<std::size_t>(currentGrowthSprite)]);
        // The tween can outlive the hole, so the lambda holds a Ref and tests it before it touches
        // this.
        Engine::Tween::PunchScale(plant->Owner(), {1.5f, 1.5f, 0}, 0.5f)
            .OnComplete([this, hole = Ref<MWESeedHole>(this)] {
                if (hole)
                    PlayOnce(*this, grownSound, {.at = this});
            });
        _currentGrowValue = 0;
        return;
    }
    // The plant grows first and the slots follow at double speed. From the sizes ResetPlant sets,
    // with scaleSpeed 1, that is 0.9 s for the plant and about 0.5 s for the flowers, counted in
    // watered time only.
    const float step = scaleSpeed * Engine::DeltaTime();
    if (!GrowTowardOne(p, step))
        return;
    // The first slot to reach full size ends the growth; EndGrowth sets the remaining ones to 1.
    bool done = false;
    for (Ref<Engine::SpriteRenderer>& slot : flowers)
        if (slot && GrowTowardOne(slot->GetTransform(), 2 * step))
            done = true;
    if (done)
        EndGrowth(0);
}

std::vector<Ref<MWDraggableObject>> MWESeedHole::ItemsBelow(bool food) const {
    std::vector<Ref<MWDraggableObject>> found;
    for (Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>()) {
        // The search also covers the hole's own object, which is not an item.
        if (&d->Owner() == &Owner())
            continue;
        const bool kind = food ? static_cast<bool>(d->Get<MWEFoodItem>()) : static_cast<bool>(d->Get<MWEFlowerItem>());
        if (kind)
            found.push_back(d);
    }
    return found;
}

// Pairs items and slots by index, relying on PlantSeed having parented the items in slot order.
// Flowers are looked for only when there is no food below the hole.
void MWESeedHole::EndGrowth(float delay) {
    std::vector<Ref<MWDraggableObject>> items = ItemsBelow(true);
    if (items.empty())
        items = ItemsBelow(false);
    const std::size_t n = std::min(items.size(), flowers.size());
    for (std::size_t i = 0; i < n; ++i) {
        Ref<Engine::SpriteRenderer> slot = flowers[i];
        if (!slot || !slot->Enabled() || !slot->GetSprite())
            continue;
        // Growth by pictures never scales the slots, so they can still be at the 0.01 from
        // ResetPlant.
        slot->GetTransform().SetLocalScale({1, 1, 1});
        MWDraggableObject& item = *items[i];
        if (Ref<MWSprites> sprites = item.Sprites())
            sprites->SetLocalRotation(0);
        // The item takes over the slot's flips as negative scale: a slot flipped in x gives (-1,
        // 1, 1).
        item.GetTransform().SetLocalScale({slot->FlipX() ? -1.f : 1.f, slot->FlipY() ? -1.f : 1.f, 1});
        item.GetTransform().SetPosition(slot->GetTransform().Position());
        slot->SetSprite(nullptr);
        // Growth by pictures has already bounced and sounded at its picture changes.
        if (!growBySprites) {
            Engine::Tween::PunchScale(item.Owner(), {1.1f, 1.1f, 0}, 1).Delay(delay);
            PlayOnce(*this, grownSound, {.at = this});
        }
    }
    // From now on Grow returns early and no longer postpones the kill timer, so a grown plant
    // withers dyingTime after its last growth step.
    isGrown = true;
}

// Reaches only what is still parented below the hole; an item that has been moved elsewhere is
// kept.
void MWESeedHole::ReturnItems() {
    for (Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>())
        if (&d->Owner() != &Owner() && (d->Get<MWEFoodItem>() || d->Get<MWEFlowerItem>()))
            d->DestroyMe();
}

// Leaves isPlowed alone: clearing a withered plant gives an empty but closed hole that must be dug
// before it can be sown.
void MWESeedHole::ResetPlant() {
    // A countdown left running would later kill an empty hole or the next plant.
    killing.Cancel();
    hasPlant = isGrown = isDead = false;
    if (growBySprites) {
        growBySprites = false;
        currentGrowthSprite = 0;
        _currentGrowValue = 0;
    }
    if (plant)
        plant->GetTransform().SetLocalScale({DefaultPlantScale, DefaultPlantScale, 1});
    ReturnItems();
    for (Ref<Engine::SpriteRenderer>& slot : flowers)
        if (slot)
            slot->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    SetRendererShown(plant, false);
    if (deadPlant)
        deadPlant->Owner().SetActive(false);
}

// hasPlant stays true, so the hole counts as taken until ResetPlant runs, while isDead stops
// further growth.
void MWESeedHole::KillPlant() {
    SetRendererShown(plant, false);
    if (deadPlant)
        deadPlant->Owner().SetActive(true);
    ReturnItems();
    isDead = true;
    if (deadPlant)
        deadPlant->OnPointerUp.Add<&MWESeedHole::OnDeadPlantTapped>(this);
}

void MWESeedHole::OnDeadPlantTapped() {
    RemoveDeadPlant();
}

void MWESeedHole::RemoveDeadPlant() {
    // Further taps during the half second before the clearing are ignored.
    if (!isDead || clearing.Pending())
        return;
    // KillPlant adds this listener again for the next plant; leaving it would register it twice.
    if (deadPlant)
        deadPlant->OnPointerUp.Remove<&MWESeedHole::OnDeadPlantTapped>(this);
    if (removeDeadPlantPS)
        removeDeadPlantPS->Play();
    PlayOnce(*this, removeDeadPlantSound, {.at = this});
    // The withered plant stays in view for half a second while the effect starts, then everything
    // is reset at once.
    clearing = After(*this, 0.5f, &MWESeedHole::ResetPlant);
}

// A second call replaces the running one and does not add to it: 3 s asked for again after 1 s
// ends at 4 s, not at 6 s.
void MWESeedHole::Soak(float seconds) {
    if (hasPlant && !isDead && !isGrown)
        soaking.Restart(this, Soaking(seconds));
}

Routine MWESeedHole::Soaking(float seconds) {
    // One second at 0.25 s a frame gives four growth steps; zero or less gives none. If the plant
    // is grown or dies meanwhile, the remaining steps do nothing.
    for (float left = seconds; left > 0; left -= Engine::DeltaTime()) {
        Grow();
        co_await NextFrame();
    }
}

MW_REGISTER(MWESeedHole, MWBehaviour) {
    using H = MWESeedHole;
    // The timers and the soaking routine are not registered, so they do not come back with the
    // fields; WhenStarted builds the kill timer anew.
    MW_FIELDS(H, plant, flowers, plantPreview, flowersPreview, dirt, clickable, deadPlant, removeDeadPlantPS,
              plowingParticle, digHoleSound, grownSound, removeDeadPlantSound, isPlowed, hasPlant, isGrown, isDead,
              isReceivingSeeds, localGrowSprites, growBySprites, currentGrowthSprite, _currentGrowValue,
              spriteSwitchLimit, dyingTime, DefaultPlantScale, scaleSpeed, genericFlowerSpawner, genericFoodSpawner);
    type.Operation<&H::ShowSeedHole>("ShowSeedHole");
    type.Operation<&H::HideSeedHole>("HideSeedHole");
    type.Operation<&H::Grow>("Grow");
}

} // namespace Mirrowen::Extensions
