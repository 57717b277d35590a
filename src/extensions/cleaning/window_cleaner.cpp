/*
 * Runs a pumping routine from the moment a window hover begins until NoSpray ends it.
 * OnOverHoverEnter picks the facing from the names of the hovered object and its tag, and Spray
 * starts the named routine afresh. canSpray keeps YSpray looping, and each round pushes the lever
 * down, sprays and lets it back up.
 */
#include "extensions/cleaning/window_cleaner.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

namespace {
std::string Lower(std::string s) {
    // The unsigned char matters: tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
} // namespace

void MWEWindowCleaner::WhenStarted() {
    part = GetInChildren<Engine::ParticleSystem>(true);
}

void MWEWindowCleaner::OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover)
        return;
    const std::string name = Lower(hover->Owner().Name());
    // Tested first because "windowleft" also contains "window". With leftSide false, a
    // "WindowLeft" gives Spray(false) and a "WindowRight" gives Spray(true).
    if (name.find("windowleft") != std::string::npos)
        Spray(leftSide);
    else if (name.find("window") != std::string::npos ||
             Lower(hover->hoverTag.name).find("windowarea") != std::string::npos)
        Spray(!leftSide);
}

void MWEWindowCleaner::Mirror(bool mirror) {
    if (const Ref<MWDraggableObject> draggable = GetObject<MWDraggableObject>())
        if (const Ref<MWSprites> sprites = draggable->Sprites())
            sprites->SetMirror(mirror ? Core::FlipDirection::FlipX : Core::FlipDirection::None);
}

void MWEWindowCleaner::Spray(bool mirror) {
    canSpray = true;
    // A false value leaves the facing as it is; NoSpray is what turns the bottle back.
    if (mirror)
        Mirror(true);
    Engine::StopRoutine(*this, "spray");
    Engine::StartRoutine(*this, YSpray(), "spray");
}

Routine MWEWindowCleaner::YSpray() {
    while (canSpray) {
        float count = 0;
        do {
            // The old count is added again each frame, so it roughly doubles. At 0.02 s and speed
            // 0.15 it goes 0.003, 0.009, 0.021 and so on, passing 1 on the ninth frame at 1.533.
            // The clamp below then holds the lever at -12 degrees.
            count += Clamp01(count + Engine::DeltaTime() * speed);
            if (handle)
                handle->SetLocalEulerAngles({0, 0, -12 * Clamp01(count)});
            co_await NextFrame();
        } while (count < 1);
        if (part && !part->IsPlaying())
            part->Play();
        PlayOnce(*this, spraySound);
        count = 0;
        do {
            count += Clamp01(count + Engine::DeltaTime() * speed);
            if (handle)
                handle->SetLocalEulerAngles({0, 0, -12 + 12 * Clamp01(count)});
            co_await NextFrame();
        } while (count < 1);
    }
}

void MWEWindowCleaner::NoSpray() {
    canSpray = false;
    Mirror(false);
    Engine::StopRoutine(*this, "spray");
    if (part && part->IsPlaying()) {
        // Clearing removes the droplets already in the air, which stopping alone would let live
        // out their time.
        part->Clear();
        part->Stop();
    }
}

MW_COMPONENT(MWEWindowCleaner, MWInteractive, handle, spraySound, leftSide, speed);

} // namespace Mirrowen::Extensions
