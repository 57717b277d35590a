/*
 * Raises a bonus stage after a rewarded advert. WatchedAd resets the platform and shows it: the
 * stage slides up under a fading mask with sound, particles and, on the DJ stage, lamps, and the
 * slide's completion calls ActivateBoxcol to end the effects and free the lever. The lever
 * component holds the stage, the sockets and isOn, which these classes read and change. After a
 * load, HandleAfterLoad sets the end state directly from isOn, without the show.
 */
#include "locations/danceschool/hiphop/bonus_stage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/hiphop/stage_lamps.hpp"
#include "locations/danceschool/hiphop/stage_lever.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_COMPONENT(MWCDanceSchoolMoveStageAd, Engine::Behaviour, maskY, rmask);
MW_REGISTER(MWCDanceSchoolMoveStageAdShow, MWCDanceSchoolMoveStageAd) {
    using M = MWCDanceSchoolMoveStageAdShow;
    // ShowPlatform names this operation by string for the stage slide's completion, so the two
    // names have to match.
    type.Operation<&M::ActivateBoxcol>("ActivateBoxcol");
    type.Operation<&M::HandleAfterLoad>("HandleAfterLoad");
    MW_FIELDS(M, particles);
}
MW_COMPONENT(MWCDanceSchoolMoveStageAdDJ, MWCDanceSchoolMoveStageAdShow, lights, moveLights);
MW_COMPONENT(MWCDanceSchoolMoveStageAdHarp, MWCDanceSchoolMoveStageAdShow);
MW_COMPONENT(MWCLeverAdHandler, MWBehaviour, _leverParent, leverComponent);

Ref<MWCDanceSchoolMoveStage> MWCDanceSchoolMoveStageAd::stageLever() {
    // A lookup that finds nothing is tried again on the next call, so callers have to check for
    // null each time.
    if (!_stageLever)
        _stageLever = Get<MWCDanceSchoolMoveStage>();
    return _stageLever;
}

void MWCDanceSchoolMoveStageAd::ResetPlatform() {
    HidePlatform();
    Ref<MWCDanceSchoolMoveStage> lever = stageLever();
    if (!lever)
        return;
    // The stage goes back to where the show begins; ShowPlatform then slides it from here to local
    // y 0.
    if (lever->stage)
        lever->stage->GetTransform().SetLocalPosition({0, ShowStart, 0});
    if (Ref<MWSocket> disc = lever->CdSocket())
        disc->DiscardAll();
    if (lever->charSocket)
        if (Ref<MWSocket> seat = lever->charSocket->GetInChildren<MWSocket>(true))
            seat->DiscardAll();
}

float MWCDanceSchoolMoveStageAd::MaskAlphaNow() const {
    Ref<Engine::SpriteRenderer> first =
        rmask ? rmask->GetInChildren<Engine::SpriteRenderer>(true) : Ref<Engine::SpriteRenderer>();
    // The first sprite stands for the whole mask, as SetMask gives all its sprites the same alpha.
    // Without a mask or a sprite the answer is 0.
    return first ? first->GetColor().a : 0.f;
}

// The show.

void MWCDanceSchoolMoveStageAdShow::ShowPlatform() {
    Ref<MWCDanceSchoolMoveStage> lever = stageLever();
    if (!lever)
        return;
    lever->ShowLever(true);
    if (lever->audContrOn)
        lever->audContrOn->Play();
    StartLight();
    StartParticles();
    fade.Restart(this, YFadeInMask(0.3f));
    if (rmask)
        SlideLocalY(*rmask, maskY, ShowTime);
    // The stage's slide is the one that ends the show, so its length also sets how long particles,
    // mask and lamps last.
    if (lever->stage)
        SlideLocalY(*lever->stage, 0, ShowTime).OnComplete(Owner(), "ActivateBoxcol");
    if (lever->cdSocket)
        SlideLocalY(*lever->cdSocket, 0, 1);
    // isOn is set while the stage still rises; ActivateBoxcol reads it at the end to decide
    // whether the seat can be used.
    lever->isOn = true;
}

void MWCDanceSchoolMoveStageAdShow::ActivateBoxcol() {
    // Effects end before the lever is looked up, so they stop even when there is none.
    StopParticles();
    fade.Restart(this, YFadeOutMask(0.3f));
    StopLights();
    Ref<MWCDanceSchoolMoveStage> lever = stageLever();
    if (!lever)
        return;
    lever->ReleaseLever();
    if (lever->isOn)
        lever->SetCharSocketCollider(true);
}

void MWCDanceSchoolMoveStageAdShow::HandleAfterLoad() {
    Ref<MWCDanceSchoolMoveStage> lever = stageLever();
    if (!lever)
        return;
    lever->ReleaseLever();
    // Slides are stopped before the stage is placed, or they would carry it away from the position
    // set below.
    lever->StopStageTweens();
    lever->ShowLever(lever->isOn);
    if (lever->isOn) {
        lever->PlaceStage(0);
        lever->SetCharSocketCollider(true);
        // A time of 0 skips the fade's loop and clears the mask at once. It also replaces a
        // fade-in still running, since both share one slot.
        fade.Restart(this, YFadeOutMask(0));
        StopParticles();
        StopLights();
    } else {
        lever->PlaceStage(lever->yValue);
        if (lever->charSocket)
            lever->charSocket->DiscardAll();
        lever->SetCharSocketCollider(false);
    }
}

// The stage's scene ends: its show's moves end with it (every other tween of the game runs on).
void MWCDanceSchoolMoveStageAdShow::WhenDestroyed() {
    // The kept reference is used without a new lookup: if it is empty, this object has started no
    // slide on a lever.
    if (_stageLever)
        _stageLever->StopStageTweens();
    if (rmask)
        Engine::Tween::Stop(*rmask);
}

void MWCDanceSchoolMoveStageAdShow::StartParticles() {
    PlayEffects(particles, true);
}

void MWCDanceSchoolMoveStageAdShow::StopParticles() {
    PlayEffects(particles, false);
}

std::vector<Ref<Engine::SpriteRenderer>> MWCDanceSchoolMoveStageAdShow::MaskSprites() const {
    return rmask ? rmask->GetAllInChildren<Engine::SpriteRenderer>(true) : std::vector<Ref<Engine::SpriteRenderer>>{};
}

void MWCDanceSchoolMoveStageAdShow::SetMask(const std::vector<Ref<Engine::SpriteRenderer>>& sprites, float alpha) {
    for (const Ref<Engine::SpriteRenderer>& s : sprites) {
        // The colour is read back from each sprite, so its tint survives and just the alpha
        // changes.
        Color c = s->GetColor();
        c.a = alpha;
        s->SetColor(c);
    }
}

namespace {
// A mask fade's t: the seconds since its own frame, counted in ticks, whatever positive time was asked for (the
// time cancels out). A time of 0 gives no fade at all.
bool Fades(float time) {
    // NaN compares unequal to 0, so it needs its own test to count as no fade.
    return time != 0 && !std::isnan(time);
}
double SecondsSince(std::int64_t from) {
    return Engine::SecondsOf(Engine::Now().ticks - from);
}
} // namespace

// The mask comes up towards its full strength over one second, whatever the time asked for, and stops a step short
// of it; with 0 it stays as it is.
Routine MWCDanceSchoolMoveStageAdShow::YFadeInMask(float time) {
    if (!rmask || !Fades(time))
        co_return;
    const std::vector<Ref<Engine::SpriteRenderer>> sprites = MaskSprites();
    const std::int64_t from = Engine::Now().ticks;
    for (double t = 0; t < 1; t = SecondsSince(from)) {
        // The first pass writes alpha 0, so a mask already showing goes clear before it comes up.
        // At t 0.25 it has a quarter of MaskAlpha.
        SetMask(sprites, MaskAlpha * static_cast<float>(std::clamp(t, 0.0, 1.0)));
        co_await NextFrame();
    }
}

Routine MWCDanceSchoolMoveStageAdShow::YFadeOutMask(float time) {
    if (!rmask)
        co_return;
    const std::vector<Ref<Engine::SpriteRenderer>> sprites = MaskSprites();
    // When the first sprite is already clear there is nothing to fade, and ClearsAClearMask
    // decides whether the rest are still set to 0.
    if (sprites.empty() || sprites.front()->GetColor().a == 0) {
        if (ClearsAClearMask())
            SetMask(sprites, 0);
        co_return;
    }
    const float start = sprites.front()->GetColor().a;
    const std::int64_t from = Engine::Now().ticks;
    for (double t = 0; Fades(time) && t < 1; t = SecondsSince(from)) {
        // The alpha falls in a straight line from the first sprite's value: from 0.8, a t of 0.25
        // gives 0.6.
        SetMask(sprites, start * (1 - static_cast<float>(std::clamp(t, 0.0, 1.0))));
        co_await NextFrame();
    }
    // The loop ends without writing its last step, so this write is what brings the mask fully to
    // 0.
    SetMask(sprites, 0);
}

// The DJ stage's lamps.

namespace {
// Calls f with each lamp, its place in its group and the group's size. Empty places are skipped
// but still counted, so the other lamps keep their numbers, and numbering starts again at 0 in the
// next group.
template <class F>
void EachLamp(const std::vector<Ref<Engine::SceneObject>>& groups, F&& f) {
    for (const Ref<Engine::SceneObject>& g : groups) {
        Ref<MWCDanceSchoolRotateLights> group = g ? g->Get<MWCDanceSchoolRotateLights>() : nullptr;
        if (!group)
            continue;
        const int n = static_cast<int>(group->lights.size());
        for (int j = 0; j < n; ++j)
            if (const Ref<Engine::SceneObject>& lamp = group->lights[j])
                f(*lamp, j, n);
    }
}

// A lamp's light is its first child; a lamp without children gives null, which Show and SortLight
// both accept.
Ref<Engine::SceneObject> LightOf(Engine::SceneObject& lamp) {
    Engine::Transform& t = lamp.GetTransform();
    return t.ChildCount() > 0 ? Ref<Engine::SceneObject>(&t.Child(0)->Owner()) : Ref<Engine::SceneObject>();
}

void SortLight(Engine::SceneObject& lamp, const char* layer, int order) {
    if (Ref<Engine::SceneObject> light = LightOf(lamp))
        if (Ref<Engine::SpriteRenderer> s = light->Get<Engine::SpriteRenderer>()) {
            s->SetSortingLayerName(layer);
            s->SetSortingOrder(order);
        }
}
} // namespace

void MWCDanceSchoolMoveStageAdDJ::StartLight() {
    // The flag must be up before the blinking routine starts, because its loop runs only while
    // this is true.
    moveLights = true;
    blinking.Restart(this, YStartLights());
    EachLamp(lights, [](Engine::SceneObject& lamp, int, int) {
        SetLocalZAngle(lamp, -30);
        // The swing from -30 to 20 degrees takes as long as the stage's rise.
        TurnLocalZ(lamp, 20, ShowTime);
    });
}

Routine MWCDanceSchoolMoveStageAdDJ::YStartLights() {
    int z = 0;
    // Earlier lamps are drawn over later ones: in a group of 4 the orders run from 19004 down to
    // 19001.
    EachLamp(lights, [](Engine::SceneObject& lamp, int j, int n) { SortLight(lamp, "S_DRAGGABLE", 19000 + n - j); });
    while (moveLights && !lights.empty()) {
        // With z 0 the lamps at even places are lit, with z 1 those at odd places, and the two
        // sets swap each second.
        EachLamp(lights, [z](Engine::SceneObject& lamp, int j, int) { Show(LightOf(lamp), z == j % 2); });
        z = 1 - z;
        co_await Seconds(1);
    }
    EachLamp(lights, [](Engine::SceneObject& lamp, int, int) { Show(LightOf(lamp), true); });
}

void MWCDanceSchoolMoveStageAdDJ::StopLights() {
    // The blinking routine isn't stopped here; it sees the flag when it next wakes, up to a second
    // later, and then shows all lights once more. They are shown below at once, without waiting
    // for it.
    moveLights = false;
    EachLamp(lights, [](Engine::SceneObject& lamp, int j, int n) {
        Engine::Tween::Stop(lamp);
        Show(LightOf(lamp), true);
        // The lights go back to their resting layer with the same order among themselves: 4 lamps
        // get 2000 down to 1997.
        SortLight(lamp, "S_INTERACTIVE", 1996 + n - j);
    });
}

// The advert button.

void MWCLeverAdHandler::WhenStarted() {
    adButton = GetInChildren<Features::BaseUnlockAds>(true);
    if (adButton)
        adButton->OnRewardedAdShowedSuccesfully.Add<&MWCLeverAdHandler::WatchedAd>(this);
}

void MWCLeverAdHandler::WatchedAd() {
    // A component already set is used as it is. Otherwise it is searched for below the parent and
    // kept for the next advert.
    if (!leverComponent && _leverParent)
        leverComponent = _leverParent->GetInChildren<MWCDanceSchoolMoveStageAd>(true);
    if (!leverComponent)
        return;
    // The reset has to come first: it empties the sockets and puts the stage at its starting
    // height, from which the show's slide sets off.
    leverComponent->ResetPlatform();
    leverComponent->ShowPlatform();
}

} // namespace Mirrowen::Locations
