/*
 * Handles taps on a wand and a lever, both of which undo potions through BringBack, where unset
 * references are skipped. The wand answers each tap; the lever shuts itself with canPlay until its
 * second timer opens it again.
 */
#include "locations/cinema/magic_studio/counter_spells.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/potion.hpp"

namespace Mirrowen::Locations {

namespace {

void BringBack(const Ref<Extensions::MWEPotion>& potion) {
    if (potion)
        potion->FixReEnableCharacter();
}

} // namespace

void MWCCinemaLightningSpell::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    for (const Ref<Extensions::MWEPotion>& p : {potion1, potion2, potion3})
        BringBack(p);
    for (const Ref<Core::MWClickSpawner>& s : {spawner1, spawner2, spawner3})
        if (s)
            s->GenerateNewItem();
}

MW_COMPONENT(MWCCinemaLightningSpell, Core::MWInteractive, potion1, potion2, potion3, spawner1, spawner2, spawner3);

void MWCCinemaPullTheLever::WhenStarted() {
    animator = Get<Engine::Animator>();
}

void MWCCinemaPullTheLever::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canPlay)
        return;
    canPlay = false;
    for (const Ref<Extensions::MWEPotion>& p : {potion1, potion2, potion3})
        BringBack(p);
    // Chosen by the state before the flip below: with isDown false this pull plays "Open" and the
    // next one "Close".
    if (animator)
        animator->Play(isDown ? "Close" : "Open");
    isDown = !isDown;
    if (curtains)
        curtains->Play("Open");
    // The curtains close at two seconds and the lever wakes at three, so no new pull comes while a
    // closing is still due.
    closing = After(*this, 2, &MWCCinemaPullTheLever::CloseCurtains);
    resting = After(*this, 3, &MWCCinemaPullTheLever::Rested);
}

void MWCCinemaPullTheLever::CloseCurtains() {
    if (curtains)
        curtains->Play("Close");
}

MW_COMPONENT(MWCCinemaPullTheLever, Core::MWInteractive, curtains, potion1, potion2, potion3, isDown);

} // namespace Mirrowen::Locations
