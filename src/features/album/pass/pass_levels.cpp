/*
 * Turns a diamond total into progress along a strip of stars and runs the small behaviours around
 * it. QuillpassManager builds the stars into the list held by QuillpassLevelUpBehaviour, which
 * reads the total once at start, fills the bar in a routine and raises events as stars are
 * reached. The bubble, the VIP side and the analytics listen to those events, while the scroll
 * reads the star lists directly. Start order between behaviours is not relied on: BuildStrip may
 * be called twice, and listeners that start late catch up from public state. The wheel behaviours
 * work apart from the levels.
 */
#include "features/album/pass/pass_levels.hpp"

#include <algorithm>
#include <cmath>

#include "core/runtime/mw_game_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "features/adverts/placement/wheel_spin_buttons.hpp"
#include "features/album/pack_holder.hpp"
#include "features/album/pass/pass_record.hpp"
#include "features/rewards/screen_fade.hpp"

namespace Mirrowen::Features {

// These lists name the members given to reflection. Running state such as built_, filling_ or the
// star lists stays out of them.
MW_COMPONENT(QuillpassManager, MWBehaviour, quillPassSpawnLocation, quillPassRewardsDatabase, sceneLoader,
             closingSceneName);
MW_COMPONENT(QuillpassLevelUpBehaviour, MWBehaviour, requiredToLevelUp, levelUpDiamondsIncrease, diamondTotal);
MW_COMPONENT(QuillpassCurrencyStatus, MWBehaviour, star, starButton, currentAmountField, requiredAmountField,
             currencyStatusObject);
MW_COMPONENT(QuillpassVIPBoughtBehaviour, MWBehaviour, quillPassLevelUpBehaviour, vipState, vipPassTag, audioSource);
MW_COMPONENT(QuillpassFreeSpinBehaviour, MWBehaviour, sceneLoader, spinButton, openingSceneName, closingSceneName,
             staticRoulette, rouletteEffect, audioSource, freeSpinPlayerPref, diamondRouletteSpinCurrency);
MW_COMPONENT(QuillpassReceivedDiamondsBehaviour, MWBehaviour, currencyTemplate, receivedDiamonds, firstLocation,
             finalLocation, staticRoulette, rouletteEffect, audioSource, rouletteClip, receiveDiamondsClip,
             closeButton);
MW_COMPONENT(QuillpassRandomRotate, MWBehaviour, objectAnimation, hasStaticRoulette, staticRoulette, audioSource);
MW_COMPONENT(QuillpassEnterEvent, MWBehaviour, eventPipe, quillPassEnterEventName, quillPassButton);
MW_COMPONENT(QuillpassRouletteAdEvent, MWBehaviour, unlockRouletteAds, eventPipe, quillPassRouletteAdEventName);
MW_COMPONENT(QuillpassLevelUpEvent, MWBehaviour, eventPipe, quillPassLevelEventName, quillPassLevelParameterName);
MW_COMPONENT(QuillpassScrollRectPosition, MWBehaviour, scrollRect);
// The long form is used because this type also registers an operation, AddDiamonds, under its
// name.
MW_REGISTER(QuillpassAutoTest, MWBehaviour) {
    MW_FIELDS(QuillpassAutoTest, diamondCounter, diamondTotal)
    type.Operation<&QuillpassAutoTest::AddDiamonds>("AddDiamonds");
}

using Engine::Tween;

namespace {
void FadeDark() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
}
void FadeClear() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}
} // namespace

// ------------------------------------------------------------------------------------------------- the strip

void QuillpassManager::WhenCreated() {
    Instance = Ref<QuillpassManager>(this);
}

void QuillpassManager::WhenDestroyed() {
    // Clears the shared reference only while it still points here, so a manager created later
    // keeps its own.
    if (Instance == this)
        Instance = nullptr;
}

void QuillpassManager::BuildStrip() {
    if (built_)
        return;
    // Set before the checks below, so the strip gets one attempt: a call that finds no database or
    // spawn location is not repeated by a later one.
    built_ = true;
    QuillpassLevelUpBehaviour* levels = QuillpassLevelUpBehaviour::Instance.Get();
    if (!quillPassRewardsDatabase || !quillPassSpawnLocation)
        return;
    int level = 0;
    for (const Ref<QuillpassScriptableBaseColumn>& column : quillPassRewardsDatabase->ScriptableRewards()) {
        // Counted before the empty check, so a number follows the column's place in the database:
        // with the second of three columns empty, the stars are numbered 1 and 3.
        ++level;
        if (!column)
            continue;
        QuillpassStar* star = column->CreateQuillpassColumn(*quillPassSpawnLocation, level);
        if (!star)
            continue;
        star->Owner().SetName("Star " + std::to_string(level));
        star->SetStarNumber(level);
        star->SetProgress(0);
        // Appending in database order gives the rising order that the index arithmetic of the
        // level-up behaviour needs. The level behaviour must already have set its Instance, or the
        // stars are shown without being counted.
        if (levels)
            levels->totalStars.emplace_back(star);
    }
}

// The pass closes when the app goes to the background (unless the game ignores that).
void QuillpassManager::WhenPaused(bool paused) {
    const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
    // Returning to the foreground does nothing. Without a game manager the pass closes, since only
    // an existing one can ask to ignore the pause.
    if (!paused || (game && !game->listenToFocusUnfocus))
        return;
    if (const Ref<Core::SupervisorSceneLoader> loader = OverlayLoader(sceneLoader))
        loader->StopScene(closingSceneName);
}

// ------------------------------------------------------------------------------------------------- the levels

int QuillpassLevelUpBehaviour::GetLevelUpValueByIndex(int index) const {
    // Sums the needs of the levels up to index, each larger than the one before by the increase.
    // With 10 and 5 the totals are 10, 25 and 45: index 2 gives 10 * 3 + 2 * 3 * 5 / 2. The
    // halving loses nothing, because index * (index + 1) is even.
    return requiredToLevelUp * (index + 1) + index * (index + 1) * levelUpDiamondsIncrease / 2;
}

// Finds the first star whose total is still above the amount, so an amount that exactly meets a
// level moves on to the next: with needs 10, 25 and 45, an amount of 25 gives index 2. Past the
// last level it stays on the last star, and an empty strip gives 0.
int QuillpassLevelUpBehaviour::GetStarIndex(int amount) const {
    const int count = static_cast<int>(totalStars.size());
    for (int i = 0; i < count; ++i)
        if (amount < GetLevelUpValueByIndex(i))
            return i;
    return std::max(count - 1, 0);
}

float QuillpassLevelUpBehaviour::CalculateMaxValue(int amount) const {
    const int i = GetStarIndex(amount);
    const int lo = i == 0 ? 0 : GetLevelUpValueByIndex(i - 1), hi = GetLevelUpValueByIndex(i);
    // The share of the way from the previous level's total to this one's. The equality test avoids
    // a division by zero when a level adds no need, and the clamp holds totals beyond the last
    // level at 1.
    const float b =
        hi == lo ? 0.f : std::clamp(static_cast<float>(amount - lo) / static_cast<float>(hi - lo), 0.f, 1.f);
    // The first level has only half a unit before its star's middle, later ones a full unit from
    // middle to middle. With needs 10, 25 and 45, a total of 5 gives 0.25, 10 gives 0.5, 25 gives
    // 1.5 and 35 gives 2.0.
    const float position = i == 0 ? b / 2 : static_cast<float>(i) - 0.5f + b;
    // Stops the bar at the middle of the last star. An empty strip gives -0.5, which is why the
    // callers test k >= 0 before indexing.
    return std::min(position, static_cast<float>(totalStars.size()) - 0.5f);
}

// Adds a star to the unlocked list and tells the listeners, once per star. The search is needed
// because the fill visits the same star on many frames, and a second entry would also distort the
// scroll's share.
void QuillpassLevelUpBehaviour::Reached(const Ref<QuillpassStar>& star, bool sound) {
    if (std::find(unlockedStars.begin(), unlockedStars.end(), star) != unlockedStars.end())
        return;
    unlockedStars.push_back(star);
    OnUnlockedStarAdded.Raise(star, sound);
}

// Shows a total at once, without animation: stars before the bar's position are filled, and the
// one under it gets the fraction. A position of 1.5 fills star 0 and sets star 1 to 0.5. A true
// result from SetProgress counts the star as reached, here without sound.
void QuillpassLevelUpBehaviour::RefillBar(int amount) {
    const float p = CalculateMaxValue(amount);
    const int k = static_cast<int>(std::floor(p));
    for (int i = 0; i < k && i < static_cast<int>(totalStars.size()); ++i)
        if (totalStars[i] && totalStars[i]->SetProgress(1))
            Reached(totalStars[i], false);
    if (k >= 0 && k < static_cast<int>(totalStars.size()) && totalStars[k] &&
        totalStars[k]->SetProgress(std::clamp(p - static_cast<float>(k), 0.f, 1.f)))
        Reached(totalStars[k], false);
}

// Draws one frame of the moving bar, then advances position in the caller's variable by the frame
// time, which makes the speed one star a second. The value drawn is the one from before the
// advance.
float QuillpassLevelUpBehaviour::Progress(float& position) {
    const int k = static_cast<int>(std::floor(position));
    const int count = static_cast<int>(totalStars.size());
    // A frame step seldom lands exactly on a whole number, so the star just left is completed
    // here; otherwise it would stay at its last fraction, such as 0.98.
    if (k > 0 && k - 1 < count && totalStars[k - 1])
        totalStars[k - 1]->SetProgress(1);
    const float f = std::clamp(position - static_cast<float>(k), 0.f, 1.f);
    position += Engine::DeltaTime();
    if (k >= 0 && k < count && totalStars[k] && totalStars[k]->SetProgress(f))
        Reached(totalStars[k], true);
    return position;
}

void QuillpassLevelUpBehaviour::WhenCreated() {
    Instance = Ref<QuillpassLevelUpBehaviour>(this);
}

void QuillpassLevelUpBehaviour::WhenStarted() {
    // The stars must exist before FillBar uses them, whichever of the two behaviours starts first.
    // The manager's own later call then does nothing.
    if (QuillpassManager* manager = QuillpassManager::Instance.Get())
        manager->BuildStrip();
    // A snapshot for the whole visit: diamonds added afterwards do not move this bar.
    currentAmount = diamondTotal ? diamondTotal->Amount() : 0;
    oldAmount = Quillpass::Record::GetInt(Quillpass::OldAmountKey, 0);
    filling_ = true;
    Engine::StartRoutine(*this, FillBar());
    OnCurrencyModified.Raise(currentAmount, requiredToLevelUp, levelUpDiamondsIncrease);
}

Routine QuillpassLevelUpBehaviour::FillBar() {
    if (oldAmount != 0) {
        // Puts back the last visit's state silently, which also fills unlockedStars again. A
        // stored amount of 0 leaves nothing to restore and takes the longer wait instead.
        RefillBar(oldAmount);
        co_await Seconds(1);
    } else {
        co_await Seconds(3);
    }
    float from = CalculateMaxValue(oldAmount);
    const float to = CalculateMaxValue(currentAmount);
    // With needs 10 and 25, going from a total of 10 to 25 runs from 0.5 to 1.5 in about a second.
    // A total that has not grown skips the loop.
    while (to > from) {
        Progress(from);
        co_await NextFrame();
    }
    // The last step usually passes the target without drawing it, so the exact end is drawn once
    // more. Without this a star whose level is just met could stay short of it.
    from = to;
    Progress(from);
    // With nothing recorded, -1 lets any star number count as new. Restored stars are checked as
    // well, so a level reached in a visit that closed before this point is still reported in the
    // next one.
    const int last = Quillpass::Record::GetInt(Quillpass::UnlockedLevelsKey, -1);
    int highest = last;
    for (const Ref<QuillpassStar>& star : unlockedStars)
        if (star && star->starIndex > last) {
            OnLevelUp.Raise(std::to_string(star->starIndex));
            highest = std::max(highest, star->starIndex);
        }
    if (highest > last) {
        // Stored after the loop, so that every star is compared with the same old mark and later
        // visits do not report these levels again.
        Quillpass::Record::SetInt(Quillpass::UnlockedLevelsKey, highest);
    }
    filling_ = false;
}

void QuillpassLevelUpBehaviour::WhenDestroyed() {
    if (Instance == this)
        Instance = nullptr;
    // Saves the total this visit started with, not the present one, so diamonds gained meanwhile
    // appear as new progress next time.
    Quillpass::Record::SetInt(Quillpass::OldAmountKey, currentAmount);
}

// ------------------------------------------------------------------------------------------------- the bubble

void QuillpassCurrencyStatus::WhenStarted() {
    if (QuillpassLevelUpBehaviour* levels = QuillpassLevelUpBehaviour::Instance.Get())
        levels->OnCurrencyModified.Add<&QuillpassCurrencyStatus::Modified>(this);
    if (starButton)
        starButton->OnClick.Add<&QuillpassCurrencyStatus::ShowCurrencyStatus>(this);
    // If the levels started first, their event has already been raised, so the values are fetched
    // here. If they have not started, currentAmount is not read yet and the event will bring it.
    if (const QuillpassLevelUpBehaviour* levels = QuillpassLevelUpBehaviour::Instance.Get())
        if (levels->HasStarted())
            Modified(levels->currentAmount, levels->requiredToLevelUp, levels->levelUpDiamondsIncrease);
}

void QuillpassCurrencyStatus::Modified(int current, int required, int increase) {
    const int s = star ? star->starIndex : 0;
    // The same sum as GetLevelUpValueByIndex(s - 1), written for star numbers that begin at 1:
    // star 3 with 10 and 5 needs 30 + 15 = 45. Without a star the need is 0.
    const int need = required * s + increase * s * (s - 1) / 2;
    // Only a total above the need turns the button off; one that equals it still lets the bubble
    // open.
    if (need < current) {
        clickable_ = false;
        if (starButton)
            starButton->interactable = false;
    }
    if (currentAmountField)
        currentAmountField->text = std::to_string(current);
    if (requiredAmountField)
        requiredAmountField->text = std::to_string(need);
}

void QuillpassCurrencyStatus::ShowCurrencyStatus() {
    if (!clickable_)
        return;
    // Blocks further taps until Bubble ends, so two bubbles never scale the same object against
    // each other.
    clickable_ = false;
    Engine::StartRoutine(*this, Bubble());
}

Routine QuillpassCurrencyStatus::Bubble() {
    if (currencyStatusObject) {
        Tween::Scale(*currencyStatusObject, {1, 1, 1}, 1).Local().Ease(Engine::Ease::OutElastic);
        // Covers the one-second growth and about one second at full size; the next wait covers the
        // shrinking, three seconds in all.
        co_await Seconds(2);
        Tween::Scale(*currencyStatusObject, {0, 0, 0}, 1).Local().Ease(Engine::Ease::InElastic);
        co_await Seconds(1);
    }
    // Modified may have switched the button off while the bubble was open, so the flag follows the
    // button rather than simply becoming true.
    clickable_ = !starButton || starButton->interactable;
}

// ------------------------------------------------------------------------------------------------- the VIP side

bool QuillpassVIPBoughtBehaviour::Unlocked() const {
    const Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(vipPassTag);
    return tag && tag->IsUnlocked();
}

void QuillpassVIPBoughtBehaviour::WhenStarted() {
    if (const Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(vipPassTag))
        tag->OnUnlockedStatusChanged.Add<&QuillpassVIPBoughtBehaviour::VIPStatusChanged>(this);
    if (!quillPassLevelUpBehaviour)
        quillPassLevelUpBehaviour = QuillpassLevelUpBehaviour::Instance;
    if (quillPassLevelUpBehaviour)
        quillPassLevelUpBehaviour->OnUnlockedStarAdded.Add<&QuillpassVIPBoughtBehaviour::OnStarUnlocked>(this);
    // Covers a tag already unlocked and stars reached before the subscription, for which no event
    // will come.
    SetVIPStatus();
}

void QuillpassVIPBoughtBehaviour::SetVIPStatus() {
    if (!Unlocked() || !quillPassLevelUpBehaviour)
        return;
    if (vipState)
        vipState->SetActive(false);
    // Marks the whole strip, including stars not reached yet, while the lock animation below runs
    // only for the reached ones, without sound.
    for (const Ref<QuillpassStar>& star : quillPassLevelUpBehaviour->totalStars)
        if (star && star->vipSide)
            star->vipSide->vipBought = true;
    for (const Ref<QuillpassStar>& star : quillPassLevelUpBehaviour->unlockedStars)
        if (star && star->vipSide)
            star->vipSide->StartLockAnimation(false);
}

void QuillpassVIPBoughtBehaviour::VIPStatusChanged(bool unlocked) {
    if (!unlocked)
        return;
    if (audioSource)
        audioSource->Play();
    if (vipState)
        Tween::Scale(*vipState, {0, 0, 0}, 1).Local().Ease(Engine::Ease::InQuad);
    SetVIPStatus();
}

void QuillpassVIPBoughtBehaviour::OnStarUnlocked(Ref<QuillpassStar> star, bool shouldPlayAudio) {
    // Stars already marked by SetVIPStatus stop here, so their lock animation is not started a
    // second time. The star itself must not be null; the callers of Reached test it first.
    if (!Unlocked() || !star->vipSide || star->vipSide->vipBought)
        return;
    star->vipSide->vipBought = true;
    star->vipSide->StartLockAnimation(shouldPlayAudio);
}

// ------------------------------------------------------------------------------------------------- the free spin

void QuillpassFreeSpinBehaviour::WhenStarted() {
    // Taken before any tap, because during a spin the image is transparent and reading it then
    // would lose the real colour.
    if (staticRoulette)
        oldColor = staticRoulette->color;
    if (spinButton)
        spinButton->OnClick.Add<&QuillpassFreeSpinBehaviour::FreeSpinAnimation>(this);
}

void QuillpassFreeSpinBehaviour::Restore() {
    if (staticRoulette)
        staticRoulette->color = oldColor;
    if (rouletteEffect)
        rouletteEffect->SetActive(false);
}

void QuillpassFreeSpinBehaviour::WhenDestroyed() {
    if (audioSource)
        audioSource->Stop();
    // Needed when the scene closes during a spin, before the routine has put the icon back.
    Restore();
}

void QuillpassFreeSpinBehaviour::FreeSpinAnimation() {
    // The record limits the gift, not the button: the first tap adds one spin, and later taps
    // still play the animation and open the wheel.
    if (!Quillpass::Record::Has(freeSpinPlayerPref)) {
        if (diamondRouletteSpinCurrency)
            diamondRouletteSpinCurrency->SetAmount(diamondRouletteSpinCurrency->Amount() + 1);
        Quillpass::Record::SetInt(freeSpinPlayerPref, 1);
    }
    run_.Restart(this, Spin());
}

// The colour put back is the one the wheel had at start, whatever tap came before. A wheel that does not load
// leaves the pass open and the screen clear.
Routine QuillpassFreeSpinBehaviour::Spin() {
    if (audioSource)
        audioSource->Play();
    if (staticRoulette)
        staticRoulette->color = Engine::Color(0, 0, 0, 0);
    if (rouletteEffect)
        rouletteEffect->SetActive(true);
    co_await Seconds(1);
    Restore();
    co_await Seconds(0.5f);
    if (audioSource)
        audioSource->Stop();
    FadeDark();
    const Ref<Core::SupervisorSceneLoader> loader = OverlayLoader(sceneLoader);
    if (loader) {
        // The wheel's close button brings the child back to the pass, where the diamonds won are counted in.
        const auto back = std::make_shared<const Core::SceneArguments>(Core::SceneArguments{closingSceneName});
        Engine::Task<> load = loader->StartSceneAdditiveAsync(openingSceneName, false, nullptr, back);
        // The task lives in the routine's own frame, so the captured reference stays valid through
        // the wait. Being done does not prove success, hence the separate SceneIsLoaded test.
        co_await Until([&load] { return load.IsDone(); });
    }
    if (!loader || !SceneIsLoaded(openingSceneName)) {
        Engine::LogError("{}: the wheel {} did not open", Path(), openingSceneName);
        FadeClear();
        co_return;
    }
    FadeClear();
    loader->StopScene(closingSceneName);
}

void QuillpassReceivedDiamondsBehaviour::WhenStarted() {
    if (receivedDiamonds && receivedDiamonds->Value())
        Engine::StartRoutine(*this, Greet());
}

Routine QuillpassReceivedDiamondsBehaviour::Greet() {
    if (closeButton)
        closeButton->interactable = false;
    // Cleared before the first wait, so one win is greeted once even if the scene closes midway.
    // WhenStarted has already checked the reference.
    receivedDiamonds->SetValue(false);
    const Engine::Color colour = staticRoulette ? staticRoulette->color : Engine::Color::White();
    if (staticRoulette)
        staticRoulette->color = Engine::Color(0, 0, 0, 0);
    if (currencyTemplate) {
        if (audioSource) {
            audioSource->SetLoop(false);
            audioSource->SetClip(receiveDiamondsClip);
            audioSource->Play();
        }
        Engine::SceneObject* diamond = Engine::SceneObject::Instantiate(*currencyTemplate, &GetTransform());
        diamond->SetActive(true);
        diamond->GetTransform().SetLocalScale({0, 0, 0});
        // The diamond grows in the first half second while moving to the first place. After one
        // second it heads for the final place and shrinks, reaching zero size at 1.5 seconds.
        if (firstLocation)
            Tween::Move(*diamond, firstLocation->Position(), 1.5f).Ease(Engine::Ease::OutCirc);
        Tween::Scale(*diamond, {1, 1, 1}, 0.5f).Local();
        if (finalLocation)
            Tween::Move(*diamond, finalLocation->Position(), 1).Ease(Engine::Ease::OutCubic).Delay(1);
        Tween::Scale(*diamond, {0, 0, 0}, 0.5f).Local().Delay(1);
    }
    if (rouletteEffect)
        rouletteEffect->SetActive(true);
    if (audioSource) {
        audioSource->SetClip(rouletteClip);
        audioSource->SetLoop(true);
        audioSource->Play();
    }
    // The close button stays off for this wait and is given back below, together with the icon's
    // colour.
    co_await Seconds(SpinSeconds);
    if (staticRoulette)
        staticRoulette->color = colour;
    if (rouletteEffect)
        rouletteEffect->SetActive(false);
    if (audioSource)
        audioSource->Stop();
    if (closeButton)
        closeButton->interactable = true;
}

void QuillpassRandomRotate::WhenStarted() {
    Engine::StartRoutine(*this, Turn());
}

Routine QuillpassRandomRotate::Turn() {
    for (;;) {
        co_await Seconds(static_cast<float>(random_.Range(5, 10)));
        // Read anew before each turn, so a colour changed between turns is the one put back. Full
        // transparency hides the still icon without switching its object off.
        const Engine::Color colour = staticRoulette ? staticRoulette->color : Engine::Color::White();
        if (hasStaticRoulette) {
            if (audioSource)
                audioSource->Play();
            if (staticRoulette)
                staticRoulette->color = Engine::Color(0, 0, 0, 0);
        }
        if (objectAnimation)
            objectAnimation->SetActive(true);
        co_await Seconds(1);
        if (objectAnimation)
            objectAnimation->SetActive(false);
        if (hasStaticRoulette) {
            if (staticRoulette)
                staticRoulette->color = colour;
            if (audioSource)
                audioSource->Stop();
        }
    }
}

// ------------------------------------------------------------------------------------------------- analytics

void QuillpassEnterEvent::WhenStarted() {
    if (quillPassButton)
        quillPassButton->OnClick.Add<&QuillpassEnterEvent::Send>(this);
}

void QuillpassEnterEvent::Send() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(quillPassEnterEventName);
}

void QuillpassRouletteAdEvent::WhenStarted() {
    if (unlockRouletteAds)
        unlockRouletteAds->OnQuillpassRouletteAdWatched.Add<&QuillpassRouletteAdEvent::Send>(this);
}

void QuillpassRouletteAdEvent::Send() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(quillPassRouletteAdEventName);
}

void QuillpassLevelUpEvent::WhenStarted() {
    // The event is static, so no reference to the level behaviour is needed. FillBar waits at
    // least a second before raising it, which leaves time to subscribe.
    QuillpassLevelUpBehaviour::OnLevelUp.Add<&QuillpassLevelUpEvent::Send>(this);
}

void QuillpassLevelUpEvent::Send(const std::string& level) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(quillPassLevelEventName, {{quillPassLevelParameterName, level}});
}

// ------------------------------------------------------------------------------------------------ the scroll

void QuillpassScrollRectPosition::WhenStarted() {
    StartRoutine(*this, Place());
}

// The reached share of the strip: with one level reached or none the strip stays at its start.
Routine QuillpassScrollRectPosition::Place() {
    // Gives the other behaviours time to start and restore the last visit's stars. The bar itself
    // waits longer, so levels newly reached in this visit are not in the share.
    co_await NextFrame();
    co_await NextFrame();
    QuillpassLevelUpBehaviour* levels = QuillpassLevelUpBehaviour::Instance.Get();
    if (!scrollRect || !levels || levels->unlockedStars.size() <= 1 || levels->totalStars.empty())
        co_return;
    scrollRect->Rebuild();
    // The casts keep the fraction: 3 of 12 levels give 0.25, where whole-number division would
    // give 0.
    scrollRect->SetNormalizedPosition(static_cast<float>(levels->unlockedStars.size()) /
                                      static_cast<float>(levels->totalStars.size()));
}

// ------------------------------------------------------------------------------------------------ the test aid

void QuillpassAutoTest::AddDiamonds(int newAmount) {
    if (!diamondTotal)
        return;
    Engine::LogInfo("Currency test: {}", diamondTotal->Amount());
    // Changes the stored total only; the level bar keeps the amount it read at its start.
    diamondTotal->SetAmount(diamondTotal->Amount() + newAmount);
    Refresh();
}

void QuillpassAutoTest::Refresh() {
    if (!diamondTotal)
        return;
    Engine::LogInfo("Currency test: {}", diamondTotal->GUID());
    if (diamondCounter)
        diamondCounter->text = std::to_string(diamondTotal->Amount());
}

} // namespace Mirrowen::Features
