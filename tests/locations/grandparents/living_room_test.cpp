// The grandparents' living room: the radio's lamps and stations, the rocking chair and the armchair.
#include <gtest/gtest.h>

#include <string>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/grandparents/living_room/armchair.hpp"
#include "locations/grandparents/living_room/radio.hpp"
#include "locations/grandparents/living_room/rocking_chair.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// --- The radio: three lamps in a row, the left button at (-3, 0), the right at (3, 0).

class RadioTest : public LocationTest {
protected:
    // Builds the radio's room as scene text. It takes at most three stations, because the clip
    // names come from Tunes. Exactly one of a lamp's two pictures is enabled: Bright for the lamp
    // whose index is litLamp, Dark for the others. The default of -1 matches no index, so the
    // whole row starts dark.
    void Radio(int stations, int litLamp = -1) {
        std::string lamps, clips;
        for (int i = 0; i < 3; ++i)
            lamps += "    - {name: Lamp " + std::to_string(i) +
                     ", children: [{name: Dark, SpriteRenderer: {enabled: " + (i == litLamp ? "false" : "true") +
                     "}}, {name: Bright, SpriteRenderer: {enabled: " + (i == litLamp ? "true" : "false") + "}}]}\n";
        // The separator goes before the second and later names, so two stations give
        // "sounds/apartment_tune, sounds/meadow_tune" and one gives no comma.
        for (int i = 0; i < stations; ++i)
            clips += std::string(i ? ", " : "") + "sounds/" + Tunes[i];
        Room(R"(
- name: Radio
  MWCGrandparentsRadioController:
    buttons: ["./Lamp 0#Transform", "./Lamp 1#Transform", "./Lamp 2#Transform"]
    left: "./Left#MWClickableObject"
    right: "./Right#MWClickableObject"
    radioSounds: [)" +
             clips +
             R"(]
  children:
    - {name: Left, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)" + lamps);
        // The pointer can be fetched only now, since Room has just created the controller. It
        // belongs to the scene, not to the test.
        radio = &Component<MWCGrandparentsRadioController>("Radio");
    }
    // The lit lamps, as a string of 0 and 1 from the left.
    std::string Lamps() {
        std::string s;
        // The controller's own Lit decides what counts as lit, so the test keeps no second rule
        // about the Dark and Bright pictures.
        for (int i = 0; i < 3; ++i)
            s += MWCGrandparentsRadioController::Lit(Named("Lamp " + std::to_string(i)).GetTransform()) ? '1' : '0';
        return s;
    }
    // The station that sounds, or an empty name when none does.
    std::string Station() {
        // Index i means the same station in radioSounds and in Tunes because Radio() wrote the
        // clips in that order. If two stations sounded at once, the one with the lower index would
        // be reported.
        for (std::size_t i = 0; i < radio->radioSounds.size(); ++i)
            if (Sounding(radio->radioSounds[i]))
                return Tunes[i];
        return {};
    }

    // The order matters: soundToPlay is compared with positions in this list.
    static constexpr const char* Tunes[] = {"apartment_tune", "meadow_tune", "music_box"};
    MWCGrandparentsRadioController* radio = nullptr;
};

TEST_F(RadioTest, TheButtonsWalkTheLampsAndTheStationsAndPastAnEndSwitchItOff) {
    Radio(3);
    // One press and the state expected after it. The left button adds one to the station and the
    // right button takes one away, modulo 3, and this goes on even on a press that switches the
    // radio off. So the fourth press goes from station 0 to 1 while the lamps go dark. From a dark
    // row, left lights the first lamp and right lights the last.
    struct Press {
        bool left;
        const char* lamps;
        int station;
        bool on;
    };
    // The stations wrap round their list of three; the lamps walk their row of three and switch off past its end.
    const Press presses[] = {
        {true, "100", 1, true},  {true, "010", 2, true},  {true, "001", 0, true},  {true, "000", 1, false},
        {false, "001", 0, true}, {false, "010", 2, true}, {false, "100", 1, true}, {false, "000", 0, false},
        {false, "001", 2, true}, {true, "000", 0, false},
    };
    int n = 0;
    // The radio is not reset between rows, so each row starts from the state the row before it
    // left. Adding or moving a row changes what the later ones must expect.
    for (const Press& p : presses) {
        Tap(p.left ? Vec2{-3, 0} : Vec2{3, 0});
        EXPECT_EQ(Lamps(), p.lamps) << "press " << n;
        EXPECT_EQ(radio->soundToPlay, p.station) << "press " << n;
        EXPECT_EQ(radio->On(), p.on) << "press " << n;
        // soundToPlay holds a valid index even when the radio is off, so silence has to be checked
        // through the empty station name.
        EXPECT_EQ(Station(), p.on ? Tunes[p.station] : "") << "press " << n;
        ++n;
    }
}

TEST_F(RadioTest, WithOneStationItAlwaysPlaysThatOne) {
    Radio(1);
    // The lamps go to the first, the second and back to the first, so no press runs past an end
    // and the radio stays on. With a list of one, a step either way wraps back to station 0.
    for (const Vec2 at : {Vec2{-3, 0}, Vec2{-3, 0}, Vec2{3, 0}}) {
        Tap(at);
        EXPECT_EQ(radio->soundToPlay, 0);
        EXPECT_EQ(Station(), "apartment_tune");
    }
}

// A lamp stored lit while the radio starts off would stay lit beside the next one.
TEST_F(RadioTest, ALampStoredLitIsDarkAtStartAndThePressLightsOnlyOne) {
    // Stores the last lamp lit. Had the start left it so, the press below would give "101" instead
    // of "100".
    Radio(3, 2);
    EXPECT_EQ(Lamps(), "000");
    Tap({-3, 0});
    EXPECT_EQ(Lamps(), "100");
}

// --- The chairs: a doll seated and lifted out again.

class ChairsTest : public LocationTest {
protected:
    // Both seats take the tag that the doll carries, so the same doll fits either chair. The
    // rocker has four pictures but three seat positions, which leaves the fourth picture without a
    // position of its own. The armchair's Play clip moves its seat through two events, at 0.3 and
    // 0.8 seconds.
    void Chairs() {
        Room(R"(
- name: Room
  children:
    - {name: Doll, use: toys/draggable, at: [0, 3], with: {id: 801, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharSitArea}}]}}
    - name: Rocker
      at: [-4, 0]
      MWEObjectAnimation: {objects: [./A, ./B, ./C, ./D], frameSpeed: 0.2, loop: true}
      MWCGrandparentsRockingChair: {socket: "./Seat#MWSocket", loopSound: sounds/creak, socketPositions: [[-0.5, 0], [0, 0.5], [0.5, 0]]}
      children:
        - {name: A, active: false}
        - {name: B, active: false}
        - {name: C, active: false}
        - {name: D, active: false}
        - {name: Seat, layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWIdentifier: {ID: 802}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
    - name: Armchair
      at: [4, 0]
      MWCGrandparentsMovingChair: {rChair: {_target: "./Seat#MWSocket", _objectId: 804}, socketPositionState2: [0.4, 0.1, 0], socketPositionState3: [0.8, -0.2, 0]}
      Animator:
        controller:
          name: Armchair
          defaultState: Default
          states:
            - {name: Default, clip: {name: Default, length: 0.2, tracks: []}}
            - {name: Play, clip: {name: Play, length: 1, events: [{time: 0.3, operation: SetPositionForSocketState2}, {time: 0.8, operation: SetPositionForSocketState3}], tracks: []}}
      children:
        - {name: Seat, at: [0, 0.2], layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWIdentifier: {ID: 804}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
)");
    }
    // Reads the position relative to the chair, so the chairs' own places at x -4 and 4 do not
    // enter into the expected values.
    Vec3 Seat(const char* chair) {
        return Named(std::string("Room/") + chair + "/Seat").GetTransform().LocalPosition();
    }
};

TEST_F(ChairsTest, TheRockingChairRocksWithADollTheSeatFollowingItsFramesAndStopsWhenSheLeaves) {
    Chairs();
    auto& anim = Component<Extensions::MWEObjectAnimation>("Rocker");
    ASSERT_TRUE(Component<MWSocket>("Room/Rocker/Seat").Receive(Thing("Doll")));
    RunFor(0.5f); // she slides in
    EXPECT_TRUE(anim.isPlaying);
    // Kept in a local so that the same clip can be checked again after the doll has gone.
    const Ref<Engine::AudioClip> creak = Component<MWCGrandparentsRockingChair>("Rocker").loopSound;
    EXPECT_TRUE(Sounding(creak));
    // These repeat socketPositions from the scene, in the order of the pictures A, B and C.
    const Vec2 expected[] = {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}};
    // Without this flag the test would still pass if the fourth picture never came up, as its
    // branch would simply not run.
    bool sawFourth = false;
    for (int f = 0; f < 60; ++f) {
        // Must be read before the frame advances: on the fourth picture the seat is compared with
        // where it stood one frame earlier.
        const Vec3 before = Seat("Rocker");
        Frames(1);
        const Vec3 now = Seat("Rocker");
        // Looks for the picture now active. Its index picks the position the seat should have.
        for (int i = 0; i < 4; ++i)
            if (anim.objects[static_cast<std::size_t>(i)]->ActiveSelf()) {
                if (i < 3) {
                    EXPECT_FLOAT_EQ(now.x, expected[i].x) << "frame " << i;
                    EXPECT_FLOAT_EQ(now.y, expected[i].y) << "frame " << i;
                } else {
                    sawFourth = true;
                    EXPECT_FLOAT_EQ(now.x, before.x) << "a frame past the third leaves the seat where it is";
                    EXPECT_FLOAT_EQ(now.y, before.y);
                }
            }
    }
    EXPECT_TRUE(sawFourth);
    Component<MWSocket>("Room/Rocker/Seat").Remove(Thing("Doll"));
    Frames(2);
    EXPECT_FALSE(anim.isPlaying);
    EXPECT_FALSE(Sounding(creak));
}

TEST_F(ChairsTest, TheArmchairCarriesTheSeatThroughItsPosesAndSnapsItBackWhenTheDollLeaves) {
    Chairs();
    ASSERT_TRUE(Component<MWSocket>("Room/Armchair/Seat").Receive(Thing("Doll")));
    // Half a second lies between the two events, so the seat has taken the first pose, x 0.4, and
    // not yet the second.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Seat("Armchair").x, 0.4f);
    Component<MWSocket>("Room/Armchair/Seat").Remove(Thing("Doll")); // mid-animation
    Frames(1);
    EXPECT_FLOAT_EQ(Seat("Armchair").x, 0);
    EXPECT_FLOAT_EQ(Seat("Armchair").y, 0.2f);
    // Runs well past the moment when the 0.8 second event would have come, had the clip gone on
    // playing.
    RunFor(1);
    EXPECT_FLOAT_EQ(Seat("Armchair").x, 0) << "the pose's later events do not come";
    ASSERT_TRUE(Component<MWSocket>("Room/Armchair/Seat").Receive(Thing("Doll")));
    // Seated again, the doll starts the clip from its beginning. After 1.2 seconds both events
    // have passed and the seat holds the second pose.
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Seat("Armchair").x, 0.8f);
    EXPECT_FLOAT_EQ(Seat("Armchair").y, -0.2f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
