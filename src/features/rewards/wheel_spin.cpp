/*
 * A spin runs on two timers started together: the Spin routine, which locks the buttons and takes
 * the token, and the wheel's tween, whose end calls RewardSelected. The pocket is drawn in Turn
 * before the wheel moves, and its index travels in the tween's callback, so the payout never reads
 * the wheel's final angle. isFastSpinning switches between the idle turn and the spin, and also
 * selects which tick event EachFrame raises. RouletteArrowTrigger only listens to those two
 * events.
 */
#include "features/rewards/wheel_spin.hpp"

#include <cmath>
#include <numeric>

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_REGISTER(RouletteSpinBehaviour, Engine::Behaviour) {
    using T = RouletteSpinBehaviour;
    MW_FIELDS(T, rouletteManager, spinButton, heartSpinButton, adButton, greyHeartSpinButton, closeButton, roulette,
              rouletteRotations, rouletteRotationTime, slowRouletteSoundRotationAngle, fastRouletteSoundRotationAngle,
              audioSource, spinAdFree, rouletteCurrency, heartCurrency, lastRotation, isFastSpinning, angleFound,
              spinCounter, triggeredBy, pocketChances, rewardClip);
}
MW_COMPONENT(RouletteArrowTrigger, Engine::Behaviour, spinBehaviour, resetTimer, slowTimer, resetDelayTimer,
             directionValue);

namespace {

void Show(const Ref<Engine::Button>& button, bool shown) {
    if (button)
        button->Owner().SetActive(shown);
}

void Interactable(const Ref<Engine::Button>& button, bool on) {
    if (button)
        button->interactable = on;
}

// An angle about the view axis, 0 to 360.
float AboutViewAxis(const Engine::Transform& t) {
    // fmod keeps the sign of its input, hence the correction below: 750 gives 30, while -30 stays
    // -30 and becomes 330.
    const float a = std::fmod(t.EulerAngles().z, 360.f);
    return a < 0 ? a + 360 : a;
}

} // namespace

// The default weights add up to 48, so a weight of 8 is about 16.7 percent. When the weights add
// up to nothing, each share is 0 instead of a division by zero.
std::vector<float> RouletteSpinBehaviour::Percentages() const {
    const float total = std::accumulate(pocketChances.begin(), pocketChances.end(), 0.f);
    std::vector<float> out;
    for (float w : pocketChances)
        out.push_back(total > 0 ? w / total * 100 : 0);
    return out;
}

void RouletteSpinBehaviour::WhenStarted() {
    DeactivateButton();
    RouletteDefaultAnimation();
    // Pocket 0 has weight 0 by default and cannot be drawn. With vipPassTag set it gets weight 1,
    // one chance in 49 with the other defaults.
    if (rouletteManager && rouletteManager->vipPassTag && !pocketChances.empty())
        pocketChances[0] = 1;
    if (spinButton) {
        spinButton->interactable = true;
        spinButton->OnClick.Add<&RouletteSpinBehaviour::StartSpinning>(this);
    }
    // All buttons were hidden above, so exactly one choice is made here: a token comes before
    // hearts, and the grey button is the fallback.
    if (rouletteCurrency && rouletteCurrency->Amount() >= 1)
        Show(spinButton, true);
    else if (heartCurrency && heartCurrency->Amount() > 99)
        Show(heartSpinButton, true);
    else
        Show(greyHeartSpinButton, true);
}

void RouletteSpinBehaviour::DeactivateButton() {
    Show(spinButton, false);
    Show(adButton, false);
    Show(heartSpinButton, false);
    Show(greyHeartSpinButton, false);
}

// The reason is stored before the event is raised, and StartSpinning later passes it on with
// OnRouletteSpinned. It stays in force for later spins until another call replaces it.
void RouletteSpinBehaviour::RouletteAdWatched(const std::string& reason) {
    triggeredBy = reason;
    OnRouletteAdWatched.Raise();
    if (spinButton) {
        spinButton->interactable = true;
        Show(spinButton, true);
    }
}

float RouletteSpinBehaviour::WheelAngle() const {
    return roulette ? AboutViewAxis(roulette->GetTransform()) : 0;
}

// Each tween turns the wheel by a hundredth of a turn, 3.6 degrees in one second, and its end
// starts the next. The chain breaks off when isFastSpinning is set; RewardSelected starts it
// again.
void RouletteSpinBehaviour::RouletteDefaultAnimation() {
    if (isFastSpinning || !roulette)
        return;
    idle = Engine::Tween::TurnBy(*roulette, {0, 0, 0.01f}, 1)
               .Ease(Engine::Ease::Linear)
               .Name("rouletteDefault")
               .OnComplete([self = Ref<RouletteSpinBehaviour>(this)] {
                   if (self)
                       self->RouletteDefaultAnimation();
               });
}

void RouletteSpinBehaviour::EachFrame() {
    if (isFastSpinning)
        RouletteSoundAnimation(fastRouletteSoundRotationAngle, OnFastRotation);
    else
        RouletteSoundAnimation(slowRouletteSoundRotationAngle, OnSlowRotation);
}

// Ticks in a narrow band around the middle of each step. With a step of 18 the first band runs
// from about 7.2 to 10.8 degrees. angleFound allows one tick per band and is cleared outside it.
// If the last clip is still playing, angleFound stays false, so the tick can still come later in
// the same band. A step of 0 or less turns ticking off.
void RouletteSpinBehaviour::RouletteSoundAnimation(float step, Engine::Event<>& tickEvent) {
    if (step <= 0)
        return;
    const float q = WheelAngle() / step;
    if (std::abs(q - std::floor(q) - 0.5f) < 0.1f) {
        if (!angleFound && !(tick && tick->IsPlaying())) {
            tick = PlayOnce(*this, audioSource);
            tickEvent.Raise();
            angleFound = true;
        }
    } else {
        angleFound = false;
    }
}

void RouletteSpinBehaviour::StartSpinning() {
    // Spinning() covers both the tween's flag and the routine, so a new spin has to wait until
    // both have ended.
    if (Spinning())
        return;
    spin.Restart(this, Spin());
    // Listeners run before the counter goes up, so they read a spinCounter that does not yet
    // include this spin.
    OnRouletteSpinned.Raise(triggeredBy);
    ++spinCounter;
}

Routine RouletteSpinBehaviour::Spin() {
    lastRotation = WheelAngle();
    Interactable(spinButton, false);
    Interactable(closeButton, false);
    Turn();
    if (spinAdFree)
        UnlockForGood(*spinAdFree);
    // The wait is cut down to whole milliseconds, so 2.3456 s waits 2.345 s. The token is taken
    // only after it, not when the button is pressed.
    co_await Seconds(std::floor(rouletteRotationTime * 1000) / 1000);
    Show(spinButton, false);
    if (rouletteCurrency)
        rouletteCurrency->SetAmount(rouletteCurrency->Amount() - 1);
    OnRouletteFinished.Raise();
    Interactable(closeButton, true);
}

void RouletteSpinBehaviour::Turn() {
    // Set before the idle tween is stopped, so that no completion of it can start another idle
    // turn during the spin.
    isFastSpinning = true;
    idle.Stop();
    const int index = GetRandomPocket();
    float a = 0;
    // An index with no spawn location leaves the angle at 0: the wheel then makes whole turns
    // only, but the drawn pocket is still the one paid.
    if (rouletteManager && index < static_cast<int>(rouletteManager->roulettePocketSpawnLocations.size()))
        if (const auto& place = rouletteManager->roulettePocketSpawnLocations[index])
            a = AboutViewAxis(*place);
    // The amount is in turns. A pocket at 90 degrees with 5 rotations gets 5 - 0.25 = 4.75 turns,
    // or 1710 degrees; 90 + 1710 is 1800, a whole number of turns, which brings it to angle 0.
    // With no wheel set, the reward is paid at once.
    if (roulette)
        Engine::Tween::TurnBy(*roulette, {0, 0, rouletteRotations - a / 360}, rouletteRotationTime)
            .Ease(Engine::Ease::InOutQuart)
            .OnComplete([self = Ref<RouletteSpinBehaviour>(this), index] {
                if (self)
                    self->RewardSelected(index);
            });
    else
        RewardSelected(index);
    // Kept in tick, so the start sound also holds back the step ticks until it has finished.
    tick = PlayOnce(*this, audioSource);
}

int RouletteSpinBehaviour::GetRandomPocket() const {
    const float total = std::accumulate(pocketChances.begin(), pocketChances.end(), 0.f);
    return PocketForDraw(Engine::GameRandom().Range(0.f, total));
}

// Walks the running sum of the weights. With the defaults, a draw of 10 passes pocket 1 (sum 8)
// and lands on pocket 2 (sum 14); a draw of exactly 8 still belongs to pocket 1.
int RouletteSpinBehaviour::PocketForDraw(float draw) const {
    float sum = 0;
    int last = -1;
    for (int i = 0; i < static_cast<int>(pocketChances.size()); ++i) {
        if (pocketChances[i] <= 0)
            continue; // a draw of exactly 0 would otherwise land on a pocket that can never win
        sum += pocketChances[i];
        last = i;
        if (sum >= draw)
            return i;
    }
    // Reached when the draw exceeds the sum or no pocket has weight. The last weighted pocket
    // wins, else the last pocket, and an empty list gives 0.
    return last >= 0 ? last : std::max(0, static_cast<int>(pocketChances.size()) - 1);
}

void RouletteSpinBehaviour::RewardSelected(int index) {
    PlayOnce(*this, rewardClip);
    if (rouletteManager)
        rouletteManager->RewardPlayer(index);
    // Must be cleared before the idle turn is started, which returns at once while the flag is
    // set. It stays set during RewardPlayer, so a spin cannot be started from inside the payout.
    isFastSpinning = false;
    RouletteDefaultAnimation();
}

void RouletteArrowTrigger::WhenStarted() {
    if (!spinBehaviour)
        return;
    spinBehaviour->OnFastRotation.Add<&RouletteArrowTrigger::FastTick>(this);
    spinBehaviour->OnSlowRotation.Add<&RouletteArrowTrigger::SlowTick>(this);
}

void RouletteArrowTrigger::Flick(float seconds) {
    // Cancels a return still waiting from the last flick, which would otherwise pull the arrow
    // back in the middle of this one. Ticks that come faster than resetDelayTimer therefore keep
    // the arrow out.
    back.Stop();
    flick = Engine::Tween::Turn(Owner(), {0, 0, 70.f * directionValue}, seconds)
                .Ease(Engine::Ease::Linear)
                .Local()
                .OnComplete([self = Ref<RouletteArrowTrigger>(this)] {
                    if (self)
                        self->back.Restart(self.Get(), self->Return(self->resetTimer));
                });
}

Routine RouletteArrowTrigger::Return(float seconds) {
    co_await Seconds(resetDelayTimer);
    flick = Engine::Tween::Turn(Owner(), {0, 0, 0}, seconds).Ease(Engine::Ease::Linear).Local();
}

} // namespace Mirrowen::Features
