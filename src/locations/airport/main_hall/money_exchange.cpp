/*
 * Turns notes into a count and the count into one tappable window. A button tap starts an
 * animation, after which a simulated press on the money spawner puts out a note; a note entering
 * the slot raises moneyCount, and a tap on the matching glass spends it and frees the phone
 * behind. Held members keep colliders shut until they are released. Waits and blinking run as
 * routines in slots, so a change of count can stop or restart them. The spawner references must be
 * set before OnAfterLoad, which subscribes to their events.
 */
#include "locations/airport/main_hall/money_exchange.hpp"

#include <fmt/format.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "features/services/translation.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Collider2D> BoxOf(const Engine::Component* c) {
    return c ? Ref<Engine::Collider2D>(c->Get<Engine::BoxCollider2D>()) : Ref<Engine::Collider2D>();
}

Ref<Engine::Collider2D> BoxOf(const Ref<Engine::SceneObject>& o) {
    return o ? Ref<Engine::Collider2D>(o->Get<Engine::BoxCollider2D>()) : Ref<Engine::Collider2D>();
}

// Notes are told by the object's name: "money" or "Money" anywhere in it counts, while "MONEY"
// does not. A note object renamed without either word would no longer be taken.
bool IsNote(const MWDraggableObject& item) {
    const std::string& name = item.Owner().Name();
    return name.find("money") != std::string::npos || name.find("Money") != std::string::npos;
}

// Takes the hold once: if held already holds, nothing changes, so this may be called for a window
// that is shut already.
void Shut(Held& held, const Ref<Engine::Collider2D>& collider) {
    if (!held.Holding())
        held = Hold(collider);
}

} // namespace

Ref<Engine::SceneObject> MWCAirportMoneyExchange::Glass(int k) const {
    return k == 1 ? glass1 : k == 2 ? glass2 : glass3;
}

Ref<Core::MWClickSpawner> MWCAirportMoneyExchange::GlassSpawner(int k) const {
    return k == 1 ? glassSpawner1 : k == 2 ? glassSpawner2 : glassSpawner3;
}

void MWCAirportMoneyExchange::WhenStarted() {
    OnAfterLoad();
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Each window starts with both its glass and its phone shut: the glass opens when the
        // count reaches it, the phone when the glass is tapped.
        Shut(glassShut[i], BoxOf(Glass(k)));
        Shut(phoneShut[i], BoxOf(GlassSpawner(k).Get()));
    }
    if (clickToMoney)
        clickToMoney->OnPointerDown.Add<&MWCAirportMoneyExchange::ClickToMoneyClick>(this);
    if (glass1)
        if (auto c = glass1->Get<MWClickableObject>())
            c->OnPointerDown.Add<&MWCAirportMoneyExchange::Glass1Clicked>(this);
    if (glass2)
        if (auto c = glass2->Get<MWClickableObject>())
            c->OnPointerDown.Add<&MWCAirportMoneyExchange::Glass2Clicked>(this);
    if (glass3)
        if (auto c = glass3->Get<MWClickableObject>())
            c->OnPointerDown.Add<&MWCAirportMoneyExchange::Glass3Clicked>(this);
    if (trashSocket)
        trashSocket->OnDraggableEnterOverMe.Add<&MWCAirportMoneyExchange::DraggableEntered>(this);
    // Rates are drawn anew at every start: 20-29, 25-34, 18-27 and 60-69.
    const std::pair<Ref<Engine::WorldText>, std::pair<int, int>> rates[] = {
        {eu, {20, 30}}, {us, {25, 35}}, {gb, {18, 28}}, {japan, {60, 70}}};
    for (const auto& [board, range] : rates)
        if (board)
            board->text = std::to_string(Engine::GameRandom().Range(range.first, range.second));
    std::string found;
    if (Features::TranslationManager::GetDataFromKey(translationKey, found)) {
        translation = found;
        for (const Ref<Engine::WorldText>& ticker : {scrollingText1, scrollingText2})
            if (ticker)
                ticker->text = "Fennick - " + translation;
    }
    Engine::StartRoutine(*this, ScrollTheText());
}

// Runs at start and again from the saver after a load. Each handler is removed before it is added,
// so that a second run on the same spawner does not make it fire twice per event.
void MWCAirportMoneyExchange::OnAfterLoad() {
    moneyClickSpawner = moneySpawner ? moneySpawner->Get<Core::MWClickSpawner>() : Ref<Core::MWClickSpawner>();
    if (moneyClickSpawner) {
        moneyClickSpawner->OnHaveItemsAgain.Remove<&MWCAirportMoneyExchange::HandleHaveItemsAgain>(this);
        moneyClickSpawner->OnHaveItemsAgain.Add<&MWCAirportMoneyExchange::HandleHaveItemsAgain>(this);
    }
    if (glassSpawner1) {
        glassSpawner1->OnDraggableSpawned.Remove<&MWCAirportMoneyExchange::SpawnedPhone1>(this);
        glassSpawner1->OnDraggableSpawned.Add<&MWCAirportMoneyExchange::SpawnedPhone1>(this);
    }
    if (glassSpawner2) {
        glassSpawner2->OnDraggableSpawned.Remove<&MWCAirportMoneyExchange::SpawnedPhone2>(this);
        glassSpawner2->OnDraggableSpawned.Add<&MWCAirportMoneyExchange::SpawnedPhone2>(this);
    }
    if (glassSpawner3) {
        glassSpawner3->OnDraggableSpawned.Remove<&MWCAirportMoneyExchange::SpawnedPhone3>(this);
        glassSpawner3->OnDraggableSpawned.Add<&MWCAirportMoneyExchange::SpawnedPhone3>(this);
    }
}

// The two ticker texts take turns: when the leading one has run out, the other starts again at tpTo.
Routine MWCAirportMoneyExchange::ScrollTheText() {
    while (true) {
        for (const Ref<Engine::WorldText>& ticker : {scrollingText1, scrollingText2})
            if (ticker)
                ticker->GetTransform().Translate({-Engine::DeltaTime(), 0, 0});
        bool jumped = false;
        if (scrollingText1 && scrollingText2) {
            // The leader's position alone is tested. With tp 1, the first text passing the limit
            // puts the second at tpTo and makes tp 2. Without that switch the test would hold on
            // every pass and pin the second text at tpTo.
            if (tp == 1 && scrollingText1->GetTransform().Position().x < xPosToStartSecondScroll) {
                scrollingText2->GetTransform().SetPosition(tpTo);
                tp = 2;
                jumped = true;
            } else if (tp == 2 && scrollingText2->GetTransform().Position().x < xPosToStartSecondScroll) {
                scrollingText1->GetTransform().SetPosition(tpTo);
                tp = 1;
                jumped = true;
            }
        }
        co_await NextFrame();
        // A pass without a jump waits two frames, so the texts move on every second frame by a
        // single frame's time: about half a unit per second at a steady frame rate.
        if (!jumped)
            co_await NextFrame();
    }
}

void MWCAirportMoneyExchange::ClickToMoneyClick() {
    if (buttonOff.Holding())
        return;
    buttonOff = Hold(BoxOf(clickToMoney.Get()));
    if (giveMoneySound)
        giveMoneySound->Play(0);
    if (animator)
        animator->SetTrigger("Spawn");
    spawnFinishWaitCoroutine.Restart(this, WaitForFinished("Spawn", false));
}

// Serves both the button's note and the given-back one; back picks the puff, the press point and,
// through giveBack, the note's final place.
Routine MWCAirportMoneyExchange::WaitForFinished(const char* state, bool back) {
    // The state is checked too, because just after the trigger the animator may still be in its
    // former state with a time past 0.9. Without an animator the wait is skipped, and losing it
    // meanwhile ends the wait.
    if (animator)
        co_await Until(
            [this, state] { return !animator || (animator->IsInState(state) && animator->NormalizedTime() >= 0.9f); });
    if (Ref<Engine::ParticleSystem> puff = back ? poofBack : poofParticle)
        puff->Play();
    giveBack = back;
    // Subscribed just around the simulated press, so that notes the spawner puts out at other
    // times are not moved to this spot.
    if (moneyClickSpawner)
        moneyClickSpawner->OnDraggableSpawned.Add<&MWCAirportMoneyExchange::DraggableSpawned>(this);
    co_await NextFrame();
    if (moneySpawner)
        moneySpawner->SimulatePointerDown(back ? moneyGiveBackHere : moneySpawnHere);
    co_await NextFrame();
    co_await NextFrame();
    if (moneyClickSpawner)
        moneyClickSpawner->OnDraggableSpawned.Remove<&MWCAirportMoneyExchange::DraggableSpawned>(this);
    buttonOff.Release(); // an empty spawner put out nothing: the button works all the same
}

void MWCAirportMoneyExchange::DraggableSpawned(Ref<MWDraggableObject> note) {
    const Vec2 at = giveBack ? moneyGiveBackHere : moneySpawnHere;
    note->GetTransform().SetPosition({at.x, at.y, 0});
    buttonOff.Release();
}

void MWCAirportMoneyExchange::DraggableEntered(Ref<MWBehaviour>, Ref<MWDraggableObject> item) {
    if (!IsNote(*item))
        return; // only notes go in: anything else is left as it is
    const Vec3 slot = trashSocket->GetTransform().Position();
    item->GetTransform().SetPosition(slot);
    if (animator)
        animator->SetTrigger("Unspawn");
    item->DestroyMe();
    // moneyCount does not include this note yet. From 0 to 2 the old number stops blinking, as
    // GotMoney starts the next one; at 3 this note is a fourth, and number 3 must go on blinking.
    if (moneyCount <= 2)
        startBlinkCoroutine.Stop();
    GotMoney(*item);
    if (getMoneyBackSound)
        getMoneyBackSound->Play(0);
}

// Stopping a note's wait must not leave the button switched off for good.
void MWCAirportMoneyExchange::StopWaits() {
    spawnFinishWaitCoroutine.Stop();
    waitForGiveBackCoroutine.Stop();
    // A wait stopped between adding and removing the handler does not reach its own Remove, so it
    // is done here; otherwise the next wait would add the handler a second time.
    if (moneyClickSpawner)
        moneyClickSpawner->OnDraggableSpawned.Remove<&MWCAirportMoneyExchange::DraggableSpawned>(this);
    buttonOff.Release();
}

// Moves the open window along with the count. With one note in, a second makes moneyCount 2: glass
// 1 is shut, glass 2 released and number 2 blinks.
void MWCAirportMoneyExchange::GotMoney(MWDraggableObject&) {
    for (int k = 1; k <= 3; ++k)
        SetNumber(k, offColor);
    ++moneyCount;
    if (moneyCount >= 1 && moneyCount <= 3) {
        for (int k = 1; k <= 3; ++k) {
            auto& held = glassShut[static_cast<std::size_t>(k - 1)];
            if (k == moneyCount)
                held.Release();
            else
                Shut(held, BoxOf(Glass(k)));
        }
        StopWaits();
        startBlinkCoroutine.Restart(this, StartBlinking(moneyCount));
    } else if (moneyCount > 3) {
        moneyCount = 3; // the fourth note is given back; the number that blinked goes on blinking
        if (animator)
            animator->SetTrigger("GiveBack");
        waitForGiveBackCoroutine.Restart(this, WaitForFinished("GiveBack", true));
    }
}

// Does not end by itself and may be stopped in either colour, so the numbers have to be set anew
// afterwards. number is a copy, so a new count needs a restart.
Routine MWCAirportMoneyExchange::StartBlinking(int number) {
    while (true) {
        SetNumber(number, onColor);
        co_await Seconds(0.5f);
        SetNumber(number, offColor);
        co_await Seconds(0.5f);
    }
}

void MWCAirportMoneyExchange::SetNumber(int k, Color c) {
    if (Ref<Engine::SpriteRenderer> n = k == 1 ? number1 : k == 2 ? number2 : number3)
        n->SetColor(c);
}

// Window k costs k notes; only the glass of the current count can be tapped, so a tap spends them all.
void MWCAirportMoneyExchange::GlassClicked(int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    phoneShut[i].Release();
    if (Ref<Engine::SceneObject> glass = Glass(k))
        Engine::Tween::Move(*glass, k == 1 ? moveToGlass1 : k == 2 ? moveToGlass2 : moveToGlass3, 1).Local();
    // With two notes in, a tap on window 2 gives 2 - 2 = 0, and ResetMoney shuts all three glasses
    // until the next note.
    moneyCount -= k;
    StopWaits();
    // Stopped before ResetMoney dims the numbers, or the blink would light one of them again.
    startBlinkCoroutine.Stop();
    if (moneyCount < 1)
        ResetMoney();
    else
        startBlinkCoroutine.Restart(this, StartBlinking(moneyCount));
}

void MWCAirportMoneyExchange::ResetMoney() {
    for (int k = 1; k <= 3; ++k) {
        Shut(glassShut[static_cast<std::size_t>(k - 1)], BoxOf(Glass(k)));
        SetNumber(k, offColor);
    }
}

// Called when the spawner behind window k puts out a phone. The phone's collider is held again at
// once, before the one-second slide, so that one payment gives one phone.
void MWCAirportMoneyExchange::SpawnedPhone(int k) {
    Shut(phoneShut[static_cast<std::size_t>(k - 1)], BoxOf(GlassSpawner(k).Get()));
    if (Ref<Engine::SceneObject> glass = Glass(k))
        Engine::Tween::Move(*glass,
                            k == 1   ? moveBackToGlass1
                            : k == 2 ? moveBackToGlass2
                                     : moveBackToGlass3,
                            1)
            .Local();
}

void MWCAirportMoneyExchangeSign::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCAirportMoneyExchangeSign::Clicked>(this);
}

void MWCAirportMoneyExchangeSign::Clicked() {
    if (phone)
        Engine::Tween::ShakeRotation(*phone, {0, 0, phoneRotation}, time);
    if (circle)
        Engine::Tween::TurnBy(*circle, {0, 0, -2}, time);
}

// Fills the counter's references first and calls OnAfterLoad last, since that finds
// moneyClickSpawner through moneySpawner. An identifier without a target leaves the counter's
// spawner reference as it was, whereas pool is overwritten either way.
void MWCAirportMoneyExchangeSaver::WhenLoaded() {
    MWCAirportMoneyExchange& c = *counter;
    auto of = [](const Core::RGameObject& r) { return r.Target(); };
    if (auto o = of(moneySpawner))
        c.moneySpawner = o->Get<MWClickableObject>();
    c.pool = of(pool);
    if (auto o = of(glassSpawner1))
        c.glassSpawner1 = o->Get<Core::MWClickSpawner>();
    if (auto o = of(glassSpawner2))
        c.glassSpawner2 = o->Get<Core::MWClickSpawner>();
    if (auto o = of(glassSpawner3))
        c.glassSpawner3 = o->Get<Core::MWClickSpawner>();
    c.OnAfterLoad();
}

MW_REGISTER(MWCAirportMoneyExchange, MWBehaviour) {
    MW_FIELDS(MWCAirportMoneyExchange, giveMoneySound, getMoneyBackSound, offColor, onColor, number1, number2, number3,
              eu, us, gb, japan, glass1, glass2, glass3, trashSocket, animator, moneySpawner, clickToMoney, pool,
              poofParticle, poofBack, moneySpawnHere, moneyGiveBackHere);
    MW_FIELDS(MWCAirportMoneyExchange, moveToGlass1, moveToGlass2, moveToGlass3, moveBackToGlass1, moveBackToGlass2,
              moveBackToGlass3, glassSpawner1, glassSpawner2, glassSpawner3, xPosToStartSecondScroll, tpTo,
              scrollingText1, scrollingText2, translationKey);
}

MW_REGISTER(MWCAirportMoneyExchangeSign, MWBehaviour) {
    MW_FIELDS(MWCAirportMoneyExchangeSign, phoneRotation, time, phone, circle);
}

MW_REGISTER(MWCAirportMoneyExchangeSaver, MWBehaviour) {
    MW_FIELDS(MWCAirportMoneyExchangeSaver, moneySpawner, pool, glassSpawner1, glassSpawner2, glassSpawner3);
}

} // namespace Mirrowen::Locations
