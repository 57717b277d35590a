// The station's alarm under real taps on its buttons: the bell and the loudspeaker here and upstairs, the levers, the
// hidden arrows and the lamps; one 0.4 s guard for all buttons; its record across a restart.
#include <gtest/gtest.h>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/first_floor/alarm_upstairs.hpp"
#include "locations/police/ground_floor/alarm.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "saving/sharing/sharing_serialization_helper.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Extensions::MWEObjectAnimation;

// A lamp is two frames of 0.05 s, with A shown and B hidden at first. One that does not loop is
// through well within the half second the tests wait.
std::string Lamp(const std::string& name, bool loop) {
    return "- {name: " + name +
           ", MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.05, loop: " + (loop ? "true" : "false") +
           "}, children: [{name: A}, {name: B, active: false}]}\n";
}

// Kept apart from the rest of the room so that a test can build this object a second time with the
// same ID, by which the alarm refers to it.
std::string Upstairs() {
    return R"(
- {name: Upstairs, at: [4, 2], layer: 8, MWIdentifier: {ID: 67240}, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCPoliceAlarmFirstFloor: {bellSound: sounds/ring_loop, alarmSound: sounds/scanner_alarm}}
)";
}

class Alarm : public LocationTest {
protected:
    // The alarm with `lamps` looping lamps and one that plays at each switch.
    void Build(int lamps = 5, float settle = 0.5f) {
        std::string list;
        std::string yaml = R"(
- name: Alarm
  MWIdentifier: {ID: 67201}
  MWCPoliceAlarm:
    alarms: [LAMPS]
    roomNavigator: [/Arrow 1, /Arrow 2]
    alarmFirstFloor: {_objectId: 67240, _typeId: "Game:Mirrowen.Locations.MWCPoliceAlarmFirstFloor"}
    _clickableAlarms: [/Button 1, /Button 2]
    _groundFloorLeverOn: /Lever on
    _groundFloorLeverOff: /Lever off
    _firstFloorLeverOn: {_objectId: 67241}
    _firstFloorLeverOff: {_objectId: 67242}
    _alarmSpeaker: sounds/scanner_alarm
    _bellSound: sounds/ring_loop
  PoliceAlarmSaver: {}
- {name: Button 1, at: [-4, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Button 2, at: [-2, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Arrow 1, MWRoomNavigator: {goToRoom: {RoomName: Entrance}}}
- {name: Arrow 2, MWRoomNavigator: {goToRoom: {RoomName: BasementRoom}}}
- {name: Lever on, active: false}
- {name: Lever off}
- {name: Upstairs lever on, active: false, MWIdentifier: {ID: 67241}}
- {name: Upstairs lever off, MWIdentifier: {ID: 67242}}
)";
        // The lamps' paths are gathered while their objects are added, so two lamps give "/Lamp 0,
        // /Lamp 1" and then the switch light. At least one looping lamp is needed, or the list
        // would begin with a comma.
        for (int i = 0; i < lamps; ++i) {
            yaml += Lamp("Lamp " + std::to_string(i), true);
            list += (i ? ", /Lamp " : "/Lamp ") + std::to_string(i);
        }
        yaml += Lamp("Switch light", false);
        list += ", /Switch light";
        // The 5 is the length of the placeholder. The list is put in last, when every lamp has
        // been named.
        yaml.replace(yaml.find("LAMPS"), 5, list);
        Room(yaml + Upstairs());
        alarm = Find("Alarm").Get<MWCPoliceAlarm>();
        upstairs = Find("Upstairs").Get<MWCPoliceAlarmFirstFloor>();
        // The default half second carries the test past the guard at the game's start; without it
        // a test's first tap would be dropped.
        RunFor(settle);
    }
    bool Shows(const char* path) { return Find(path).ActiveSelf(); }
    Ref<MWEObjectAnimation> LampAt(const std::string& path) { return Find(path).Get<MWEObjectAnimation>(); }
    // IsAlarmStopped() is true while the alarm sounds, so it is compared with the flag as it
    // stands. Levers come in pairs, one shown and one hidden, and the arrows go the opposite way
    // to the sound.
    void ExpectSounding(bool sounding) {
        EXPECT_EQ(alarm->IsAlarmStopped(), sounding);
        EXPECT_EQ(alarm->BellSound()->IsPlaying(), sounding);
        EXPECT_EQ(alarm->SpeakerSound()->IsPlaying(), sounding);
        EXPECT_EQ(upstairs->Ringing(), sounding);
        EXPECT_EQ(Shows("Lever on"), sounding);
        EXPECT_EQ(Shows("Lever off"), !sounding);
        EXPECT_EQ(Shows("Upstairs lever on"), sounding);
        EXPECT_EQ(Shows("Upstairs lever off"), !sounding);
        EXPECT_EQ(Shows("Arrow 1"), !sounding) << "the arrows are hidden while it sounds";
        EXPECT_EQ(Shows("Arrow 2"), !sounding);
    }
    // The output is flushed before the bytes are taken, so that nothing it still holds is missing
    // from the record.
    Bytes Save() {
        FileInterface::MemoryStream stream;
        TaggedSerialization::SerializerOutput output(64, &stream);
        Custom::StaticSaverBase::SaveData(*serializer, output);
        output.Flush();
        return stream.Bytes();
    }
    // Reads with the same serializer that wrote. The alarm is not handed over: the saver has to
    // find it in the scene by itself.
    void Load(const Bytes& saved) {
        FileInterface::MemoryStream in(saved);
        TaggedSerialization::SerializerInput input(16, &in);
        Custom::StaticSaverBase::LoadData(*serializer, input);
    }
    std::unique_ptr<TaggedSerialization::TaggedSerializer> serializer =
        Core::SharingSerializationHelper::CreateSerializer();
    Ref<MWCPoliceAlarm> alarm;
    Ref<MWCPoliceAlarmFirstFloor> upstairs;
};

TEST_F(Alarm, AButtonSwitchesEverythingOnAndAnotherSwitchesItOff) {
    Build();
    ExpectSounding(false);
    Tap({-4, 1});
    ExpectSounding(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(LampAt("Lamp " + std::to_string(i))->isPlaying);
    // The wait does two things: it takes the next tap past the 0.4 s guard, and it lets the switch
    // light finish.
    RunFor(0.5f);
    EXPECT_EQ(LampAt("Switch light")->index, 1) << "the switch light ran to its end, lit";
    Tap({-2, 1});
    ExpectSounding(false);
    // No time passes between the tap and these checks, so the looping lamps must stop and rewind
    // at once, while the switch light plays on.
    for (int i = 0; i < 5; ++i) {
        const auto lamp = LampAt("Lamp " + std::to_string(i));
        EXPECT_FALSE(lamp->isPlaying);
        EXPECT_EQ(lamp->index, 0);
        EXPECT_TRUE(Shows(("Lamp " + std::to_string(i) + "/A").c_str())) << "rewound to its first frame";
    }
    RunFor(0.5f);
    EXPECT_EQ(LampAt("Switch light")->index, 0) << "played again, back to dark";
}

// One guard for both buttons: a tap within 0.4 s of the last one taken is not taken, on either button.
TEST_F(Alarm, TapsWithinTheGuardAreIgnoredOnEveryButton) {
    Build();
    struct Case {
        Vec2 second;
        float after;
        bool sounding;
    };
    // The same button and the other one are both refused after 0.25 s, which shows that the guard
    // is shared; after 0.45 s the second tap switches the alarm off.
    for (const Case& c : {Case{{-4, 1}, 0.25f, true}, Case{{-2, 1}, 0.25f, true}, Case{{-2, 1}, 0.45f, false}}) {
        // The first two cases leave the alarm sounding, so it is switched off before the next one.
        // The half seconds on both sides keep these taps clear of the guard.
        if (alarm->IsAlarmStopped()) {
            RunFor(0.5f);
            Tap({-4, 1});
        }
        RunFor(0.5f);
        Tap({-4, 1});
        ASSERT_TRUE(alarm->IsAlarmStopped());
        // Four frames at 60 a second come off the wait because the taps take time themselves. For
        // 0.45 s the wait is only about 0.38 s, which alone would still be inside the guard.
        RunFor(c.after - 4.f / 60);
        Tap(c.second);
        EXPECT_EQ(alarm->IsAlarmStopped(), c.sounding) << "second tap " << c.after << " s after the first";
    }
}

// The guard counts from the game's start: a tap in its first 0.4 s is not taken.
TEST_F(Alarm, ATapInTheGamesFirstMomentIsNotTaken) {
    Build(5, 0);
    // If building the room had used up the first moments, the tap would prove nothing, so the
    // clock is checked before it.
    ASSERT_LT(Engine::Time(), 0.3f);
    Tap({-4, 1});
    EXPECT_FALSE(alarm->IsAlarmStopped());
    RunFor(0.4f);
    Tap({-4, 1});
    EXPECT_TRUE(alarm->IsAlarmStopped());
}

// A scene with fewer than five looping lamps switches off the ones it has.
TEST_F(Alarm, FewerLampsAreRewoundToo) {
    Build(2);
    Tap({-4, 1});
    RunFor(0.5f);
    // The half second before this tap gets it past the guard, so it does switch the alarm off. The
    // lamp looked at is the last looping one in the shortened list.
    Tap({-4, 1});
    EXPECT_FALSE(LampAt("Lamp 1")->isPlaying);
    EXPECT_EQ(LampAt("Lamp 1")->index, 0);
}

TEST_F(Alarm, ATapUpstairsRingsThereUntilTheAlarmIsNextSwitchedOff) {
    Build();
    Tap({4, 2});
    EXPECT_TRUE(upstairs->Ringing());
    EXPECT_FALSE(alarm->IsAlarmStopped()) << "the alarm itself stays off";
    RunFor(3);
    EXPECT_TRUE(upstairs->Ringing()) << "in a loop";
    // This tap switches the alarm on, and only the one after it switches it off. Until then the
    // ring that was started upstairs goes on.
    Tap({-4, 1});
    RunFor(0.5f);
    Tap({-4, 1});
    EXPECT_FALSE(upstairs->Ringing());
}

// The record: a sounding alarm sounds again after a restart; a quiet one leaves the scene as it starts.
TEST_F(Alarm, ItsRecordBringsASoundingAlarmBackAfterARestart) {
    Build();
    Tap({-4, 1});
    const Bytes sounding = Save();
    RunFor(0.5f);
    Tap({-4, 1});
    const Bytes quiet = Save();

    // Both records come from the same alarm, which is now quiet. The quiet one is read first and
    // must change nothing; the sounding one must then switch on everything a tap does.
    Load(quiet);
    ExpectSounding(false);
    Load(sounding);
    ExpectSounding(true);

    // The room upstairs is built again from its save after the alarm read its record: it rings again.
    Engine::DestroyImmediate(Find("Upstairs"));
    Frames(1);
    LoadScene(Upstairs());
    // The old reference belonged to the object just destroyed, so it is fetched anew. The new
    // object has to exist before the references are assigned by ID, and the load is announced only
    // after that, when the alarm can reach it.
    upstairs = Find("Upstairs").Get<MWCPoliceAlarmFirstFloor>();
    Core::RComponent::AssignAllComponents(Core::MWIdentifier::GetIdentifierDictionary());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(upstairs->Ringing());
    Frames(2);
    // Past the guard once more, the other button must silence the rebuilt room upstairs along with
    // everything else.
    RunFor(0.5f);
    Tap({-2, 1});
    ExpectSounding(false);
}

TEST_F(Alarm, ARecordItCannotReadChangesNothing) {
    Build();
    Bytes saved = Save();
    // Makes sure that there is a body after the first eight bytes; without one the loop would
    // spoil nothing and the test would pass on a good record.
    ASSERT_GT(saved.size(), 8u);
    for (std::size_t i = 8; i < saved.size(); ++i)
        saved[i] = 0xFF; // the record's number and size stand; its body is no record
    // The error is expected, so it is allowed before the load that reports it.
    AllowError("Failed to deserialize PoliceAlarmData!");
    Load(saved);
    ExpectSounding(false);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
