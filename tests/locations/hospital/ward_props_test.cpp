// The ward's props under real taps: the light box lights only its own films, and only once its button is back up;
// the clock ticks five seconds; the fish hurry after each tap; the vase takes only its own flowers; the television
// shows its programme and is off after a save.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/device/files.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/hospital/ward/aquarium.hpp"
#include "locations/hospital/ward/flower_vase.hpp"
#include "locations/hospital/ward/light_box.hpp"
#include "locations/hospital/ward/television.hpp"
#include "locations/hospital/ward/wall_clock.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Film holds the number 20, the same as the box's id, and Photo holds 4, so only Film belongs to
// this box. The button starts 0.3 off Place both ways, to show that it gets moved there. Place
// itself is at (-2 + 2.5, 1 - 1.5) = (0.5, -0.5) in the room.
constexpr const char* LightBox = R"(
- name: Box
  at: [-2, 1]
  MWCHospitalDisplay: {backScreen: {_target: ./Dark}, soundOn: sounds/tap, soundOff: sounds/tap, id: 20}
  children:
    - {name: Dark}
    - name: Films
      use: toys/socket
      with: {id: 951, tag: Hospital\XrayFilm, size: [3, 1.2], capacity: 2, places: 2}
      children:
        - {name: Film, use: toys/draggable, with: {id: 952, picture: "emoji:🦴", size: [0.9, 1]}, MWEDataHolder: {ints: 20}}
        - {name: Photo, use: toys/draggable, with: {id: 953, picture: "emoji:🖼️", size: [0.9, 1]}, MWEDataHolder: {ints: 4}}
    - name: Place
      at: [2.5, -1.5]
      children: [{name: Button, use: toys/tappable, at: [0.3, 0.3], with: {picture: "emoji:💡", size: [0.8, 0.8]}}]
)";

class WardProps : public LocationTest {
protected:
    Color Shade(const char* thing) { return Thing(thing).Sprites()->MainSprite()->GetColor(); }
    Vec2 At(const char* path) { return Find(path).GetTransform().Position().XY(); }
};

TEST_F(WardProps, TheLightBoxLightsItsOwnFilmsOnceItsButtonIsBackUp) {
    Room(LightBox);
    RunFor(0.5f);
    auto& box = Component<MWCHospitalDisplay>("Box");
    const Color dark{0.184f, 0.184f, 0.184f, 1};
    EXPECT_EQ(Find("Box/Place/Button").GetTransform().LocalPosition().XY(), Vec2(0, 0))
        << "the button sits on its place";
    EXPECT_TRUE(Find("Box/Dark").ActiveSelf());
    EXPECT_EQ(Shade("Film"), dark);
    const Color photo = Shade("Photo");

    Tap(At("Box/Place"));
    EXPECT_FALSE(box.isOn()) << "the light changes only once the button is back up";
    // Were this tap to count, the light would be switched twice and be off again at the check
    // below.
    Tap(At("Box/Place")); // while it moves: its colliders are off
    RunFor(0.5f);
    EXPECT_TRUE(box.isOn());
    EXPECT_FALSE(Find("Box/Dark").ActiveSelf());
    EXPECT_EQ(Shade("Film"), Color::White());
    EXPECT_EQ(Shade("Photo"), photo) << "a thing of another kind keeps its colour";

    // Film is taken out while the box is still lit, so its going dark comes from leaving the
    // socket and not from the switch.
    Component<MWSocket>("Films").Remove(Thing("Film"));
    Frames(1);
    EXPECT_EQ(Shade("Film"), dark) << "a film taken out goes dark";
    Tap(At("Box/Place"));
    RunFor(0.5f);
    EXPECT_FALSE(box.isOn());
    EXPECT_TRUE(Find("Box/Dark").ActiveSelf());
}

constexpr const char* Clock = R"(
- {name: Clock, use: toys/tappable, at: [0, 1], with: {picture: "emoji:🕰️"}, MWCHospitalClock: {p1: {_target: ./Light}, sound: sounds/tap},
   children: [{name: Light}]}
)";

TEST_F(WardProps, TheClockTicksFiveSecondsAndASecondTapStopsIt) {
    Room(Clock);
    RunFor(0.2f);
    auto& clock = Component<MWCHospitalClock>("Clock");
    EXPECT_FALSE(Find("Clock/Light").ActiveSelf());
    Tap({0, 1});
    // The two are checked apart because they can differ: a second tap ends both, but when the five
    // seconds run out only the ticking ends.
    EXPECT_TRUE(clock.isOn);
    EXPECT_TRUE(clock.Ticking());
    Tap({0, 1});
    EXPECT_FALSE(clock.isOn);
    EXPECT_FALSE(clock.Ticking());
    EXPECT_FALSE(Find("Clock/Light").ActiveSelf());

    Tap({0, 1});
    int blinks = 0;
    bool lit = Find("Clock/Light").ActiveSelf();
    // 200 steps of 0.03 s make 6 s, one second past the five of ticking, so the loop outlasts it.
    // Each change of the light counts, on or off: 13 changes are six or seven flashes.
    for (int i = 0; i < 200; ++i) {
        RunFor(0.03f);
        if (Find("Clock/Light").ActiveSelf() != lit)
            ++blinks, lit = !lit;
    }
    EXPECT_GE(blinks, 13) << "its light blinks while it ticks";
    EXPECT_FALSE(clock.Ticking()) << "it ticks for five seconds";
    EXPECT_TRUE(clock.isOn) << "and stays on, so that the next tap only switches it off";
    Tap({0, 1});
    EXPECT_FALSE(clock.isOn);
    EXPECT_FALSE(clock.Ticking());
}

// The tank stands at the origin, so places under it are also places in the room. The goldfish
// starts at height 0, half a unit below the lane, which runs from x = -1 to 1 at height 0.5.
constexpr const char* Aquarium = R"(
- name: Tank
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [4, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHospitalFish: {fish: [{_target: ./Goldfish}], speed: 1}
  children:
    - {name: Lane, children: [{name: Left, at: [-1, 0.5]}, {name: Right, at: [1, 0.5]}]}
    - {name: Goldfish, at: [0.5, 0]}
)";

TEST_F(WardProps, TheFishSwimTheirLaneAndHurryUntilASecondAndAHalfAfterTheLastTap) {
    Room(Aquarium);
    auto& tank = Component<MWCHospitalFish>("Tank");
    RunFor(3);
    ASSERT_EQ(tank.fishPos.size(), 1u);
    const Vec2 fish = At("Tank/Goldfish");
    EXPECT_NEAR(fish.y, 0.5f, 1e-3f) << "it rises to its lane";
    EXPECT_GE(fish.x, -1 - 1e-3f);
    EXPECT_LE(fish.x, 1 + 1e-3f);
    // The fish turns by mirroring: a scale of -1 in x while dir is true, 1 while it is false.
    EXPECT_EQ(Find("Tank/Goldfish").GetTransform().LocalScale().x, tank.fishPos[0].dir ? -1 : 1);

    Tap({0, 0});
    EXPECT_FLOAT_EQ(tank.speed, 2.3f);
    RunFor(1);
    Tap({0, 0});
    // Leaving out the time the taps take, they come at 0 s and 1 s and the next check at 2 s: past
    // 1.5 s, when the first tap's hurry would end, but short of 1 + 1.5 = 2.5 s. The further 0.6 s
    // reaches 2.6 s, when it must be over.
    RunFor(1);
    EXPECT_FLOAT_EQ(tank.speed, 2.3f) << "the second tap counts from itself";
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(tank.speed, 1);
}

// All three flowers carry the vase's tag, so the tag alone would not keep any of them out. Tulip's
// number 30 equals the vase's id, Rose has 31, and Daisy has no MWEDataHolder at all.
constexpr const char* Vase = R"(
- name: Vase
  use: toys/socket
  at: [-3, -2.5]
  with: {id: 961, tag: Hospital\Flower, size: [1, 1.4]}
  MWCHospitalFlower: {full: {_target: ./Full}, empty: {_target: ./Empty}, id: 30}
  children: [{name: Full}, {name: Empty}]
- {name: Tulip, use: toys/draggable, at: [0, -3], with: {id: 962, picture: "emoji:🌷", size: [0.8, 0.8], tags: [{socketTag: {name: Hospital\Flower}}]}, MWEDataHolder: {ints: 30}}
- {name: Rose, use: toys/draggable, at: [2, -3], with: {id: 963, picture: "emoji:🌹", size: [0.8, 0.8], tags: [{socketTag: {name: Hospital\Flower}}]}, MWEDataHolder: {ints: 31}}
- {name: Daisy, use: toys/draggable, at: [4, -3], with: {id: 964, picture: "emoji:🌼", size: [0.8, 0.8], tags: [{socketTag: {name: Hospital\Flower}}]}}
)";

TEST_F(WardProps, TheVaseTakesOnlyItsOwnFlowersAndLooksFullWhileItHoldsOne) {
    Room(Vase);
    RunFor(0.3f);
    EXPECT_FALSE(Find("Vase/Full").ActiveSelf());
    EXPECT_TRUE(Find("Vase/Empty").ActiveSelf());
    MWSocket& vase = Component<MWSocket>("Vase");
    // Both misfits are tried while the vase is still empty, so neither can be refused for want of
    // room.
    for (const char* other : {"Rose", "Daisy"}) {
        Carry(Thing(other).WorldPosition(), vase.WorldPosition());
        EXPECT_FALSE(vase.Contains(Thing(other))) << other;
    }
    Carry(Thing("Tulip").WorldPosition(), vase.WorldPosition());
    ASSERT_TRUE(vase.Contains(Thing("Tulip")));
    EXPECT_TRUE(Find("Vase/Full").ActiveSelf());
    EXPECT_FALSE(Find("Vase/Empty").ActiveSelf());
    vase.Remove(Thing("Tulip"));
    Frames(1);
    EXPECT_FALSE(Find("Vase/Full").ActiveSelf());
    EXPECT_TRUE(Find("Vase/Empty").ActiveSelf());
}

constexpr const char* Television = R"(
- {name: Television, use: toys/tappable, at: [0, 0], with: {picture: "emoji:📺", size: [2, 1.5]},
   MWCHospitalTVAmbulanceVideo: {ambulanceSound: sounds/tap, tvOn: sounds/tap, tvOff: sounds/tap, tvStatic: sounds/tap}}
)";

TEST_F(WardProps, TheTelevisionShowsItsProgrammeUntilTappedAgainOrSaved) {
    Engine::Folders::SetShippedAssets(ContentFolder()); // where the programme is loaded from, as in the game
    Room(Television);
    RunFor(0.2f);
    auto& tv = Component<MWCHospitalTVAmbulanceVideo>("Television");
    Tap({0, 0});
    ASSERT_TRUE(tv.Programme());
    EXPECT_TRUE(tv.IsOn());
    EXPECT_EQ(tv.Programme()->GetTransform().Position().XY(), MWCHospitalTVAmbulanceVideo::ProgrammeAt);
    // Comparing addresses shows that the programme hangs directly under this very television, not
    // just under one like it.
    EXPECT_EQ(&tv.Programme()->GetTransform().Parent()->Owner(), &tv.Owner());
    Tap({0, 0});
    EXPECT_FALSE(tv.IsOn());
    EXPECT_FALSE(tv.Programme());

    Tap({0, 0});
    ASSERT_TRUE(tv.IsOn());
    // No frame is run after the save is raised, so the television must go off within the call
    // itself.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(tv.IsOn());
    EXPECT_FALSE(tv.Programme()) << "a save finds it off";

    Tap({0, 0});
    // No second tap comes here: 11.7 s is long enough for the programme to reach its end and
    // switch the television off. That it plays at all also shows that a save does not keep the
    // television from being turned on again.
    RunFor(11.7f);
    EXPECT_FALSE(tv.IsOn()) << "the programme ends by itself";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
