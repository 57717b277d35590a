/*
 * Works as a machine of three states, with taps as its input. Keypad taps count towards unlocking,
 * start the pay-out once unlocked and do nothing during it, while screen taps matter only when
 * unlocked. Two routine slots carry the timed part: resetClickCount holds the pending relock,
 * which taps put off, and payOut holds the pay-out sequence. Both routines end in the locked state
 * with the locked picture shown.
 */
#include "locations/mall/second_floor/cash_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

bool MWCMallAtm::Buttons::Click() {
    // There may be fewer stars than taps needed; a tap without a star still counts.
    if (clickCount >= 0 && clickCount < static_cast<int>(asterisk.size()) && asterisk[clickCount])
        asterisk[clickCount]->SetEnabled(true);
    ++clickCount;
    // With clickToUnlock at 4, the first three taps return false; the fourth brings the count to
    // 4, resets it to 0 and returns true.
    if (clickCount < clickToUnlock)
        return false;
    ResetClickCount();
    return true;
}

void MWCMallAtm::Buttons::ResetClickCount() {
    clickCount = 0;
    for (const Ref<Engine::SpriteRenderer>& star : asterisk)
        if (star)
            star->SetEnabled(false);
}

Ref<Engine::Sprite> MWCMallAtm::Screen::Click() {
    if (sum.empty())
        return {};
    // The counter moves before the amount is read: with three amounts, 0 gives the second one and
    // 2 wraps to the first.
    counter = (counter + 1) % static_cast<int>(sum.size());
    return sum[counter];
}

void MWCMallAtm::Sounds::Play(MWBehaviour& host, const Ref<Engine::AudioClip>& clip) {
    if (clip)
        PlayOnce(host, clip);
}

// A restart finds the machine locked, so it shows the locked screen whatever the save held.
void MWCMallAtm::WhenStarted() {
    state = State::locked;
    buttons.ResetClickCount();
    Show(screen.locked);
    if (buttons.clickable)
        buttons.clickable->OnPointerDown.Add<&MWCMallAtm::KeypadTapped>(this);
    if (screen.clickable)
        screen.clickable->OnPointerDown.Add<&MWCMallAtm::ScreenTapped>(this);
}

void MWCMallAtm::Show(const Ref<Engine::Sprite>& picture) {
    if (atm)
        atm->SetSprite(picture);
}

void MWCMallAtm::KeypadTapped() {
    // Stopped before the state is looked at, so that a pending relock cannot cut into the pay-out
    // this tap may start.
    resetClickCount.Stop();
    if (state == State::unlocked) {
        Finish();
        return;
    }
    if (state == State::finish)
        return;
    // The empty picture takes the locked screen away while the stars light up; on the tap that
    // unlocks, the amount replaces it at once.
    if (buttons.DisableLockScreen())
        Show({});
    if (buttons.Click()) {
        // Relocking leaves the counter alone, so the amount last shown comes up again. An index
        // outside the list gives an empty picture.
        Show(screen.counter >= 0 && screen.counter < static_cast<int>(screen.sum.size()) ? screen.sum[screen.counter]
                                                                                         : Ref<Engine::Sprite>());
        state = State::unlocked;
    } else {
        Sounds::Play(*this, sounds.pin);
    }
    StartRelock();
}

void MWCMallAtm::ScreenTapped() {
    if (state != State::unlocked)
        return;
    Show(screen.Click());
    StartRelock();
}

void MWCMallAtm::StartRelock() {
    // With a delay of zero or less the machine does not relock by itself.
    if (buttons.resetDelay > 0)
        resetClickCount.Restart(this, Relock());
}

Routine MWCMallAtm::Relock() {
    co_await Seconds(buttons.resetDelay);
    buttons.ResetClickCount();
    Show(screen.locked);
    state = State::locked;
}

void MWCMallAtm::Finish() {
    payOut.Restart(this, PayOut());
}

// With animDelay at 1, a spawner and three pictures, the item comes after 1 second, the pictures
// after 2, 3 and 4, and the lock after 5.
Routine MWCMallAtm::PayOut() {
    state = State::finish;
    Sounds::Play(*this, sounds.finish);
    if (spawner) {
        co_await Seconds(animDelay);
        // Asked again because the spawner may have gone during the wait.
        if (spawner)
            spawner->GenerateNewItem();
    }
    for (std::size_t i = 0; i < screen.finish.size(); ++i) {
        co_await Seconds(animDelay);
        Show(screen.finish[i]);
    }
    co_await Seconds(animDelay);
    Show(screen.locked);
    state = State::locked;
    resetClickCount.Stop();
}

MW_ENUM(MWCMallAtm::State, locked, unlocked, finish);
MW_STRUCT(MWCMallAtm::Buttons, clickable, clickToUnlock, resetDelay, clickCount, asterisk);
MW_STRUCT(MWCMallAtm::Screen, clickable, locked, sum, finish, counter);
MW_STRUCT(MWCMallAtm::Sounds, pin, finish);
MW_REGISTER(MWCMallAtm, MWBehaviour) {
    MW_FIELDS(MWCMallAtm, spawner, atm, state, animDelay, buttons, screen, sounds);
    type.Operation<&MWCMallAtm::Finish>("Finish");
}

} // namespace Mirrowen::Locations
