#include "extensions/cooking/food_that_cooks.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/cooking/cooking_sound.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWECookingFoodItem::WhenCreated() {
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        d->OnRemovedFromSocket.Add<&MWECookingFoodItem::HandleRemoved>(this);
}

void MWECookingFoodItem::WhenStarted() {
    fryingSoundAc = CookingLoop(*this, fryingSound);
    ShowReachedLook();
}

// The food's own pictures are its raw looks, so a whole food loaded part-way or fully cooked shows again the last
// look its cooking gave it; a bitten one keeps its bite.
void MWECookingFoodItem::ShowReachedLook() {
    const int reached = currState + 1;
    if (reached >= static_cast<int>(cookingStates.size()) || reached < 0)
        return;
    if (Ref<MWEFoodItem> food = Get<MWEFoodItem>(); food && food->currentState < food->StateCount() - 1)
        return;
    if (Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>(true))
        picture->SetSprite(cookingStates[static_cast<std::size_t>(reached)]);
}

bool MWECookingFoodItem::IsCooking() const {
    return nextPicture.Pending();
}

void MWECookingFoodItem::StartCooking() {
    nextPicture.Cancel();
    ChangeSprite();
}

void MWECookingFoodItem::ChangeSprite() {
    if (currState >= 0) {
        if (currState < static_cast<int>(cookingStates.size()))
            if (Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>(true))
                picture->SetSprite(cookingStates[static_cast<std::size_t>(currState)]);
        --currState;
        nextPicture = Engine::After(*this, StepTime, &MWECookingFoodItem::ChangeSprite);
        if (fryingSoundAc && !fryingSoundAc->IsPlaying())
            fryingSoundAc->Play();
        return;
    }
    if (Ref<MWEFoodItem> food = Get<MWEFoodItem>())
        food->isCooked = true;
    if (fryingSoundAc)
        fryingSoundAc->Stop();
}

void MWECookingFoodItem::CancelCooking() {
    if (fryingSoundAc)
        fryingSoundAc->Stop();
    nextPicture.Cancel();
}

// Lifted off the hob or out of the oven, it cools: the pictures stop, and so does the sizzle.
void MWECookingFoodItem::HandleRemoved(Ref<Core::MWSocket>) {
    CancelCooking();
}

MW_REGISTER(MWECookingFoodItem, Core::MWBehaviour) {
    using C = MWECookingFoodItem;
    MW_FIELDS(C, fryingSound, currState, cookingStates)
    type.Operation<&C::StartCooking>("StartCooking");
    type.Operation<&C::CancelCooking>("CancelCooking");
}

} // namespace Mirrowen::Extensions
