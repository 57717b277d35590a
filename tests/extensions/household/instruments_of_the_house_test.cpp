// The clock, the thermometer and the torch, each used as a child uses it: the clock watched and tapped, the
// thermometer put to a doll's mouth and into her hand, the torch given to her and tapped while she holds it.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/device/date_time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/household/clock.hpp"
#include "extensions/household/thermometer.hpp"
#include "extensions/household/torch.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class HouseInstruments : public ThingsTest {
protected:
    ~HouseInstruments() override { Engine::DateTime::SetClockOverride(std::nullopt); }
    // The wall clock set to a time of day, in a room with a girl, a thermometer and a torch.
    void Place(int hour, int minute) {
        Engine::DateTime::SetClockOverride(
            Engine::DateTime(2024, 3, 5, hour, minute, 0, 0, Engine::DateKind::Utc).Ticks());
        Room(R"(
- {name: Clock, use: household/clock, at: [4, 2]}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Thermometer, use: household/thermometer, at: [0, -2.6], with: {id: 25001}}
- {name: Torch, use: household/flashlight, at: [2, -3], with: {id: 25002}}
)");
        clock = Find("Clock").Get<MWEClock>().Get();
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    float Angle(std::string_view path) { return Find(path).GetTransform().LocalEulerAngles().z; }
    // The clock's time as hour and minute, read back from its own state.
    std::pair<int, int> Shows() const { return {clock->time.Hour(), clock->time.Minute()}; }

    MWEClock* clock = nullptr;
    MWECharacterController* girl = nullptr;
};

float Normal(float degrees) {
    float d = std::fmod(degrees, 360.f);
    return d > 0 ? d - 360 : d;
}

TEST_F(HouseInstruments, TheClockRunsAMinuteASecondWithItsHandsWhereTheTimeIs) {
    const int local = Engine::DateTime::Now().Hour() - Engine::DateTime::UtcNow().Hour();
    Place(3, 30);
    const int hour = ((3 + local) % 24 + 24) % 24;
    ASSERT_EQ(Shows(), std::make_pair(hour, 30));
    // Hour hand: half a degree a minute from twelve; minute hand: six degrees a minute.
    EXPECT_NEAR(Normal(Angle("Clock/Hour")), Normal(-(30 * 0.5f + (hour * 60 % 720) * 0.5f)), 1e-3f);
    EXPECT_NEAR(Normal(Angle("Clock/Minute")), -180, 1e-3f);
    RunFor(1.01f);
    EXPECT_EQ(Shows(), std::make_pair(hour, 31));
    EXPECT_NEAR(Normal(Angle("Clock/Minute")), -187, 1e-3f) << "a minute on, and the periodic step's extra degree";
    RunFor(1);
    EXPECT_EQ(Shows(), std::make_pair(hour, 32));
}

TEST_F(HouseInstruments, ATapSpinsTheHandsForTheWhirrAndTheClockShowsFourHoursLater) {
    Place(22, 40);
    const auto [h, m] = Shows();
    const float before = Angle("Clock/Minute");
    Tap(At("Clock"));
    ASSERT_TRUE(clock->isPlay);
    const float whirr = clock->sound->Length();
    RunFor(whirr / 2);
    EXPECT_NE(Angle("Clock/Minute"), before) << "the hands spin";
    Tap(At("Clock"));
    RunFor(whirr / 2 + 0.1f);
    EXPECT_FALSE(clock->isPlay);
    EXPECT_EQ(Shows(), std::make_pair((h + 4) % 24, m)) << "the second tap during the spin did nothing";
    EXPECT_EQ(clock->time.Second(), 1);
    // Running again, and with one sweep of the seconds hand however often it was spun.
    RunFor(1);
    EXPECT_EQ(Shows().second, (m + 1) % 60);
    Tap(At("Clock"));
    RunFor(whirr + 0.2f);
    EXPECT_EQ(Engine::Tween::Count(Find("Clock/Second")), 0) << "it ticks: no sweep at all";
}

TEST_F(HouseInstruments, TheThermometerClipsOnAtTheMouthAndStandsStraightInAHand) {
    Place(12, 0);
    auto& thermometer = *Find("Thermometer").Get<MWEThermometer>();
    Engine::Transform& column = Find("Thermometer/Sprites/Column").GetTransform();
    // The bulb at its foot is what goes to the mouth.
    Bring(thermometer, girl->socketData.mouth->WorldPosition() + Vec2{0, 0.8f});
    ASSERT_TRUE(thermometer.attached);
    EXPECT_EQ(thermometer.GetTransform().Parent(), &girl->socketData.mouth->GetTransform());
    RunFor(1.1f);
    EXPECT_NEAR(thermometer.LocalRotation(), 60, 0.5f);
    EXPECT_NEAR(column.LocalScale().x, 1, 1e-3f) << "the column rose";
    // Picked up again: upright, the column down.
    const Vec2 on = thermometer.WorldPosition();
    Hold(on, on + Vec2{3, 2});
    EXPECT_FALSE(thermometer.attached);
    RunFor(1.1f);
    EXPECT_NEAR(thermometer.LocalRotation(), 0, 0.5f);
    EXPECT_NEAR(column.LocalScale().x, 0.07f, 1e-3f);
    // Into the left hand, whose entry turns it by 30 degrees at once.
    HoldThingAt(thermometer, girl->socketData.leftHand->WorldPosition());
    Release();
    ASSERT_TRUE(girl->socketData.leftHand->Contains(*thermometer.Get<Core::MWDraggableObject>()));
    EXPECT_NEAR(thermometer.LocalRotation(), 30, 0.5f);
    EXPECT_NEAR(column.LocalScale().x, 0.07f, 1e-3f);
}

TEST_F(HouseInstruments, TheTorchLightsInAHandAndATapInTheHandSwitchesIt) {
    Place(12, 0);
    auto& torch = *Find("Torch").Get<MWEFlashLight>();
    const Engine::SpriteRenderer& beam = *torch.lightSprite;
    // A torch that starts in a running game needs no load to light.
    Bring(torch, girl->socketData.rightHand->WorldPosition());
    ASSERT_TRUE(girl->socketData.rightHand->Contains(*torch.Get<Core::MWDraggableObject>()));
    EXPECT_TRUE(torch.isOn);
    EXPECT_TRUE(beam.Enabled());
    Frames(20);
    Tap(torch.WorldPosition());
    Frames(20);
    EXPECT_FALSE(torch.isOn) << "a tap in the hand switches it off";
    EXPECT_FALSE(beam.Enabled());
    Tap(torch.WorldPosition());
    Frames(20);
    EXPECT_TRUE(beam.Enabled());
    // Out of the hand it goes dark, and a tap on the floor does nothing.
    Bring(torch, {2, -2.8f});
    EXPECT_FALSE(torch.isOn);
    Tap(torch.WorldPosition());
    Frames(20);
    EXPECT_FALSE(beam.Enabled());
    // A hand filled while the room is restored keeps the torch as it was saved: here, off.
    Core::MWSharingHooks::isLoading = true;
    girl->socketData.leftHand->Receive(*torch.Get<Core::MWDraggableObject>());
    Core::MWSharingHooks::isLoading = false;
    Frames(5);
    EXPECT_FALSE(beam.Enabled());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
