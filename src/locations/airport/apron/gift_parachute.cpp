/*
 * Drops a box from the sky again and again, and lets each tapped box leave a colour, a sticker or
 * a heart. One slot holds the whole cycle: StartDropping brings the box down and ends with it
 * tappable, the tap starts ClickedBox, and that sends the box back up and starts the next drop.
 * Colours and stickers are gift objects that wait inactive in two lists; once tapped, a gift flies
 * off and records its index with the paint or sticker saver. Those saved indices are also what
 * keeps a gift from being given twice.
 */
#include "locations/airport/apron/gift_parachute.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"
#include "features/rewards/collectible_heart.hpp"
#include "locations/airport/apron/paint_mixer.hpp"
#include "locations/airport/apron/sticker_picker.hpp"

namespace Mirrowen::Locations {

namespace {

// The place among its siblings identifies an unlockable, so reordering the container's children
// would change what saved indices mean. A null object gives -1.
int IndexOf(const Ref<Engine::SceneObject>& o) {
    return o ? o->GetTransform().SiblingIndex() : -1;
}

// Where what a box leaves goes: the room itself, beside what a save of the room holds.
Engine::Transform* RoomOf(const Engine::Component& c) {
    const Ref<Core::MWRoom> room = c.GetInParent<Core::MWRoom>(true);
    return room ? &room->GetTransform() : c.GetTransform().Parent();
}

bool Contains(const std::vector<int>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
}

} // namespace

void MWCAirportGiftParachute::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportGiftParachute::ClickedOnBox>(this);
    // The box starts a fresh cycle from the sky whenever it starts.
    DropUnlocked();
    GetTransform().SetPosition(skyPos);
    if (parachute)
        parachute->SetActive(true);
    cycle.Restart(this, StartDropping());
}

// Gifts whose colour or sticker a former game unlocked are not given again.
void MWCAirportGiftParachute::DropUnlocked() {
    for (auto* list : {&colourUnlockables, &stickerUnlockables})
        std::erase_if(*list, [](const Ref<Engine::SceneObject>& g) {
            // Empty entries and objects without the gift component are dropped as well, so what
            // remains can be given.
            const Ref<MWCAirportGiftFromParachute> gift = g ? g->Get<MWCAirportGiftFromParachute>() : nullptr;
            return !gift || gift->Unlocked();
        });
}

Routine MWCAirportGiftParachute::StartDropping() {
    landed = false;
    // The box hears no taps from here until it has landed; `landed` guards the same span inside
    // the click handler.
    if (const Ref<Engine::Collider2D> c = clickable->Get<Engine::Collider2D>())
        deaf = Hold(c);
    co_await Seconds(waitTime);
    // The lists are filtered again after the wait, because a saver may have gained entries since
    // the last drop.
    DropUnlocked();
    for (const auto& face : blankUnlockables)
        if (face)
            face->SetActive(false);
    // The first box of a scene draws now; each later one was drawn when the one before it burst.
    index = nextIndex > 0 ? nextIndex : Engine::GameRandom().Range(1, 4);
    // Zero means that no draw is waiting, so this one is not used twice.
    nextIndex = 0;
    // When the drawn kind has run out, the box holds a heart instead. This has to come before the
    // face is chosen, so that the box shows what it will give.
    if ((index == Colour && colourUnlockables.empty()) || (index == Sticker && stickerUnlockables.empty()))
        index = Heart;
    const int face = index == Colour ? 0 : index == Sticker ? 1 : 2;
    if (face < static_cast<int>(blankUnlockables.size()) && blankUnlockables[face])
        blankUnlockables[face]->SetActive(true);

    // The descent is started but not awaited yet, so the box sways while it sinks. Only y is
    // moved.
    const Engine::Tween descent =
        Engine::Tween::Move(*this, {0, groundY, 0}, timeToMoveDown).Axes(Engine::Axes::Y).Ease(Engine::Ease::OutSine);
    // The first turn starts upright and covers just one side, so it gets half the time. With
    // rotateToTime at 2, the box leans left in 1 second and then swings from side to side in 2.
    co_await Engine::Tween::Turn(*this, {0, 0, rotateToLeft}, rotateToTime / 2).Local().Ease(Engine::Ease::InOutSine);
    Engine::Tween::Turn(*this, {0, 0, rotateToRight}, rotateToTime)
        .Local()
        .Ease(Engine::Ease::InOutSine)
        .PingPong()
        .Name("MWCAirportGiftParachuteStop");
    // It lands once it is down, however long the descent takes.
    co_await descent;
    PlayOnce(*this, landingSound, {.at = this});
    // The sway repeats until it is stopped by name; it has to end before the box is turned
    // upright, or both would turn it at once.
    Engine::Tween::Stop(*this, "MWCAirportGiftParachuteStop");
    co_await Engine::Tween::Turn(*this, {0, 0, 0}, rotateToTime / 2).Local().Ease(Engine::Ease::OutSine);
    if (parachute)
        parachute->SetActive(false);
    deaf = {};
    landed = true;
}

void MWCAirportGiftParachute::ClickedOnBox() {
    // Clearing the flag below makes a second tap on the same box do nothing.
    if (!landed)
        return;
    landed = false;
    // The next box is drawn here, before this one has opened. `index` must stay as it is, since
    // ClickedBox still reads it to decide what to give.
    nextIndex = Engine::GameRandom().Range(1, 4);
    PlayOnce(*this, poofSound);
    cycle.Restart(this, ClickedBox());
}

Routine MWCAirportGiftParachute::ClickedBox() {
    if (const Ref<Engine::Collider2D> c = clickable->Get<Engine::Collider2D>())
        deaf = Hold(c);
    // Shows the first gift in the list and removes it, so the next box of that kind brings the
    // following one. An empty list gives nothing.
    auto give = [](std::vector<Ref<Engine::SceneObject>>& list) {
        if (list.empty())
            return;
        if (list.front())
            list.front()->SetActive(true);
        list.erase(list.begin());
    };
    if (index == Colour)
        give(colourUnlockables);
    else if (index == Sticker)
        give(stickerUnlockables);
    else if (heartPrefab) {
        // The heart is placed under the room and not under the box, so it does not travel along
        // when the box goes back to the sky.
        if (Engine::SceneObject* heart = Engine::SceneObject::Instantiate(*heartPrefab, RoomOf(*this))) {
            heart->SetActive(true);
            heart->GetTransform().SetPosition(heartPos);
            if (const auto h = heart->Get<Features::MWEHeart>())
                h->EnableMe();
        }
    }
    co_await Engine::Tween::ShakeRotation(*this, {10, 0, 0}, 1);
    if (particles)
        if (Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*particles, RoomOf(*this))) {
            burst->GetTransform().SetPosition(WorldPosition3());
            if (const auto ps = burst->Get<Engine::ParticleSystem>())
                ps->Play();
        }
    co_await Seconds(0.3f);
    // The box is moved and its parachute put back on before the next cycle, which begins with a
    // wait in the sky.
    GetTransform().SetPosition(skyPos);
    if (parachute)
        parachute->SetActive(true);
    cycle.Restart(this, StartDropping());
}

// --- The gift.

bool MWCAirportGiftFromParachute::Unlocked() const {
    // If both savers are set, the paint saver alone decides; with neither, the gift counts as not
    // unlocked.
    const int i = IndexOf(stuffToUnlock);
    if (paintSaver)
        return Contains(paintSaver->unlockedIndices, i);
    if (stickerSaver)
        return Contains(stickerSaver->unlockedIndices, i);
    return false;
}

void MWCAirportGiftFromParachute::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportGiftFromParachute::Clicked>(this);
    // A gift already taken does not start bobbing again.
    if (!taken)
        Engine::StartRoutine(*this, Fly());
}

// A gift the room brings back still bobbing bobs from where it was given, not from wherever the save caught it.
Routine MWCAirportGiftFromParachute::Fly() {
    // The resting height is recorded once. Reading it again after a load could catch the gift in
    // mid-bob, and with restY 2 and bobTo 0.5 it might then bob from 2.5 up to 3.
    if (!given) {
        given = true;
        restY = WorldPositionY();
    }
    SetWorldPositionY(restY);
    co_await Seconds(1);
    Engine::Tween::Move(*this, {0, restY + bobTo, 0}, 2)
        .Axes(Engine::Axes::Y)
        .Ease(Engine::Ease::InOutSine)
        .PingPong()
        .Name("stopthis");
}

void MWCAirportGiftFromParachute::Clicked() {
    if (taken)
        return;
    taken = true;
    if (const Ref<Engine::Collider2D> c = clickable->Get<Engine::Collider2D>())
        deaf = Hold(c);
    Engine::Tween::StopByName("stopthis");
    // A tap within the first second finds Fly still waiting; if it went on, it would start the bob
    // while the gift is flying away.
    StopAllRoutines();
    Engine::Tween::Scale(*this, {0, 0, 0}, 1).Ease(Engine::Ease::InSine);
    Engine::Tween::Move(*this, pos, 1).Ease(Engine::Ease::InSine);
    // The first two children are swapped, the first hidden and the second shown. With fewer than
    // two, the look stays as it is but the unlock below still happens.
    if (stuffToUnlock && stuffToUnlock->GetTransform().ChildCount() >= 2) {
        stuffToUnlock->GetTransform().Child(0)->Owner().SetActive(false);
        stuffToUnlock->GetTransform().Child(1)->Owner().SetActive(true);
    }
    const int i = IndexOf(stuffToUnlock);
    // Without an object to unlock there is no index to record, though the gift has already been
    // taken and flies off.
    if (i < 0)
        return;
    if (paintSaver)
        paintSaver->Unlock(i);
    if (stickerSaver)
        stickerSaver->Unlock(i);
}

MW_COMPONENT(MWCAirportGiftParachute, MWBehaviour, heartPrefab, timeToMoveDown, waitTime, rotateToLeft, rotateToRight,
             rotateToTime, particles, landingSound, poofSound, stickerUnlockables, colourUnlockables, blankUnlockables,
             parachute, skyPos, groundY, heartPos);
MW_COMPONENT(MWCAirportGiftFromParachute, MWBehaviour, stuffToUnlock, paintSaver, stickerSaver, pos, bobTo, given,
             restY, taken);

} // namespace Mirrowen::Locations
