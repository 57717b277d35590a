/*
 * Drives the sky by fading whole picture objects in and out from one endless routine. WhenStarted
 * prepares the pictures invisible and starts ChangeWeather, which picks a picture and then takes
 * one step per round. Objects are switched on before they fade in and off after they have faded
 * out. Whether it rains is read from the rain object's active state, not from a flag of its own.
 */
#include "locations/street/bedroom/window_weather.hpp"

#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

void AlphaNow(const Ref<Engine::SceneObject>& o, float alpha) {
    if (!o)
        return;
    // A fade still running would go on overwriting the alpha set below.
    Engine::Tween::Stop(*o, true);
    // Every sprite below it, walked in place: the weather changes in a frame without asking the heap for a list.
    o->VisitTree<Engine::SpriteRenderer>([alpha](const Engine::SceneObject& below) {
        below.EachComponent<Engine::SpriteRenderer>([alpha](Engine::SpriteRenderer& r) { r.SetAlpha(alpha); });
        return true;
    });
}

void FadeTo(const Ref<Engine::SceneObject>& o, float alpha, float seconds) {
    if (o)
        Engine::Tween::Fade(*o, alpha, seconds);
}

void Activate(const Ref<Engine::SceneObject>& o, bool on) {
    if (o)
        o->SetActive(on);
}

} // namespace

// An index outside the list gives an empty reference, which the helpers above pass over.
Ref<Engine::SceneObject> MCWStreetBedroomWeather::Day(int i) const {
    return i >= 0 && i < static_cast<int>(dayCycles.size()) ? dayCycles[static_cast<std::size_t>(i)]
                                                            : Ref<Engine::SceneObject>();
}

void MCWStreetBedroomWeather::WhenStarted() {
    Activate(rain, true);
    AlphaNow(rainBg, 0);
    for (const Ref<Engine::SceneObject>& day : dayCycles) {
        Activate(day, true);
        AlphaNow(day, 0);
    }
    // With no pictures the routine must not run, for its step takes a remainder by their count.
    if (!dayCycles.empty())
        Engine::StartRoutine(*this, ChangeWeather());
}

void MCWStreetBedroomWeather::ShowDay(int i) {
    AlphaNow(Day(i), 1);
    Activate(Day(i), true);
}

Routine MCWStreetBedroomWeather::ChangeWeather() {
    const int count = static_cast<int>(dayCycles.size());
    dayTime = Engine::GameRandom().Range(0, count);
    ShowDay(dayTime);
    co_await Seconds(0.1f);
    Activate(rain, false);
    for (int i = 0; i < count; ++i)
        if (i != dayTime)
            Activate(Day(i), false);
    dayTime = Engine::GameRandom().Range(0, count);
    ShowDay(dayTime);
    co_await Seconds(waitTime);
    for (;;) {
        const int previous = dayTime;
        // Wraps round: with three pictures, 2 is followed by 0. The day steps on under rain too,
        // though no picture is shown for it then.
        dayTime = (dayTime + 1) % count;
        const bool wantRain = Engine::GameRandom().Value() <= rainChance;
        // Rain that goes on matches none of the three branches, so that round changes nothing in
        // view.
        if (wantRain && !Raining()) {
            Activate(rain, true);
            FadeTo(rainBg, 1, 1);
            co_await Seconds(1);
        } else if (!wantRain && Raining()) {
            // The new picture stands at full strength a frame before the rain starts to fade, so
            // there is sky behind it.
            ShowDay(dayTime);
            co_await NextFrame();
            FadeTo(rainBg, 0, 1);
            co_await Seconds(1);
            Activate(rain, false);
        } else if (!wantRain) {
            Activate(Day(dayTime), true);
            FadeTo(Day(dayTime), 1, 1);
            // Half of the one-second fade passes before the old picture starts to go, so the two
            // overlap.
            co_await Seconds(0.5f);
        }
        // With a single picture, previous and dayTime are equal, and the test keeps it from being
        // faded away. During lasting rain the previous picture is already off, so there is nothing
        // to fade.
        if (const Ref<Engine::SceneObject> before = Day(previous);
            before && before->ActiveSelf() && previous != dayTime) {
            FadeTo(before, 0, 1);
            co_await Seconds(1);
            Activate(before, false);
        }
        co_await Seconds(waitTime);
    }
}

MW_COMPONENT(MCWStreetBedroomWeather, MWBehaviour, dayCycles, rain, rainBg, waitTime, rainChance);

} // namespace Mirrowen::Locations
