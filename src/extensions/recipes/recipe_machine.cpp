/*
 * Takes objects brought over a region as ingredients and completes recipes from them. Enter and
 * drop events go through AddDraggable, which starts a throw or a pour as a routine; both moves end
 * in ReceiveIngredient, which marks matching ingredients and lets ProcessRecipe finish the first
 * recipe with none left open. The maps throws and spinners, keyed by object id, tell which moves
 * are running, so that an object gets one at a time. A finished recipe clears canCraft, and no new
 * move starts until ResetAll sets it again.
 */
#include "extensions/recipes/recipe_machine.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/recipes/stand_mixer.hpp"

namespace Mirrowen::Extensions {

namespace {

std::string LowerName(std::string s) {
    // The unsigned char matters: tolower is undefined for negative values, which a plain char can
    // hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// Expects a name already in lower case and lowers just the key. The key may stand anywhere, so
// "Flour" is found in "bag_flour_2". An empty key must be refused, since find would report it in
// every name.
bool NameHolds(const std::string& lowerName, const std::string& key) {
    return !key.empty() && lowerName.find(LowerName(key)) != std::string::npos;
}
// The routines ask this again after each wait, as the object may be destroyed while they are
// suspended.
bool GoneDraggable(const Ref<MWDraggableObject>& d) {
    return !d || d->IsDestroyed();
}
// The system an effect maker below made, else the first one below.
Ref<Engine::ParticleSystem> FindParticleSystem(const Ref<Engine::SceneObject>& holder) {
    if (!holder)
        return {};
    if (Ref<MWEInstantiateParticleSystem> maker = holder->GetInChildren<MWEInstantiateParticleSystem>(true))
        if (Ref<Engine::ParticleSystem> made = maker->ParticleSystem())
            return made;
    return holder->GetInChildren<Engine::ParticleSystem>(true);
}

} // namespace

// The region is looked for among the children; without one no handler is added and the machine
// receives nothing.
void MWECrafting::WhenCreated() {
    hovering = GetInChildren<Core::MWHovering>(true);
    if (hovering) {
        hovering->OnDraggableEnterRegion.Add<&MWECrafting::HandleEnter>(this);
        hovering->OnDraggableDropOverRegion.Add<&MWECrafting::HandleDrop>(this);
        hovering->OnDraggableLeaveRegion.Add<&MWECrafting::HandleLeave>(this);
    }
}

void MWECrafting::WhenStarted() {
    if (throwingReceiveSound)
        throwingAc = Core::BorrowSound(*this, throwingReceiveSound, {.keep = true, .at = this});
    if (pouringReceiveSound)
        pouringAc = Core::BorrowSound(*this, pouringReceiveSound, {.keep = true, .at = this});
    // A bowl that made its recipe before the room was saved keeps its filling, as it had it.
    if (fillObject && IsEmptyInventory() && canCraft)
        fillObject->SetActive(false);
    if (globalEffect.go)
        globalEffect.go->SetActive(false);
    for (Recipe& r : recipes)
        if (r.effect.go)
            r.effect.go->SetActive(false);
    psSolid = FindParticleSystem(solidParticleSystem);
    psLiquid = FindParticleSystem(liquidParticleSystem);
    if (psSolid)
        psSolid->Stop();
    if (psLiquid)
        psLiquid->Stop();
}

void MWECrafting::WhenDestroyed() {
    ClearInventory();
    ResetAll();
    lastRecipe = -1;
}

// --- Region events.

void MWECrafting::HandleEnter(Ref<MWDraggableObject> draggable, Vec2) {
    // A dead object leaves currentDraggable as it was. YThrow reads that field after its wait to
    // learn whether something is still over the machine.
    if (GoneDraggable(draggable))
        return;
    currentDraggable = draggable;
    // Entering starts a throw that can still be called off; the drop handler passes false and so
    // commits it.
    AddDraggable(*draggable, true);
}

void MWECrafting::HandleDrop(Ref<MWDraggableObject> draggable, Vec2) {
    if (GoneDraggable(draggable))
        return;
    // A release raises the leave first, so what the machine does not take must get its food and bottle back here.
    if (!AddDraggable(*draggable, false))
        SetConsumers(*draggable, true);
}

void MWECrafting::HandleLeave(Ref<MWDraggableObject> draggable, Vec2) {
    // Cleared before the check for a dead object, so the field never keeps one that left by being
    // destroyed.
    currentDraggable = {};
    if (GoneDraggable(draggable))
        return;
    SetConsumers(*draggable, true);
    const Ingredient* ingredient = IsValidIngredient(*draggable);
    if (!ingredient)
        return;
    // An egg whose food is still in state 0 is no ingredient yet. AddDraggable refuses it by the
    // same test, so its leaving must not touch the stream or the sound.
    const std::string name = LowerName(draggable->Owner().Name());
    if (name.find("egg") != std::string::npos)
        if (Ref<MWEFoodItem> food = draggable->Get<MWEFoodItem>(); food && food->currentState == 0)
            return;
    // The entry is set to false, not erased: YPour sees that on its next frame and starts the tilt
    // back, which erases it at the end.
    if (ingredient->liquid) {
        if (auto it = spinners.find(draggable->Id()); it != spinners.end())
            it->second = false;
        StopStream();
    }
    if (pouringAc)
        pouringAc->Stop();
}

// Either component may be absent; whichever is there is switched.
void MWECrafting::SetConsumers(MWDraggableObject& draggable, bool enabled) {
    if (Ref<MWEFoodItem> food = draggable.Get<MWEFoodItem>())
        food->SetEnabled(enabled);
    if (Ref<MWEBottle> bottle = draggable.Get<MWEBottle>())
        bottle->SetEnabled(enabled);
}

void MWECrafting::StopStream() {
    if (psLiquid) {
        psLiquid->Stop();
        // Stop ends the emission, and Clear also removes the particles already in the air.
        psLiquid->Clear();
    }
}

void MWECrafting::StopPour(MWDraggableObject& draggable) {
    if (auto it = spinners.find(draggable.Id()); it != spinners.end())
        it->second = false;
    StopStream();
    if (pouringAc)
        pouringAc->Stop();
}

// Returns true when the machine takes the object or already has it in a move, and false when
// HandleDrop must give its consumers back. Checks run from the running throw through canCraft and
// the ingredient match to the kind of move.
bool MWECrafting::AddDraggable(MWDraggableObject& draggable, bool canCancel) {
    // Over the machine it must neither be eaten nor pour.
    SetConsumers(draggable, false);
    // One throw per object: a drop while one runs only makes it sure.
    if (auto it = throws.find(draggable.Id()); it != throws.end() && it->second.routine.IsRunning()) {
        if (!canCancel)
            it->second.cancellable = false;
        if (Ref<Core::MWPhysics> physics = draggable.Physics())
            physics->SetSimulated(false);
        return true;
    }
    // Asked after the running throw, so an object already in flight still counts as taken when
    // another one has just completed a recipe.
    if (!canCraft)
        return false;
    const Ingredient* ingredient = IsValidIngredient(draggable);
    if (!ingredient)
        return false;
    const std::string name = LowerName(draggable.Owner().Name());
    if (name.find("egg") != std::string::npos)
        if (Ref<MWEFoodItem> food = draggable.Get<MWEFoodItem>(); food && food->currentState == 0)
            return false;
    // Names holding "milk" go on to the pour below. Other liquids are turned down here, and
    // everything solid is thrown.
    if (name.find("milk") == std::string::npos) {
        if (ingredient->liquid) {
            StopPour(draggable);
            return false;
        }
        if (!Owner().ActiveInHierarchy())
            return false;
        Throw& t = throws[draggable.Id()];
        // Set before the routine starts, because YThrow reads this flag from the map to decide
        // whether to wait.
        t.cancellable = canCancel;
        t.routine = Engine::StartRoutine(*this, YThrow(Ref<MWDraggableObject>(&draggable), *ingredient));
        return true;
    }
    // An entry of either value means a pour or a tilt back is running, and a second routine would
    // turn the same sprites against it.
    if (spinners.contains(draggable.Id()))
        return true;
    if (!Owner().ActiveInHierarchy())
        return false;
    // The entry must exist before the routine starts: YPour turns a pour without one into a tilt
    // back.
    spinners[draggable.Id()] = true;
    Engine::StartRoutine(*this, YPour(Ref<MWDraggableObject>(&draggable), *ingredient, true));
    StopStream();
    return true;
}

// Stays true during the tilt back as well, until YPour erases the entry.
bool MWECrafting::IsSpinning(const MWDraggableObject& d) const {
    return spinners.contains(d.Id());
}

// --- Moves.

Engine::Routine MWECrafting::YThrow(Ref<MWDraggableObject> draggable, Ingredient ingredient) {
    const Engine::ObjectId id = draggable->Id();
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->SetSimulated(false);
    StopStream();
    if (throws[id].cancellable) {
        co_await Engine::Seconds(CancelTime);
        if (GoneDraggable(draggable)) {
            throws.erase(id);
            co_return;
        }
        // Called off only if no drop came during the wait, nothing is over the machine and the
        // object is no bottle. A release over the machine also empties currentDraggable through
        // its leave, but the drop that follows clears cancellable and the throw goes on.
        if (throws[id].cancellable && !currentDraggable && !draggable->Get<MWEBottle>()) {
            if (Ref<Core::MWPhysics> physics = draggable->Physics())
                physics->SetSimulated(true);
            draggable->SetWorldRotation(0);
            SetConsumers(*draggable, true);
            throws.erase(id);
            co_return;
        }
    }
    throws[id].cancellable = false;
    // It flies on its own now: the finger lets go of it.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropDraggable(*draggable);
    // Switched off once more after the finger has let go, so that the flight starts without
    // simulation whatever the release did.
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->SetSimulated(false);
    const Vec2 p0 = draggable->WorldPosition();
    float time = 0;
    while (time < 1) {
        co_await Engine::NextFrame();
        if (GoneDraggable(draggable)) {
            throws.erase(id);
            co_return;
        }
        // Capped at 1, so the scale of 1 - time ends at exactly 0 and never turns negative.
        time = std::min(time + ThrowSpeed * Engine::DeltaTime(), 1.f);
        const float t = std::clamp(time, 0.f, 1.f);
        // The machine's position is read anew each frame, so the flight still ends in it if it
        // moves.
        Vec2 p = p0 + (WorldPosition() - p0) * t;
        // The sine adds a hop to the straight path: nothing at time 0, the full ThrowHeight at 0.5
        // and practically nothing at 1. At 0.5 the object has also turned 90 degrees and shrunk to
        // half its size.
        p.y += std::sin(time * std::numbers::pi_v<float>) * ThrowHeight;
        draggable->SetWorldPosition(p);
        draggable->SetWorldRotation(time * 180);
        draggable->SetScale({1 - time, 1 - time});
    }
    // Must come before DestroyMe, since an automatic tint is read from the object's food or
    // liquid.
    ReceiveIngredient(draggable->Owner().Name(), draggable);
    if (throwingAc) {
        throwingAc->SetPitch(0.25f);
        throwingAc->Play();
    }
    if (psLiquid)
        psLiquid->startColor = ingredient.tint;
    // This straightens the machine itself, not the object thrown.
    SetWorldRotation(0);
    if (psSolid)
        psSolid->Play();
    throws.erase(id);
    // The flight ended at scale 0 and 180 degrees; size, consumers, simulation and rotation are
    // put back to their normal values.
    draggable->SetScale({1, 1});
    SetConsumers(*draggable, true);
    draggable->DestroyMe();
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->SetSimulated(true);
    draggable->SetWorldRotation(0);
}

// One routine tilts either way: with on it turns to 90 degrees, delivers the ingredient and holds,
// without it it turns back to 0. A pour no longer wanted starts a second routine for the way back
// and ends, leaving the spinners entry to that one.
Engine::Routine MWECrafting::YPour(Ref<MWDraggableObject> carton, Ingredient ingredient, bool on) {
    const Engine::ObjectId id = carton->Id();
    if (!spinners.contains(id))
        on = false;
    // The sprites are turned, not the carton itself. Without them there is nothing to tilt, and
    // erasing the entry lets a later try start anew.
    Ref<Core::MWSprites> sprites = carton->Sprites();
    if (!sprites) {
        spinners.erase(id);
        co_return;
    }
    bool pouring = false;
    // time runs from 0 to 1 over the tilt (1.2 of it a second to pour, 2.6 back) and on a second a second while
    // held, counted from the tilt's first tick so that it never drifts.
    double time = 0;
    const std::int64_t tiltStart = Engine::Now().ticks;
    // The tilt takes 1 / 1.2, about 0.83 s, and the way back 1 / 2.6, about 0.38 s.
    const std::int64_t tiltLength = Engine::TicksOf(1.0 / (on ? 1.2 : 2.6));
    float r0 = sprites->WorldRotation();
    // Brings the angle near 0, so the turn takes the short way: 350 becomes -10 and goes back by
    // 10 degrees instead of 350.
    if (r0 > 180)
        r0 -= 360;
    if (on && psLiquid) {
        psLiquid->startColor = ingredient.tint;
        // Taking the absolute value first keeps the sideways speed from flipping its sign at every
        // pour.
        psLiquid->velocityOverLifetime.x = -std::fabs(psLiquid->velocityOverLifetime.x);
    }
    const float target = on ? 90.f : 0.f;
    while (time < 1) {
        co_await Engine::NextFrame();
        if (GoneDraggable(carton)) {
            spinners.erase(id);
            co_return;
        }
        // Taken away before the tilt was complete, the carton delivers nothing. The way back
        // starts at the angle reached so far, as the new routine reads it from the sprites.
        if (on && !Wanted(id)) {
            StopStream();
            Engine::StartRoutine(*this, YPour(carton, ingredient, false));
            co_return;
        }
        time = static_cast<double>(Engine::Now().ticks - tiltStart) / static_cast<double>(tiltLength);
        // From an upright start the stream begins at about 63 degrees, some 0.58 s into the tilt.
        if (on && psLiquid && time > 0.7 && !pouring) {
            pouring = true;
            psLiquid->Play();
        }
        if (pouring)
            FollowSpout(*sprites, ingredient.psOffset);
        // A long frame can push time past 1; the clamp still ends the turn exactly on the target.
        sprites->SetWorldRotation(r0 + (target - r0) * static_cast<float>(std::clamp(time, 0.0, 1.0)));
    }
    if (!on) {
        spinners.erase(id);
        StopStream();
        // Brought over the machine again while tilting back, it is still the machine's; else it may pour and be
        // drunk from again.
        if (currentDraggable.Get() != carton.Get())
            SetConsumers(*carton, true);
        co_return;
    }
    // The ingredient counts once the tilt is complete. Unlike a thrown object the carton is not
    // destroyed, so it can be poured again later.
    ReceiveIngredient(carton->Owner().Name(), carton);
    if (pouringAc) {
        pouringAc->SetLoop(true);
        pouringAc->Play();
    }
    const double tilted = time;
    const std::int64_t held = Engine::Now().ticks;
    for (;;) {
        co_await Engine::NextFrame();
        if (GoneDraggable(carton)) {
            spinners.erase(id);
            co_return;
        }
        time = tilted + Engine::SecondsOf(Engine::Now().ticks - held);
        // Since time goes on from about 1, this comes about half a second into the hold. It ends
        // only the following of the spout; the stream itself is stopped elsewhere, on leaving or
        // after the tilt back.
        if (psLiquid && time > 1.5 && pouring)
            pouring = false;
        else if (pouring)
            FollowSpout(*sprites, ingredient.psOffset);
        if (!Wanted(id)) {
            Engine::StartRoutine(*this, YPour(carton, ingredient, false));
            co_return;
        }
    }
}

// A missing entry counts as not wanted, the same as one set to false.
bool MWECrafting::Wanted(Engine::ObjectId carton) const {
    auto it = spinners.find(carton);
    return it != spinners.end() && it->second;
}

void MWECrafting::FollowSpout(Core::MWSprites& sprites, Vec2 offset) {
    if (!psLiquid)
        return;
    const float a = sprites.WorldRotation() * std::numbers::pi_v<float> / 180;
    // Turns the offset by the sprites' angle, so that it stays at the same spot of the picture: an
    // offset of (1, 0) at 90 degrees becomes (0, 1). The depth of the particle system is kept.
    const Vec2 p = sprites.WorldPosition() + Vec2{offset.x * std::cos(a) - offset.y * std::sin(a),
                                                  offset.x * std::sin(a) + offset.y * std::cos(a)};
    psLiquid->GetTransform().SetPosition({p.x, p.y, psLiquid->GetTransform().Position().z});
}

// --- Recipes.

const MWECrafting::Ingredient* MWECrafting::IsValidIngredient(const MWDraggableObject& draggable) const {
    const std::string name = LowerName(draggable.Owner().Name());
    for (const Recipe& r : recipes)
        for (const Ingredient& i : r.ingredients)
            if (NameHolds(name, i.name))
                return &i;
    return nullptr;
}

void MWECrafting::ReceiveIngredient(const std::string& ingredient, Ref<MWDraggableObject> draggable) {
    if (ingredient.empty())
        return;
    const std::string name = LowerName(ingredient);
    // With the object gone the name still counts, and the tint falls back to the ingredient's own.
    MWDraggableObject* d = GoneDraggable(draggable) ? nullptr : draggable.Get();
    // One object marks its ingredient in each recipe it passes. With flour in two recipes both get
    // the mark, and when milk completes the first, the flour mark of the second is cleared too.
    // The loop must end there, or later recipes would start with a mark from the one just made.
    for (std::size_t r = 0; r < recipes.size(); ++r) {
        for (Ingredient& i : recipes[r].ingredients)
            if (!i.gotit && NameHolds(name, i.name))
                ProcessIngredient(i, d);
        if (ProcessRecipe(static_cast<int>(r)))
            return;
    }
}

void MWECrafting::ProcessIngredient(Ingredient& ingredient, MWDraggableObject* draggable) {
    ingredient.gotit = true;
    // NoTint keeps the mark but leaves the filling as it is and raises no event.
    if (ingredient.type == IngredientTintType::NoTint)
        return;
    if (fillObject) {
        fillObject->SetActive(true);
        // A tint of four zeros is taken as unset and replaced by white, as it would make the
        // filling invisible.
        Color c = ingredient.tint == Color{0, 0, 0, 0} ? Color::White() : ingredient.tint;
        // An automatic tint overrides the ingredient's own: the food's particle colour, made
        // opaque if its alpha is 0, or white without food. For a liquid ingredient the colour of a
        // liquid item wins over both.
        if (draggable && ingredient.type == IngredientTintType::AutoTint) {
            Color solid = Color::White();
            if (Ref<MWEFoodItem> food = draggable->GetInChildren<MWEFoodItem>(true))
                solid = food->eatParticleColor.a == 0 ? food->eatParticleColor.WithAlpha(1) : food->eatParticleColor;
            c = solid;
            if (ingredient.liquid)
                if (Ref<MWELiquidItem> liquid = draggable->GetInChildren<MWELiquidItem>(true))
                    c = liquid->color;
        }
        for (const Ref<Engine::SpriteRenderer>& s : fillObject->GetAllInChildren<Engine::SpriteRenderer>(true))
            s->SetColor(c);
    }
    EventIngredientComplete(ingredient.name);
}

bool MWECrafting::ProcessRecipe(int index) {
    if (index < 0 || index >= static_cast<int>(recipes.size()))
        return false;
    Recipe& recipe = recipes[static_cast<std::size_t>(index)];
    // A single ingredient still open keeps the recipe waiting. With an empty list any_of finds
    // none, so such a recipe counts as complete.
    if (std::any_of(recipe.ingredients.begin(), recipe.ingredients.end(), [](const Ingredient& i) { return !i.gotit; }))
        return false;
    ClearInventory();
    lastRecipe = index;
    if (recipe.result)
        recipe.result->SetActive(true);
    if (Owner().ActiveInHierarchy())
        effectRoutine.Restart(this, YEffect(recipe.effect));
    // Set before the event, so a handler that calls ResetAll really reopens the machine. An empty
    // inventory together with this false flag is also how WhenStarted knows a recipe was made and
    // leaves the filling visible.
    canCraft = false;
    const std::string name = recipe.name; // the handlers may change the list
    EventRecipeComplete(name);
    // The mixer needs its cup: without one a routine waits for it.
    if (mixer) {
        if (mixer->IsCupInside())
            mixer->StartMixer();
        else if (Owner().ActiveInHierarchy())
            cupRoutine.Restart(this, YWaitForCup());
    }
    return true;
}

// Looks twice a second and starts the mixer once; it also ends if the mixer reference becomes
// empty.
Engine::Routine MWECrafting::YWaitForCup() {
    while (mixer) {
        if (mixer->IsCupInside()) {
            mixer->StartMixer();
            co_return;
        }
        co_await Engine::Seconds(0.5f);
    }
}

Engine::Routine MWECrafting::YEffect(Effect e) {
    // An older effect still in its loop sees the flag fall during these two frames and leaves
    // without hiding the object, which this one may be about to use.
    hasEffect = false;
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    hasEffect = true;
    // Object and sound fall back to the global effect separately, so a recipe with only a sound of
    // its own still shows the global object.
    Ref<Engine::SceneObject> go = e.go ? e.go : globalEffect.go;
    if (go)
        go->SetActive(true);
    Ref<Engine::AudioClip> audio = e.audio ? e.audio : globalEffect.audio;
    Core::PlayOnce(*this, audio, {.at = this});
    if (!go)
        co_return;
    // Systems that ran before are emptied and started from the beginning, so a repeated effect
    // looks like the first.
    for (const Ref<Engine::ParticleSystem>& ps : go->GetAllInChildren<Engine::ParticleSystem>(true)) {
        ps->Stop(false);
        ps->Clear(false);
        ps->Play(false);
    }
    // The length is the recipe's own, even when the object shown is the global one.
    const std::int64_t end = Engine::Now().ticks + Engine::TicksOf(e.length);
    while (Engine::Now().ticks < end && hasEffect)
        co_await Engine::NextFrame();
    // A newer effect that took over keeps the object.
    if (hasEffect && go)
        go->SetActive(false);
    hasEffect = false;
}

void MWECrafting::ClearInventory() {
    for (Recipe& r : recipes)
        for (Ingredient& i : r.ingredients)
            i.gotit = false;
}

// Reopens the machine for a new recipe. The last recipe's index and its result object are left
// alone, so GetLastRecipe still answers afterwards.
void MWECrafting::ResetAll() {
    if (fillObject)
        fillObject->SetActive(false);
    ClearInventory();
    canCraft = true;
}

const MWECrafting::Recipe* MWECrafting::GetLastRecipe() const {
    // Covers both no recipe made yet (-1) and an index beyond a list that has since become
    // shorter.
    if (lastRecipe < 0 || lastRecipe >= static_cast<int>(recipes.size()))
        return nullptr;
    return &recipes[static_cast<std::size_t>(lastRecipe)];
}

bool MWECrafting::IsEmptyInventory() const {
    for (const Recipe& r : recipes)
        for (const Ingredient& i : r.ingredients)
            if (i.gotit)
                return false;
    return true;
}

void MWECrafting::EventIngredientComplete(const std::string& ingredient) {
    OnIngredientReceive.Raise(Ref<MWECrafting>(this), ingredient);
}

void MWECrafting::EventRecipeComplete(const std::string& recipe) {
    // Without listeners nothing further happens, so the stand mixer above moves down only after
    // the event was raised.
    if (OnRecipeComplete.Count() == 0)
        return;
    OnRecipeComplete.Raise(Ref<MWECrafting>(this), recipe);
    if (Ref<MWEStandMixer> m = GetInParent<MWEStandMixer>(true))
        m->MoveDown();
}

MW_ENUM(MWECrafting::IngredientTintType, AutoTint, Color, NoTint);
MW_STRUCT(MWECrafting::Effect, go, audio, length);
MW_STRUCT(MWECrafting::Ingredient, name, liquid, type, tint, gotit, psOffset);
MW_STRUCT(MWECrafting::Recipe, name, result, effect, ingredients);
// The gotit marks and lastRecipe are registered, while throws and spinners are not: they describe
// only moves in progress.
MW_REGISTER(MWECrafting, MWBehaviour) {
    using C = MWECrafting;
    MW_FIELDS(C, throwingReceiveSound, pouringReceiveSound, canCraft, fillObject, mixer, solidParticleSystem,
              liquidParticleSystem, globalEffect, recipes)
    type.Field<&C::lastRecipe>("lastRecipe").Private();
    type.Operation<&C::ResetAll>("ResetAll");
    type.Operation<&C::ResetLastRecipe>("ResetLastRecipe");
    type.Operation<&C::ClearInventory>("ClearInventory");
}

} // namespace Mirrowen::Extensions
