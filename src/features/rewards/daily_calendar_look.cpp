/*
 * Drives the daily reward panel through one timed chain: ShowPanel stores the day and puts the
 * circles in their start state, ShowDays pops them in, and GiveRewardAnimation reveals today's
 * prize through nested tween callbacks. The steps share _day, gifts and particleObject, and reach
 * the current entry through Today(). The collect button is locked at the start of the chain and
 * unlocked at its end. The slots days and bounce hold the two running routines, so a reset or a
 * hide can stop them.
 */
#include "features/rewards/daily_calendar_look.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Features {

MW_STRUCT(DayRewardPanelAnimation::DayGift, parent, gift, check, ray, hide, prize, backgroundImage, text, dayName);
MW_REGISTER(DayRewardPanelAnimation, Engine::Behaviour) {
    using T = DayRewardPanelAnimation;
    MW_FIELDS(T, windowScaleTime, dayCircleScaleTime, dayCircleAppearDelay, showDayGiftTime, ease, particleGO,
              todaySprite, normalDaySprite, lastDaySprite, heart, parentTransform, _collectButton, gifts,
              _inactiveColor, buttonImage, buttonText);
}

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

void Background(DayRewardPanelAnimation::DayGift& g, const Ref<Engine::Sprite>& sprite) {
    if (g.backgroundImage && sprite)
        g.backgroundImage->sprite = Ref<Engine::Object>(sprite.Get());
}

} // namespace

// _day is a zero-based index: with seven gifts 0 to 6 give an entry, while -1 or 7 give null. The
// pointer goes into the vector, so delayed code asks again instead of keeping it.
DayRewardPanelAnimation::DayGift* DayRewardPanelAnimation::Today() {
    return _day >= 0 && _day < static_cast<int>(gifts.size()) ? &gifts[_day] : nullptr;
}

void DayRewardPanelAnimation::Tint(Color c) {
    if (buttonImage)
        buttonImage->color = c;
    if (buttonText)
        buttonText->color = c;
}

void DayRewardPanelAnimation::ShowPanel(int day) {
    if (_collectButton)
        _collectButton->interactable = false;
    Tint(_inactiveColor);
    // The day must be stored before ResetAnimation, which compares each index with _day.
    SetDayReward(day);
    ResetAnimation();
    GetTransform().SetLocalScale({0, 0, 0});
    // Started after ResetAnimation, which stops the tweens on the owner and would end this one
    // too.
    Engine::Tween::Scale(Owner(), {1, 1, 1}, windowScaleTime).Ease(ease).Local();
    days.Restart(this, ShowDays());
}

void DayRewardPanelAnimation::SetDayReward(int day) {
    _day = day;
    DayGift* today = Today();
    // An out of range day stays stored, so GiveRewardAnimation later finds no entry and just
    // unlocks the button.
    if (!today)
        return;
    if (particleObject)
        Engine::Destroy(*particleObject);
    if (particleGO && today->gift) {
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(*particleGO, &today->gift->GetTransform());
        made->SetActive(true);
        particleObject = Ref<Engine::SceneObject>(made);
    }
    // Today's circle starts with the normal picture; ResetAnimation sets it for past days only,
    // and todaySprite comes with the reveal.
    Background(*today, normalDaySprite);
}

void DayRewardPanelAnimation::ResetAnimation() {
    days.Stop();
    bounce.Stop();
    Engine::Tween::Stop(Owner());
    for (int i = 0; i < static_cast<int>(gifts.size()); ++i) {
        DayGift& g = gifts[i];
        // With _day at 2, entries 0 and 1 appear as collected, and entries 2 and up stay covered.
        if (i < _day) {
            Show(g.hide, false);
            Show(g.prize, true);
            Show(g.check, true);
            Background(g, normalDaySprite);
            if (g.text)
                g.text->text = g.dayName;
        } else {
            Show(g.hide, true);
            Show(g.prize, false);
            Show(g.check, false);
        }
        Show(g.ray, false);
        // The tween is stopped first so that it can't overwrite the zero scale from which ShowDays
        // grows the circle.
        if (g.parent) {
            Engine::Tween::Stop(*g.parent);
            g.parent->GetTransform().SetLocalScale({0, 0, 0});
        }
        // A reveal cut short can leave the gift anywhere up to 1.5 in scale, so it goes back to 1.
        if (g.gift) {
            Engine::Tween::Stop(*g.gift);
            g.gift->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
}

Routine DayRewardPanelAnimation::ShowDays() {
    float wait = dayCircleAppearDelay;
    for (DayGift& g : gifts) {
        co_await Seconds(wait);
        if (g.parent)
            Engine::Tween::Scale(*g.parent, {1, 1, 1}, dayCircleScaleTime).Ease(ease).Local();
        // With the default delay the waits run 0.3, 0.24, 0.192 and so on, about 1.19 seconds for
        // seven circles. An entry without a parent still uses up its wait.
        wait *= 0.8f;
    }
    co_await Seconds(showDayGiftTime);
    GiveRewardAnimation();
}

void DayRewardPanelAnimation::GiveRewardAnimation() {
    DayGift* today = Today();
    // With nothing to animate the button is unlocked here, because the callbacks that otherwise do
    // it never get started.
    if (!today || !today->gift) {
        if (_collectButton)
            _collectButton->interactable = true;
        Tint(Color::White());
        return;
    }
    Background(*today, normalDaySprite);
    Engine::Tween::Scale(*today->gift, {1.5f, 1.5f, 1}, 0.5f).Ease(ease).Local();
    if (particleObject)
        Engine::Destroy(*particleObject, 3);
    // The callbacks can run after the panel is gone, so they hold a Ref and test it rather than
    // use this.
    Ref<DayRewardPanelAnimation> self(this);
    // The empty setter makes this tween a plain timer of 0.4 seconds, so the reveal begins before
    // the 0.5 second growth is over.
    Engine::Tween::Value(*today->gift, 0.f, 1.f, 0.4f, [](float) {}).OnComplete([self] {
        if (!self)
            return;
        DayGift* t = self->Today();
        if (!t)
            return;
        if (self->particleObject)
            if (Ref<Engine::ParticleSystem> ps = self->particleObject->GetInChildren<Engine::ParticleSystem>(true))
                ps->Play();
        Background(*t, self->todaySprite);
        Show(t->hide, false);
        Show(t->prize, true);
        self->bounce.Restart(self.Get(), self->PrizeAnimation());
        // The button unlocks when this tween completes, about 0.4 + 0.05 + 0.2 = 0.65 seconds
        // after the reveal began.
        Engine::Tween::Scale(*t->gift, {1, 1, 1}, 0.2f).Delay(0.05f).Ease(self->ease).Local().OnComplete([self] {
            if (!self)
                return;
            if (DayGift* d = self->Today())
                Show(d->ray, true);
            if (self->_collectButton)
                self->_collectButton->interactable = true;
            self->Tint(Color::White());
        });
    });
}

// Puts the prize back to full size before each punch, so that an interrupted one leaves no lasting
// change in scale.
void DayRewardPanelAnimation::ResetPrize() {
    if (DayGift* today = Today(); today && today->prize)
        today->prize->GetTransform().SetLocalScale({1, 1, 1});
}

Routine DayRewardPanelAnimation::PrizeAnimation() {
    // The loop has no exit of its own; it runs until the bounce slot is stopped or restarted.
    // Today() is asked after each wait, since the day may have changed meanwhile.
    for (;;) {
        co_await Seconds(
            static_cast<float>(Engine::GameRandom().Range(MinAnimationStartDelay, MaxAnimationStartDelay)));
        ResetPrize();
        if (DayGift* today = Today(); today && today->prize)
            Engine::Tween::PunchScale(*today->prize, {PricePunchScale, PricePunchScale, 1}, DurationPunchScale)
                .Ease(Engine::Ease::OutQuad);
    }
}

void DayRewardPanelAnimation::RewardAnimation(int amount) {
    Menus::UISatelliteManager* flyer = Menus::UISatelliteManager::Instance.Get();
    DayGift* today = Today();
    if (!flyer || !heart || !today || !today->prize)
        return;
    flyer->SpawnSatellites(*heart, amount, today->prize->GetTransform().Position(),
                           parentTransform ? parentTransform.Get() : nullptr, -1, -1);
}

void DayRewardPanelAnimation::HidePanel() {
    // Without this stop ShowDays could still reach GiveRewardAnimation while the panel shrinks.
    days.Stop();
    bounce.Stop();
    Engine::Tween::Scale(Owner(), {0, 0, 0}, 1).Ease(Engine::Ease::InBack).Local();
}

void DayRewardPanelAnimation::WhenDestroyed() {
    // The effect may already have gone through its delayed destruction, hence the test.
    if (particleObject)
        Engine::Destroy(*particleObject);
}

} // namespace Mirrowen::Features
