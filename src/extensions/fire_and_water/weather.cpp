/*
 * Keeps the raining flag and the rain particles in step, since SetRain alone writes both. The
 * chosen weather is kept apart from whether rain falls now: a room change may switch the rain off
 * while weather stays Rain, so a later rain room can draw again. Snow counts as no rain here.
 */
#include "extensions/fire_and_water/weather.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEWeather::WhenStarted() {
    if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Add<&MWEWeather::HandleRoomChanged>(this);
    SetRain(weather == Weather::Rain);
}

void MWEWeather::Rain() {
    weather = Weather::Rain;
    SetRain(true);
}

void MWEWeather::Sunny() {
    weather = Weather::Sunny;
    SetRain(false);
}

void MWEWeather::SetWeather(Weather w) {
    weather = w;
    SetRain(w == Weather::Rain);
}

void MWEWeather::HandleRoomChanged(const Core::MWGeneralGameManager::RoomInformations& room) {
    if (weather == Weather::Sunny || rainRoom.empty() || weather != Weather::Rain)
        return;
    const bool rainy =
        std::any_of(rainRoom.begin(), rainRoom.end(), [&](const auto& r) { return r.RoomName == room.RoomName; });
    // With chance 0.3, a draw of 0.25 starts the rain and one of 0.6 ends it. A room outside
    // rainRoom changes nothing, so the last state carries over into it.
    if (rainy && autoChange)
        SetRain(Engine::GameRandom().Value() < chance);
}

void MWEWeather::SetRain(bool on) {
    raining = on;
    if (!rainParticles)
        return;
    // Runs before the particle systems are gathered below, so that any system these calls bring
    // into being is in that list too.
    for (const Ref<MWEInstantiateParticleSystem>& h :
         rainParticles->Owner().GetAllInChildren<MWEInstantiateParticleSystem>(true))
        h->ParticleSystem();
    for (const Ref<Engine::ParticleSystem>& p : rainParticles->Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
        // Turning rain off clears emission without calling Stop.
        p->emission = on;
        if (on && !p->IsPlaying())
            p->Play(false);
    }
}

MW_ENUM(MWEWeather::Weather, Sunny, Rain, Snow);
MW_ENUM(MWEWeather::DayTime, Day, Night);
MW_REGISTER(MWEWeather, MWBehaviour) {
    using F = MWEWeather;
    MW_FIELDS(MWEWeather, weather, daytime, rainRoom, rainParticles, autoChange, chance);
    type.Operation<&F::Rain>("Rain");
    type.Operation<&F::Sunny>("Sunny");
}

} // namespace Mirrowen::Extensions
