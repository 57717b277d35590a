/*
 * Keeps the fill level of a popcorn box, which drops by one for a bite at a mouth or a piece taken
 * from a spawner. Both ways end in popcornState, which stores the level and moves the popcorn
 * sprite to match. Bites are spaced by a pause routine that holds _canBeConsumed false. At level
 * zero spawner colliders are switched off, and OpenPartsOf switches on those of a chosen colour.
 */
#include "extensions/food/popcorn_box.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Extensions {

void MWEPopcornBox::WhenStarted() {
    startY = 0.133f;
    _draggableObject = GetInParent<MWDraggableObject>(true);
    if (_draggableObject) {
        _draggableObject->OnOverHoverHold.Add<&MWEPopcornBox::HandleHover>(this);
        _draggableObject->OnDestroyEvent.Add<&MWEPopcornBox::HandleDestroy>(this);
    }
    for (const Ref<MWClickSpawner>& s : {popcornSpawnerBlue, popcornSpawnerYellow, popcornSpawnerRed})
        if (s)
            s->OnDraggableSpawned.Add<&MWEPopcornBox::HandleSpawned>(this);
}

void MWEPopcornBox::popcornState(int level) {
    // A level above the maximum is ignored altogether, not clamped, so the old level and height
    // remain.
    if (level > MaxLevel)
        return;
    if (popcorn) {
        Engine::Transform& t = popcorn->GetTransform();
        const Engine::Vec3 p = t.LocalPosition();
        // The height is worked out from the level afresh, so repeated calls do not add up: level 0
        // sits at startY, 0.133, and level 2 two steps from it.
        t.SetLocalPosition({p.x, startY + step * static_cast<float>(level), p.z});
    }
    currLevel = level;
    if (popcornSpawnerBlue)
        popcornSpawnerBlue->itemsLeft = static_cast<std::int16_t>(level);
}

Ref<Engine::Collider2D> MWEPopcornBox::DragCollider() const {
    if (Ref<MWDraggableObject> d = GetInParent<MWDraggableObject>())
        if (Ref<Core::MWPhysics> physics = d->Physics())
            return physics->DraggableCollider();
    // An empty reference tells the caller that a draggable, its physics or its collider is
    // lacking.
    return {};
}

void MWEPopcornBox::OpenPartsOf(whatPopCornIsSelected colour) {
    const char* word = colour == whatPopCornIsSelected::yellow ? "Yellow"
                       : colour == whatPopCornIsSelected::red  ? "Red"
                                                               : "Blue";
    // Parts are picked by the colour word in their object's name, so renaming an object can cut it
    // off. Colliders of other colours are left as they are, not switched off.
    for (const Ref<Engine::BoxCollider2D>& box : Owner().GetAllInChildren<Engine::BoxCollider2D>(false))
        if (box->Owner().Name().find(word) != std::string::npos)
            box->SetEnabled(true);
}

void MWEPopcornBox::SwitchOff(const Ref<MWClickSpawner>& spawner) {
    if (spawner)
        if (Ref<Engine::BoxCollider2D> box = spawner->Get<Engine::BoxCollider2D>())
            box->SetEnabled(false);
}

void MWEPopcornBox::HandleHover(Ref<Core::MWHovering> hover) {
    // An empty box and a box still in its pause both ignore the mouth.
    if (!hover || currLevel <= 0 || !_canBeConsumed)
        return;
    if (!hover->hoverTag.IsEqual(Core::DefaultHoverTags::CharMouth) && hover->hoverTag.name != "Animals\\AnimalMouth")
        return;
    pause.Restart(this, YConsumePause());
    --currLevel;
    if (currLevel == 0) {
        if (selectedPopcorn == whatPopCornIsSelected::red)
            SwitchOff(popcornSpawnerRed);
        else if (selectedPopcorn == whatPopCornIsSelected::yellow)
            SwitchOff(popcornSpawnerYellow);
        pause.Stop();
        // Stopping the pause means its last line never runs, so the flag is set here. Left false,
        // it would make the box refuse every bite after a refill.
        _canBeConsumed = true;
    }
    popcornState(currLevel);
    Core::PlayOnce(*this, customConsumeSound);
}

Engine::Routine MWEPopcornBox::YConsumePause() {
    _canBeConsumed = false;
    // One bite is allowed per _consumeDelay seconds, however long the box stays at the mouth.
    co_await Engine::Seconds(_consumeDelay);
    _canBeConsumed = true;
}

void MWEPopcornBox::HandleSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject>) {
    --currLevel;
    if (currLevel <= 0) {
        // A piece taken at level 0 would give -1, so the level is held at 0.
        currLevel = 0;
        // Only the spawner that gave the last piece loses its collider.
        for (const Ref<MWClickSpawner>& s : {popcornSpawnerBlue, popcornSpawnerYellow, popcornSpawnerRed})
            if (s && s.Get() == sender.Get())
                SwitchOff(s);
    }
    popcornState(currLevel);
}

void MWEPopcornBox::HandleDestroy() {
    // The level goes to zero first, so a mouth hover that still arrives finds nothing to eat.
    popcornState(0);
    // SwitchOff accepts an unassigned spawner, so no test is needed here.
    for (const Ref<MWClickSpawner>& s : {popcornSpawnerBlue, popcornSpawnerYellow, popcornSpawnerRed})
        SwitchOff(s);
}

MW_REGISTER(MWEPopcornBox::whatPopCornIsSelected, Engine::NoBase) {
    using W = MWEPopcornBox::whatPopCornIsSelected;
    type.Values({{"blue", W::blue}, {"red", W::red}, {"yellow", W::yellow}});
}

MW_REGISTER(MWEPopcornBox, Core::MWBehaviour) {
    using P = MWEPopcornBox;
    MW_FIELDS(P, popcorn, currLevel, popcornSpawnerBlue, popcornSpawnerYellow, popcornSpawnerRed, selectedPopcorn,
              customConsumeSound, startY, step, _consumeDelay, _canBeConsumed)
    type.Operation<&P::popcornState>("popcornState");
}

} // namespace Mirrowen::Extensions
