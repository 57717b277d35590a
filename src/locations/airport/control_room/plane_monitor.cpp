/*
 * Plays the take-off and landing films on the monitor and lets the buttons and the lever start
 * them. TakeAction restarts one slot with TakeActionButWait, which flips inAir and moves the large
 * picture, the small icon and the top screen through timed phases. TopScreenLandingState2 and
 * CloudGecci run beside it as routines of their own. isTransitioning spans the film and holds the
 * buttons off. Buttons and lever stop and reset the aeroplane outside before they start a film,
 * and the film restarts it at its end.
 */
#include "locations/airport/control_room/plane_monitor.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/scalar.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "locations/airport/shared/prop_sound.hpp"
#include "locations/airport/waiting_room/aeroplane_outside.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The clouds' sweep runs a little above the middle of the top screen.
constexpr float CloudsAboveMiddle = 0.354f;

// Turns a growing value into a repeating sweep from 0 towards 1: 2.25 gives 0.25. With a factor of
// 9 the ground loop passes nine times in a phase.
float Frac(float v) {
    return v - std::floor(v);
}

void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void ShowRenderer(const Ref<Engine::SpriteRenderer>& renderer, bool shown) {
    if (renderer)
        renderer->Owner().SetActive(shown);
}

void ShowChild(const Ref<Engine::SceneObject>& parent, int index, bool shown) {
    if (!parent || index < 0 || index >= parent->GetTransform().ChildCount())
        return;
    parent->GetTransform().Child(index)->Owner().SetActive(shown);
}

void SetZ(const Ref<Engine::SceneObject>& object, float degrees) {
    if (object)
        object->GetTransform().SetEulerAngles({0, 0, degrees});
}

// Changes one axis only, so a scroll in height and a sweep in width can act on the same renderer
// in one step.
void SetWorldX(const Ref<Engine::SpriteRenderer>& renderer, float x) {
    if (!renderer)
        return;
    Engine::Transform& t = renderer->GetTransform();
    const Vec3 p = t.Position();
    t.SetPosition({x, p.y, p.z});
}

void SetWorldY(const Ref<Engine::SpriteRenderer>& renderer, float y) {
    if (!renderer)
        return;
    Engine::Transform& t = renderer->GetTransform();
    const Vec3 p = t.Position();
    t.SetPosition({p.x, y, p.z});
}

Ref<MWCAirportSoundsManager> FilmSound(const Ref<Engine::SceneObject>& airplane) {
    return airplane ? airplane->Get<MWCAirportSoundsManager>() : Ref<MWCAirportSoundsManager>{};
}

} // namespace

// --- The monitor. Each phase of a film runs t from 0 to 1 over its length, a step a frame.

void MWCAirportControlRoomPlaneManager::TakeAction() {
    actionCoroutine.Restart(this, TakeActionButWait());
}

Ref<MWCAirportBgAirplane> MWCAirportControlRoomPlaneManager::Outside() const {
    return otherPlanes ? otherPlanes : MWCAirportBgAirplane::Instance;
}

// Undoes the mirroring that a landing leaves behind, so the aeroplane faces the right way before
// take-off. A landing needs nothing here, as its film mirrors both pictures itself; taking the
// absolute value keeps the icon's size.
void MWCAirportControlRoomPlaneManager::PreActionStuff(bool willTakeOff) {
    if (!willTakeOff)
        return;
    if (airplane)
        airplane->GetTransform().SetLocalScale({1, 1, 1});
    if (miniplane) {
        Engine::Transform& t = miniplane->GetTransform();
        const Vec3 s = t.LocalScale();
        t.SetLocalScale({std::abs(s.x), s.y, s.z});
    }
}

void MWCAirportControlRoomPlaneManager::SetSticker(int index) {
    // Stickers are children 1 to 5, so an index of 0 or 9 becomes 1 or 5. The sticker worn before
    // is not hidden here: RemoveSticker has to run first, while currentSticker still names it.
    currentSticker = std::clamp(index, 1, 5);
    ShowChild(airplane, currentSticker, true);
    ShowChild(miniplane, currentSticker, true);
}

void MWCAirportControlRoomPlaneManager::RemoveSticker() {
    if (currentSticker < 1 || currentSticker > 5)
        return;
    ShowChild(airplane, currentSticker, false);
    ShowChild(miniplane, currentSticker, false);
}

void MWCAirportControlRoomPlaneManager::SetColor(Color colour) {
    if (!Instance)
        return;
    if (Instance->airplaneSpr)
        Instance->airplaneSpr->SetColor(colour);
    if (Instance->miniplaneSpr)
        Instance->miniplaneSpr->SetColor(colour);
}

// Width follows the plain t and height the eased one, which bends the straight line into a climb
// or a descent. The depth comes from the monitor's own local position.
void MWCAirportControlRoomPlaneManager::Picture(Vec2 from, Vec2 to, float t, float eased, float angle) {
    if (!airplane)
        return;
    const float z = GetTransform().LocalPosition().z;
    airplane->GetTransform().SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * eased, z});
    SetZ(airplane, angle);
}

void MWCAirportControlRoomPlaneManager::IconAngle(float degrees) {
    SetZ(miniplane, degrees);
}

Routine MWCAirportControlRoomPlaneManager::TakeActionButWait() {
    // Set before the first wait and cleared as the last step, so the buttons ignore presses for
    // the whole film.
    isTransitioning = true;
    co_await NextFrame();
    inAir = !inAir;
    Ref<MWCAirportSoundsManager> sound = FilmSound(airplane);
    if (sound)
        sound->Play(0);
    PreActionStuff(inAir);

    if (inAir) {
        ShowRenderer(topScreenBG, false);
        if (topScreenDynamic) {
            topScreenDynamic->SetSpriteKeepingSize(landLoopSpr);
            ShowRenderer(topScreenDynamic, true);
        }
        co_await Over(animationTime, [this](float t) {
            // Squaring t makes a slow start: halfway through, e is only about 0.08, so the
            // aeroplane has run half its width but barely left the ground. The ground loop follows
            // e as well and so gathers speed with it.
            const float e = 1 - std::cos(t * t * Pi / 2), c = Engine::Clamp01(e);
            Picture(landingPos1, flyPos1, t, c, -6 * c);
            SetWorldX(topScreenDynamic, lerpPosB + Frac(9 * e) * (lerpPosA - lerpPosB));
            IconAngle(-3.16f * c);
        });
        if (topScreenBG) {
            topScreenBG->SetSpriteKeepingSize(skySpr);
            ShowRenderer(topScreenBG, true);
        }
        co_await Over(animationTime2, [this](float t) {
            // The scroll s is full at t = 0.625, so the sky has settled in the middle and the
            // ground has sunk away well before the phase ends. The angles start at -6 and -3.16,
            // where the phase before left them.
            const float c = Engine::Clamp01(1 - std::cos(t * t * Pi / 2)), s = Engine::Clamp01(1.6f * t);
            Picture(landingPos2, flyPos2, t, c, -6 - 12 * c);
            IconAngle(-3.16f - 6.16f * t);
            SetWorldY(topScreenBG, scrollDownTopPos + s * (centerY - scrollDownTopPos));
            SetWorldX(topScreenDynamic, lerpPosB + Frac(9 * t) * (lerpPosA - lerpPosB));
            SetWorldY(topScreenDynamic, centerY + s * (scrollDownBotPos - centerY));
        });
        // Started on its own and not awaited, as it runs for as long as inAir holds, while the
        // film goes on to level the icon.
        StartRoutine(*this, CloudGecci());
        co_await Over(animationTime2, [this](float t) { IconAngle(-9.32f + 9.32f * t); });
    } else {
        if (airplane)
            airplane->GetTransform().SetLocalScale({-1, 1, 1});
        if (miniplane) {
            Engine::Transform& t = miniplane->GetTransform();
            const Vec3 s = t.LocalScale();
            t.SetLocalScale({-std::abs(s.x), s.y, s.z});
        }
        ShowRenderer(topScreenBG, true);
        ShowRenderer(topScreenDynamic, true);
        bool secondStarted = false;
        co_await Over(animationTime2, [this, &secondStarted](float t) {
            // The sine is quick at first and flattens out: halfway through, a is already 0.71. The
            // angles end at 8 for the picture and 3.16 for the icon, where the next phase takes
            // over.
            const float a = Engine::Clamp01(std::sin(t * Pi / 2));
            Picture(flyPos2, landingPos2, t, a, 15 - 7 * a);
            // A frame may step from 0.67 to 0.69, so the test is for reaching the mark, and the
            // flag keeps later frames from starting the routine again.
            if (!secondStarted && t >= 0.68f) {
                secondStarted = true;
                StartRoutine(*this, TopScreenLandingState2());
            }
            IconAngle(9.32f - 6.16f * a);
        });
        if (topScreenDynamic) {
            topScreenDynamic->SetSpriteKeepingSize(landLoopSpr);
            ShowRenderer(topScreenDynamic, true);
        }
        co_await Over(animationTime, [this](float t) {
            const float a = Engine::Clamp01(std::sin(t * Pi / 2));
            Picture(flyPos1, landingPos1, t, a, 8 - 8 * a);
            IconAngle(3.16f - 3.16f * a);
        });
        if (topScreenBG) {
            topScreenBG->SetSpriteKeepingSize(landSpr);
            SetWorldY(topScreenBG, centerY);
        }
        ShowRenderer(topScreenDynamic, false);
    }

    if (sound)
        sound->Stop(0);
    Show(landLight, false);
    Show(flyLight, false);
    if (Ref<MWCAirportBgAirplane> outside = Outside())
        outside->Restart();
    isTransitioning = false;
}

// Brings the ground back up while the sky leaves, overlapping the end of the first landing phase
// and the second one. The factor b is full when the sine reaches 0.5, a third of the way through;
// the ground loop runs on to the end, in the opposite direction to take-off.
Routine MWCAirportControlRoomPlaneManager::TopScreenLandingState2() {
    co_await Over(animationTime + 1, [this](float t) {
        const float a = std::sin(t * Pi / 2), b = Engine::Clamp01(2 * a), f = Frac(9 * a);
        SetWorldY(topScreenBG, centerY + b * (scrollDownTopPos - centerY));
        SetWorldX(topScreenDynamic, lerpPosA + f * (lerpPosB - lerpPosA));
        SetWorldY(topScreenDynamic, scrollDownBotPos + b * (centerY - scrollDownBotPos));
        IconAngle(3.16f - 3.16f * Engine::Clamp01(a));
    });
}

Routine MWCAirportControlRoomPlaneManager::CloudGecci() {
    if (!clouds)
        co_return;
    Engine::Transform& c = clouds->GetTransform();
    float t = 0;
    // One sweep takes four seconds and then starts again at cloudPosA. The loop ends when a
    // landing film flips inAir.
    while (inAir) {
        t += 0.25f * Engine::DeltaTime();
        if (t >= 1)
            t = 0;
        c.SetPosition({cloudPosA + t * (cloudPosB - cloudPosA), centerY + CloudsAboveMiddle, c.Position().z});
        co_await NextFrame();
    }
    // The way back lasts one whole unit of t, again four seconds. From t = 0.6 the goal is -0.4:
    // the clouds return to cloudPosA in 2.4 seconds and, held there by the clamp, go on rising for
    // the other 1.6.
    float goal = t - 1;
    // Exactly 0 means the sweep has just wrapped, or never ran; the clouds then go back over the
    // full width from cloudPosB.
    if (t == 0) {
        t = 1;
        goal = 0;
    }
    while (t >= goal) {
        t -= 0.25f * Engine::DeltaTime();
        const Vec3 p = c.Position();
        c.SetPosition(
            {cloudPosA + Engine::Clamp01(t) * (cloudPosB - cloudPosA), p.y + 0.1f * Engine::DeltaTime(), p.z});
        co_await NextFrame();
    }
    co_await NextFrame();
}

MW_REGISTER(MWCAirportControlRoomPlaneManager, MWBehaviour) {
    MW_FIELDS(MWCAirportControlRoomPlaneManager, otherPlanes, clouds, topScreenBG, landSpr, skySpr, topScreenDynamic,
              landLoopSpr, lerpPosA, lerpPosB, landLight, flyLight, airplane, airplaneSpr, miniplane, miniplaneSpr,
              landingPos1, flyPos1, animationTime, landingPos2, flyPos2, animationTime2, currentSticker,
              isTransitioning, inAir, scrollDownTopPos, scrollDownBotPos, centerY, cloudPosA, cloudPosB);
    type.Operation<&MWCAirportControlRoomPlaneManager::TakeAction>("TakeAction");
    type.Operation<&MWCAirportControlRoomPlaneManager::RemoveSticker>("RemoveSticker");
}

// --- The buttons.

void MWCAirportControlRoomPlaneButton::FlyTheAeroplane(bool takeOff) {
    Ref<MWCAirportControlRoomPlaneManager> monitor = MWCAirportControlRoomPlaneManager::Instance;
    Ref<MWCAirportSpeedLever> lever = monitor ? monitor->plane() : Ref<MWCAirportSpeedLever>{};
    const bool engineRuns = lever && lever->engine;
    // The engine and lever actions are called only where their state differs from the one wanted:
    // a take-off with the engine already running leaves the engine button alone. Without a lever
    // the engine counts as stopped.
    if (takeOff != engineRuns)
        MWCAirportEngineButton::GlobalEngineTakeAction();
    if (lever && lever->inAir != takeOff)
        lever->TakeAction();
    if (monitor)
        monitor->TakeAction();
}

void MWCAirportControlRoomPlaneButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Ref<MWCAirportControlRoomPlaneManager> monitor = MWCAirportControlRoomPlaneManager::Instance;
    // A take-off button works only on the ground and a landing button only in the air, and neither
    // during a film.
    if (!monitor || monitor->isTransitioning || isTakeOffButton == monitor->inAir)
        return;
    monitor->PreActionStuff(isTakeOffButton);
    Ref<MWCAirportBgAirplane> outside = monitor->Outside();
    // Once a press has restricted the flight outside, further presses make no sound.
    if (!outside || !outside->restrictFlight)
        PlayOnce(*this, actionSound);
    Show(monitor->landLight, !isTakeOffButton);
    Show(monitor->flyLight, isTakeOffButton);
    // With the aeroplane outside still in flight, the press only lights the lamp and sets
    // restrictFlight; the film is not started from here.
    if (outside && outside->isInFlight) {
        outside->restrictFlight = true;
        return;
    }
    if (outside) {
        // Its routines stop before the reset, so that none of them goes on moving it afterwards.
        outside->StopAllRoutines();
        outside->Reset();
    }
    FlyTheAeroplane(isTakeOffButton);
}

// The lever has no direction of its own: TakeAction flips inAir, so one pull lands the aeroplane
// and the next sends it up. It leaves the lamps, the engine and the speed lever alone.
void MWCAirportControlRoomPlaneLever::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Ref<MWCAirportControlRoomPlaneManager> monitor = MWCAirportControlRoomPlaneManager::Instance;
    if (!monitor)
        return;
    if (Ref<MWCAirportBgAirplane> outside = monitor->Outside()) {
        outside->StopAllRoutines();
        outside->Reset();
    }
    monitor->PreActionStuff(monitor->inAir);
    monitor->TakeAction();
}

MW_COMPONENT(MWCAirportControlRoomPlaneButton, MWInteractive, isTakeOffButton, actionSound);
MW_COMPONENT(MWCAirportControlRoomPlaneLever, MWInteractive);

} // namespace Mirrowen::Locations
