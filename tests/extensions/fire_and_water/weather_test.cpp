// The weather: rain falls when it rains, and with autoChange each entry into a rain room draws again.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/fire_and_water/weather.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Switches the weather by its own calls, or by announcing a room change as the camera would, and
// checks whether the rain's particles fall. What is drawn on entering a room is only whether rain
// falls; the kind of weather stays as it was set.
class WeatherTest : public ExtensionsTest {
protected:
    WeatherTest() {
        Room(R"(
- {name: Weather, use: fire_and_water/weather, with: {rain_rooms: [{RoomName: Kitchen}]}}
)");
        weather = Find("Weather").Get<MWEWeather>().Get();
        drops = Find("Weather/Rain").GetInChildren<Engine::ParticleSystem>(true).Get();
    }
    // Both are needed: a system can be playing with its emission off, and then no new drops come.
    bool Falling() const { return drops && drops->emission && drops->IsPlaying(); }
    void Enter(const char* room) {
        Core::MWGeneralGameManager::RoomInformations info;
        info.RoomName = room;
        camera->onRoomChanged(info);
    }
    MWEWeather* weather = nullptr;
    Engine::ParticleSystem* drops = nullptr;
};

TEST_F(WeatherTest, RainFallsOnlyWhileItRains) {
    ASSERT_NE(drops, nullptr);
    EXPECT_FALSE(Falling());
    weather->Rain();
    EXPECT_TRUE(Falling());
    weather->Sunny();
    EXPECT_FALSE(Falling());
    weather->SetWeather(MWEWeather::Weather::Snow);
    EXPECT_FALSE(Falling());
    weather->autoChange = true;
    // Chance 1 would surely bring rain in a rain room if the weather were rain, so a dry result
    // shows that snow is left out of the draw.
    weather->chance = 1;
    Enter("Kitchen");
    EXPECT_FALSE(Falling()) << "snow is never drawn again";
    EXPECT_TRUE(weather->isDay());
}

TEST_F(WeatherTest, EnteringARainRoomDrawsTheRainAgain) {
    weather->Rain();
    Enter("Kitchen");
    EXPECT_TRUE(Falling()) << "without autoChange it stays as it is";
    weather->autoChange = true;
    struct Case {
        const char* room;
        float chance;
        bool falls;
    };
    // Each case starts from the state the last one left. The Hall is no rain room, so even with
    // chance 0 the rain goes on there.
    for (const Case c : {Case{"Kitchen", 0, false}, Case{"Kitchen", 1, true}, Case{"Hall", 0, true}}) {
        SCOPED_TRACE(c.room);
        weather->chance = c.chance;
        Enter(c.room);
        EXPECT_EQ(Falling(), c.falls);
        EXPECT_EQ(weather->weather, MWEWeather::Weather::Rain);
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
