/*
 * Turns one tap into a colour reading and a burst of particles, done by two components. The first
 * reads a screen pixel into resultColor; the second copies that colour into a particle system and
 * plays it. Timing alone ties them together, the reading at the end of the frame and the burst
 * after a short delay.
 */
#include "locations/street/dentist_waiting_room/colour_picker.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen_pixel.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCStreetGetColor::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetGetColor::Clicked>(this);
}

void MWCStreetGetColor::Clicked(Vec2 position) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;
    const Vec3 screen = camera->WorldToScreenPoint({position.x, position.y, 0});
    clickPosX = screen.x;
    clickPosY = screen.y;
    // Rounds down to the pixel that holds the point: 412.7 becomes 412.
    xColor = static_cast<int>(std::floor(clickPosX));
    yColor = static_cast<int>(std::floor(clickPosY));
    reading.Restart(this, CalculateColor());
}

Routine MWCStreetGetColor::CalculateColor() {
    co_await Engine::EndOfFrame();
    resultColor = Engine::ReadScreenPixel(xColor, yColor);
}

MW_COMPONENT(MWCStreetGetColor, MWBehaviour, resultColor);

void MWCStreetOnClickChangePSColor::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetOnClickChangePSColor::Clicked>(this);
}

void MWCStreetOnClickChangePSColor::Clicked() {
    Engine::StartRoutine(*this, ChangePSColor());
}

Routine MWCStreetOnClickChangePSColor::ChangePSColor() {
    // Gives the reading time to land; without the wait the burst would take the previous tap's
    // colour, or white at the first tap.
    co_await Seconds(0.1f);
    if (const Ref<Engine::ParticleSystem> particles = inst->ParticleSystem()) {
        particles->startColor = getColorScript->resultColor;
        particles->twoColors = false;
    }
    inst->Play();
}

MW_COMPONENT(MWCStreetOnClickChangePSColor, MWBehaviour);

} // namespace Mirrowen::Locations
