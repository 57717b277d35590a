// The weather of a location, one per scene: sunny, rain or snow, and day or night. Rain switches the rain
// particles on; with autoChange, entering one of the rain rooms draws again whether it rains there. Scene controls
// call Rain, Sunny and SetWeather.
#pragma once

#include <cstdint>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/singletons/behaviour_singleton.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWeather : public Core::BehaviourSingleton<MWEWeather> {
public:
    enum class Weather : std::int32_t { Sunny = 0, Rain = 1, Snow = 2 };
    enum class DayTime : std::int32_t { Day = 32, Night = 12 };

    Weather weather = Weather::Sunny;
    DayTime daytime = DayTime::Day;
    std::vector<Core::MWGeneralGameManager::RoomInformations> rainRoom;
    Ref<Engine::Transform> rainParticles; // above every rain particle system
    bool autoChange = false;
    float chance = 0; // that it rains when a rain room is entered, 0 to 1

    bool isDay() const { return daytime == DayTime::Day; }
    void Rain();
    void Sunny();
    void SetWeather(Weather w);
    // Whether the rain falls now.
    bool Raining() const { return raining; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEWeather);
    void HandleRoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    void SetRain(bool on);
    bool raining = false;
};

} // namespace Mirrowen::Extensions
