/*
 * Keeps the balloon game's current order, a kind and a number, and judges popped balloons against
 * it. DrawNext sets the order, BalloonPop lowers the number for a match, and at zero Correct pays
 * and draws again after a second. Pulse, Wiggle and Wrong move the sign or show its mark, each in
 * its own slot, so one does not end another. balloonCount doubles as the state: zero or below
 * means the order is finished and the next one not yet drawn.
 */
#include "features/minigames/balloons/balloon_counter.hpp"

#include <string>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/text.hpp"
#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BalloonTypeHolder, Engine::Behaviour, type);
MW_COMPONENT(BalloonCounter, Engine::Behaviour, correctAnswear, wrongAnswear, balloonIcons, balloonCounter, icons,
             activeIconIndex, balloonCount, controller);

void BalloonCounter::WhenStarted() {
    // A later sign does not take the place of the first; its balloons reach it through
    // BalloonBehaviour::JudgedBy.
    if (!Instance)
        Instance = Ref<BalloonCounter>(this);
    DrawNext();
}

void BalloonCounter::WhenEnabled() {
    // Before the start there is nothing to put right: WhenStarted draws the first order itself.
    if (!HasStarted())
        return;
    if (correctAnswear)
        correctAnswear->SetActive(false);
    if (wrongAnswear)
        wrongAnswear->SetActive(false);
    if (balloonIcons) {
        // A pulse or wiggle cut short would otherwise leave the sign enlarged or tilted.
        balloonIcons->GetTransform().SetLocalScale({1, 1, 1});
        balloonIcons->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    // A count finished just before the game closed was paid; the next one is drawn.
    if (balloonCount <= 0)
        DrawNext();
}

BalloonType BalloonCounter::Asked() const {
    // Bombs do not reach BalloonPop, so with this answer each balloon judged counts as wrong.
    if (activeIconIndex < 0 || activeIconIndex >= static_cast<int>(icons.size()) || !icons[activeIconIndex])
        return BalloonType::Bomb; // asks for nothing that can be counted
    return icons[activeIconIndex]->type;
}

void BalloonCounter::DrawNext() {
    for (auto& icon : icons)
        if (icon)
            icon->Owner().SetActive(false);
    if (!icons.empty()) {
        activeIconIndex = Engine::GameRandom().Range(0, static_cast<int>(icons.size()));
        if (icons[activeIconIndex])
            icons[activeIconIndex]->Owner().SetActive(true);
    }
    // Range leaves out its upper end, as the index draw above relies on, hence the + 1: the count
    // is 3, 4 or 5.
    balloonCount = Engine::GameRandom().Range(FewestAsked, MostAsked + 1);
    ShowCount();
}

void BalloonCounter::ShowCount() {
    if (balloonCounter)
        balloonCounter->text = std::to_string(balloonCount);
}

void BalloonCounter::BalloonPop(BalloonBehaviour& balloon) {
    if (balloon.balloonType != Asked()) {
        balloon.DestroyAnimation(true);
        if (balloon.onClickBalloon)
            wrong.Restart(this, Wrong());
        return;
    }
    // During the pause after a finished count the count runs on below zero, and nothing more happens.
    if (balloonCount <= 0) {
        --balloonCount;
        return;
    }
    // From 3, matching pops leave 2 and 1, which pulse the sign, and then 0, which starts Correct.
    --balloonCount;
    ShowCount();
    balloon.DestroyAnimation(false);
    if (balloonCount == 0)
        correct.Restart(this, Correct());
    else
        pulse.Restart(this, Pulse());
}

Routine BalloonCounter::Correct() {
    MinigameController* payer = controller.IsEmpty() ? MinigameController::Instance.Get() : controller.Get();
    // Paid before the wait, so closing the game during the second that follows does not lose the
    // reward.
    if (payer)
        payer->AddReward();
    if (correctAnswear)
        correctAnswear->SetActive(true);
    co_await Seconds(1);
    if (correctAnswear)
        correctAnswear->SetActive(false);
    DrawNext();
}

Routine BalloonCounter::Pulse() {
    if (!balloonIcons)
        co_return;
    // This local hides the member vector of the same name.
    Engine::Transform& icons = balloonIcons->GetTransform();
    co_await Over(0.2f, [&](float t) {
        const float s = 1 + 0.2f * t;
        icons.SetLocalScale({s, s, 0});
    });
    co_await Over(0.2f, [&](float t) {
        // Starts at 1.2, where the first half ended, and returns to 1, after 0.4 seconds in all.
        const float s = 1.2f - 0.2f * t;
        icons.SetLocalScale({s, s, 0});
    });
}

Routine BalloonCounter::Wiggle() {
    if (!balloonIcons)
        co_return;
    Engine::Transform& icons = balloonIcons->GetTransform();
    const auto turn = [&](float a) { icons.SetLocalEulerAngles({0, 0, a}); };
    // Tilts to 6, swings to -6, rests there and comes back to 0: 0.1 + 0.1 + 0.05 + 0.05 = 0.3
    // seconds.
    co_await OverAngle(0.1f, 0, 6, turn, Engine::Ease::InOutBack);
    co_await OverAngle(0.1f, 6, -6, turn, Engine::Ease::InOutBack);
    co_await Seconds(0.05f);
    co_await OverAngle(0.05f, -6, 0, turn, Engine::Ease::InOutBack);
}

Routine BalloonCounter::Wrong() {
    wiggle.Restart(this, Wiggle());
    if (wrongAnswear)
        wrongAnswear->SetActive(true);
    co_await Seconds(0.1f);
    // The restart cuts the first wiggle off at about 0.1 seconds, after its first swing. The
    // second runs on to about 0.4, past the end of this routine at 0.2, which is why Wiggle has a
    // slot of its own.
    wiggle.Restart(this, Wiggle());
    co_await Seconds(0.1f);
    if (wrongAnswear)
        wrongAnswear->SetActive(false);
}

} // namespace Mirrowen::Features
