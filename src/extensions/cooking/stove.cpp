/*
 * Switches a hob on and off and keeps the cooking on it in step with isOn. Toggle deals with what
 * already stands on the socket, and HandleStoveReceive with what is put there while the flames
 * burn, so the order of lighting and placing does not matter. Egg and cooking food are looked up
 * separately, and an object that holds both gets both calls.
 */
#include "extensions/cooking/stove.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/cooking/egg.hpp"
#include "extensions/cooking/food_that_cooks.hpp"

namespace Mirrowen::Extensions {

void MWEStove::WhenStarted() {
    if (stoveCont)
        stoveCont->OnReceivedObject.Add<&MWEStove::HandleStoveReceive>(this);
}

void MWEStove::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Toggle();
}

void MWEStove::PlayStates(const std::string& knob, const std::string& flames) {
    // The knob is the object tapped: the input object this listens to, or this object itself.
    Ref<MWBehaviour> input = GetObject<MWBehaviour>();
    Ref<Engine::Animator> turn = input ? input->Get<Engine::Animator>() : Get<Engine::Animator>();
    if (turn && !knob.empty())
        turn->Play(knob);
    if (!stoveAnimation || flames.empty())
        return;
    // Flames whose animator came back from a save without its clips are simply shown or hidden.
    Ref<Engine::Animator> fire = stoveAnimation->Owner().Get<Engine::Animator>();
    // The fallback reads isOn, so Toggle has to flip it before calling here. An empty flames name
    // returns earlier and leaves the scale alone.
    if (!fire || !fire->Play(flames))
        stoveAnimation->SetLocalScale(isOn ? Engine::Vec3{1, 1, 1} : Engine::Vec3{0, 0, 1});
}

void MWEStove::Toggle() {
    isOn = !isOn;
    // This also guards the lookups below, which use stoveCont without a further check.
    const bool holds = stoveCont && stoveCont->GetTransform().ChildCount() > 0;
    if (!isOn) {
        PlayStates(animButtonOff, animOffName);
        if (!holds)
            return;
        if (Ref<MWEEgg> egg = stoveCont->GetInChildren<MWEEgg>())
            egg->StopAllCooking();
        if (Ref<MWECookingFoodItem> food = stoveCont->GetInChildren<MWECookingFoodItem>()) {
            // The food's waiting timed calls are dropped before CancelCooking; in the other order,
            // any call that CancelCooking set up would be dropped too.
            Engine::CancelInvoke(*food);
            food->CancelCooking();
        }
        return;
    }
    PlayStates(animButtonOn, animOnName);
    if (!holds)
        return;
    if (Ref<MWEEgg> egg = stoveCont->GetInChildren<MWEEgg>())
        egg->StartCooking(false);
    if (Ref<MWECookingFoodItem> food = stoveCont->GetInChildren<MWECookingFoodItem>())
        food->StartCooking();
}

void MWEStove::HandleStoveReceive(Ref<MWDraggableObject> draggable) {
    if (!isOn || !draggable)
        return;
    if (Ref<MWEEgg> egg = draggable->GetInChildren<MWEEgg>())
        egg->StartCooking(false);
    if (Ref<MWECookingFoodItem> food = draggable->GetInChildren<MWECookingFoodItem>())
        food->StartCooking();
}

MW_REGISTER(MWEStove, Core::MWInteractive) {
    using S = MWEStove;
    MW_FIELDS(S, stoveCont, stoveAnimation, animButtonOff, animButtonOn, animOnName, animOffName, isOn)
    type.Operation<&S::Toggle>("Toggle");
}

} // namespace Mirrowen::Extensions
