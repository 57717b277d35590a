/*
 * Shows a rabbit object by switching its sprite renderer on for one of two picture sequences: a
 * peek at the pressed point or a meal beside the food. Both run in the slot playing, and
 * isAnimating keeps a new press or new food from breaking into either. Animate recognises food by
 * its object name and leaves the kind in isTurnip, from which the meal routine chooses its
 * pictures. The end of a peek searches the socket for food that was refused meanwhile.
 */
#include "locations/preschool/playground/rabbit.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolSpawnRabbit::WhenStarted() {
    if (rabbit)
        sprRenderer = rabbit->Get<Engine::SpriteRenderer>();
    Show(false);
    socket->OnReceivedObject.Add<&MWCPreschoolSpawnRabbit::HandleReceive>(this);
    ac = BorrowSound(*this, rabbitAppearAndEatSound, {.at = this});
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPreschoolSpawnRabbit::HandlePointerDown>(this);
}

void MWCPreschoolSpawnRabbit::Show(bool shown) {
    if (sprRenderer)
        sprRenderer->SetEnabled(shown);
}

// An index past the end leaves the present picture in place, so a short list of frames changes
// what is seen but not the timing.
void MWCPreschoolSpawnRabbit::Picture(std::size_t i) {
    if (sprRenderer && i < frames.size())
        sprRenderer->SetSprite(frames[i]);
}

// The order follows from the rabbit's height, so this has to run after the rabbit is moved; both
// routines call it once their starter has placed the rabbit.
void MWCPreschoolSpawnRabbit::UpdateOrder() {
    if (sprRenderer && rabbit)
        sprRenderer->SetSortingOrder(Core::MWUtilities::GetOrderByY(rabbit->GetTransform().Position().y));
}

void MWCPreschoolSpawnRabbit::HandlePointerDown(Vec2 position) {
    if (isAnimating || !rabbit)
        return;
    rabbit->GetTransform().SetPosition({position.x, position.y, 0});
    playing.Restart(this, PeakABoo());
}

void MWCPreschoolSpawnRabbit::HandleReceive(Ref<MWDraggableObject> draggable) {
    Animate(draggable);
}

void MWCPreschoolSpawnRabbit::Animate(Ref<MWDraggableObject> draggable) {
    if (isAnimating || !draggable)
        return;
    const Ref<Extensions::MWEFoodItem> food = draggable->Get<Extensions::MWEFoodItem>();
    if (!food)
        return;
    std::string name = draggable->Owner().Name();
    // Lower case lets "Food_001" match as well, and searching inside the name accepts added
    // prefixes and suffixes. The unsigned char parameter matters because std::tolower is undefined
    // for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("food_001") != std::string::npos) {
        isTurnip = true;
        isCarrot = false;
    } else if (name.find("food_002") != std::string::npos) {
        isCarrot = true;
        isTurnip = false;
    } else {
        // Other food is left as it is: the flag is still down and the item has not been shrunk.
        return;
    }
    isAnimating = true;
    Engine::Transform& t = draggable->GetTransform();
    t.SetLocalScale(t.LocalScale() * 0.5f);
    if (rabbit)
        rabbit->GetTransform().SetPosition(t.Position() + Vec3{mealOffset, mealOffset, 0});
    if (ac)
        ac->Play();
    playing.Restart(this, PlayAnimation(food));
}

Routine MWCPreschoolSpawnRabbit::PeakABoo() {
    isAnimating = true;
    UpdateOrder();
    Show(true);
    for (std::size_t i = 0; i < 3; ++i) {
        Picture(i);
        co_await Seconds(animationSpeed);
    }
    co_await Seconds(peekHold);
    // The test comes before the decrement, so the unsigned index gives 2, 1, 0 and the loop ends
    // without using a wrapped value.
    for (std::size_t i = 3; i-- > 0;) {
        Picture(i);
        co_await Seconds(animationSpeed);
    }
    // Both steps must precede the search below: Animate refuses while the flag is up, and hiding
    // afterwards could hide a rabbit that has just come out to eat.
    isAnimating = false;
    Show(false);
    // Food that came while the rabbit peeked waits in its place: it is eaten now.
    for (int i = 0; i < socket->Count(); ++i)
        if (const Ref<MWDraggableObject> d = socket->GetDraggableAtIndex(i))
            if (d->Owner().ActiveInHierarchy()) {
                Animate(d);
                break;
            }
}

Routine MWCPreschoolSpawnRabbit::PlayAnimation(Ref<Extensions::MWEFoodItem> food) {
    UpdateOrder();
    Show(true);
    for (std::size_t i = 0; i < 3; ++i) {
        Picture(i);
        co_await Seconds(animationSpeed);
    }
    if (food)
        food->DestroyMe();
    // A carrot plays pictures 3, 4 and 5. With 12 frames a turnip plays 7 to 10, and 11 follows as
    // the end picture; with 8 frames or fewer the turnip range is empty.
    std::size_t from = 3, to = 6;
    if (isTurnip) {
        from = 7;
        to = frames.size() > 8 ? frames.size() - 1 : 7;
    }
    for (std::size_t i = from; i < to; ++i) {
        Picture(i);
        co_await Seconds(animationSpeed);
    }
    if (!frames.empty())
        Picture(frames.size() - 1);
    co_await Seconds(animationSpeed);
    Show(false);
    co_await NextFrame();
    isAnimating = false;
}

MW_COMPONENT(MWCPreschoolSpawnRabbit, MWBehaviour, clickable, frames, rabbit, rabbitAppearAndEatSound, animationSpeed,
             isCarrot, isTurnip);

} // namespace Mirrowen::Locations
