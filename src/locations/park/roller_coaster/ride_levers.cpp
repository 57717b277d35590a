/*
 * Connects levers and source animations to the rides they change. At start the adapter puts
 * pointers to its state triggers and then its jump triggers into one list and starts each, which
 * subscribes it to its source's event with the adapter as owner. After that a play of the source
 * writes the target's interactiveState, and a press writes its isJumpTriggered. The two operations
 * called by index change only a lever's picture and leave the ride's flag alone.
 */
#include "locations/park/roller_coaster/ride_levers.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/location_kit/animated_prop.hpp"

namespace Mirrowen::Locations {

void JumpTriggerState::SetTriggerState(bool isJumpTriggered) const {
    if (!spriteRenderer)
        return;
    if (isJumpTriggered && jumpOnState)
        spriteRenderer->SetSprite(jumpOnState);
    else if (jumpOffState)
        spriteRenderer->SetSprite(jumpOffState);
}

void Trigger::Start(Engine::Object& owner) {
    if (trigger && target)
        Init(owner);
}

void StateTrigger::Init(Engine::Object& owner) {
    Ref<Extensions::MWCMallAnim> source = trigger.As<Extensions::MWCMallAnim>();
    if (!source || interactiveStates.empty())
        return;
    // The handler keeps the address of this trigger, which is an element of the adapter's vector,
    // so that vector must not be resized or replaced after the start.
    source->OnPlayAnimation.Add(&owner, [this] { SourcePlayed(); });
}

void StateTrigger::SourcePlayed() {
    // Stepping comes before reading: with three states and currentIndex 0 the plays give states 1,
    // 2, 0 and so on, and state 0 is not applied at the start.
    if (++currentIndex >= static_cast<int>(interactiveStates.size()))
        currentIndex = 0;
    if (target)
        target->interactiveState = interactiveStates[static_cast<std::size_t>(currentIndex)];
}

void JumpTrigger::Init(Engine::Object& owner) {
    if (Ref<MWClickableObject> lever = trigger.As<MWClickableObject>())
        lever->OnPointerDown.Add(&owner, [this] { Pressed(); });
}

void JumpTrigger::Pressed() {
    if (!target)
        return;
    if (revocable) {
        target->isJumpTriggered = !target->isJumpTriggered;
        triggerState.SetTriggerState(target->isJumpTriggered);
    } else {
        // Further presses leave the ride armed, and the picture is not touched on this path.
        target->isJumpTriggered = true;
    }
}

void MWCBrisko1AnimsAdapter::WhenStarted() {
    triggers.clear();
    for (StateTrigger& t : stateTriggers)
        triggers.push_back(&t);
    for (JumpTrigger& t : jumpTriggers)
        triggers.push_back(&t);
    for (Trigger* t : triggers)
        t->Start(*this);
}

void MWCBrisko1AnimsAdapter::SetTriggerStateOn(int jumpTriggerIndex) {
    if (jumpTriggerIndex >= 0 && jumpTriggerIndex < static_cast<int>(jumpTriggers.size()))
        jumpTriggers[static_cast<std::size_t>(jumpTriggerIndex)].triggerState.SetTriggerState(true);
}

void MWCBrisko1AnimsAdapter::SetTriggerStateOff(int jumpTriggerIndex) {
    if (jumpTriggerIndex >= 0 && jumpTriggerIndex < static_cast<int>(jumpTriggers.size()))
        jumpTriggers[static_cast<std::size_t>(jumpTriggerIndex)].triggerState.SetTriggerState(false);
}

MW_STRUCT(JumpTriggerState, spriteRenderer, jumpOnState, jumpOffState);
MW_STRUCT(StateTrigger, trigger, target, interactiveStates, currentIndex);
MW_STRUCT(JumpTrigger, trigger, target, revocable, triggerState);

MW_REGISTER(MWCBrisko1AnimsAdapter, MWBehaviour) {
    MW_FIELDS(MWCBrisko1AnimsAdapter, stateTriggers, jumpTriggers);
    type.Operation<&MWCBrisko1AnimsAdapter::SetTriggerStateOn>("SetTriggerStateOn");
    type.Operation<&MWCBrisko1AnimsAdapter::SetTriggerStateOff>("SetTriggerStateOff");
}

} // namespace Mirrowen::Locations
