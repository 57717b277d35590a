// The living room's props under real taps: the robot vacuum's round, the room menu toggle, the looping sound, the
// bed's blanket, and the tap reactions.
#include <string>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "locations/house/bed.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/living_room/robot_vacuum.hpp"
#include "locations/house/next_animation_when_tapped.hpp"
#include "locations/house/next_picture_when_tapped.hpp"
#include "locations/house/pictures_switched_when_tapped.hpp"
#include "locations/house/shown_when_tapped.hpp"
#include "locations/shared/room_menu_switch.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds small rooms from text, taps or carries things in them, lets frames run, and reads the
// outcome from the components and from which objects are active. The vacuum and the tap reactions
// share rooms built in their fixtures' constructors, while the menu, radio, bed and animation
// tests build their own. Most props react over time, so the waits between taps are part of each
// check: too short a wait and a delayed change has not happened yet.
class Vacuum : public HouseTest {
protected:
    Vacuum() {
        Room(R"(
- {name: Dock, at: [-4, -2]}
- {name: Corner, at: [0, -2]}
- {name: Far, at: [0, 1]}
- name: Robot
  at: [-4, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  SortingGroup: {}
  MWClickableObject: {actAsBackground: false}
  MWCHomeRoombaRobot: {path: [/Dock, /Corner, /Far], roombaSpeed: 4, onState: ./Light}
  children:
    - {name: Light, active: false}
)");
        // Taken only after Room has made the robot, which starts on the dock, the first point of
        // its path.
        robot = &Component<MWCHomeRoombaRobot>("Robot");
    }
    Vec2 At() { return Named("Robot").Get<Core::MWBehaviour>()->WorldPosition(); }
    // The points of the circuit it comes to in the next seconds, in order.
    std::string Visits(float seconds) {
        // These repeat the positions of Dock, Corner and Far in the room's text and must change
        // together with them.
        const std::pair<const char*, Vec2> points[] = {{"dock", {-4, -2}}, {"corner", {0, -2}}, {"far", {0, 1}}};
        std::string seen, last;
        for (float t = 0; t < seconds; t += 1.f / 60) {
            Frames(1);
            // At speed 4 the robot covers about 0.067 units in a sixtieth of a second, less than
            // the 0.1 that the tolerance spans on a straight pass, so it cannot slip by between
            // two samples. Remembering the last name keeps several samples at one point down to
            // one entry.
            for (const auto& [name, p] : points)
                if (Engine::Distance(At(), p) < 0.05f && last != name)
                    seen += (last = name) + " ";
        }
        return seen;
    }
    MWCHomeRoombaRobot* robot = nullptr;
};

TEST_F(Vacuum, DrivesItsRoundAndSwitchesOffAtTheDock) {
    Tap({-4, -2});
    EXPECT_TRUE(robot->isOn);
    EXPECT_TRUE(Named("Light").ActiveSelf());
    // 12 units of circuit at 4 a second: the corner, the far point, and home.
    EXPECT_EQ(Visits(3.3f), "corner far dock ");
    // The round takes 4 + 3 + 5 = 12 units, or 3 seconds, so the 3.3 seconds watched above include
    // the arrival that switches it off.
    EXPECT_FALSE(robot->isOn);
    EXPECT_FALSE(Named("Light").ActiveSelf());
    // Visits starts with no last point, so a robot that is standing still reports the dock once.
    // Had it set off again, a second at speed 4 would have brought it to the corner.
    EXPECT_EQ(Visits(1), "dock ") << "it stays home";
}

TEST_F(Vacuum, ATapStopsItWhereItIsAndTheNextGoesOn) {
    Tap({-4, -2});
    // Half a second is about 2 units, halfway along the 4 to the corner, so the tap below catches
    // it between points.
    RunFor(0.5f);
    const Vec2 stop = At();
    Tap(stop);
    EXPECT_FALSE(robot->isOn);
    RunFor(0.5f);
    EXPECT_NEAR(At().x, stop.x, 0.01f);
    // It was on its way to the corner; it goes on towards the point after it, straight from where it stood.
    Tap(At());
    // From about (-2, -2) it is some 3.6 units to the far point and 5 more home, about 2.2 seconds
    // in all. A corner in the list would mean it had resumed the old leg.
    EXPECT_EQ(Visits(2.5f), "far dock ");
}

// A menu that is off in one room: it follows the camera from room to room.
class RoomMenu : public MWCHomeSetMenu {
public:
    int offs = 0, ons = 0, loads = 0;
    // Runs the real switch first, so the menu still changes, and then counts the call by its
    // value.
    void SetMenu(bool value) override {
        MWCHomeSetMenu::SetMenu(value);
        (value ? ons : offs)++;
    }
    void AfterLoad() override { ++loads; }
};
// Registers the counting menu under the name that the room's text below uses.
MW_COMPONENT(RoomMenu, MWCHomeSetMenu);

TEST_F(HouseTest, AMenuIsOffInItsRoomAndOnAgainOnce) {
    Room(R"(
- name: Menu
  RoomMenu: {roomName: Kitchen, ps: ./Stars}
  children:
    - {name: Stars, ParticleSystem: {playOnAwake: false}}
)");
    auto& menu = Component<RoomMenu>("Menu");
    camera->GoToRoom("Kitchen", 0, 0);
    Frames(2);
    EXPECT_TRUE(menu.IsDisabled());
    EXPECT_TRUE(Component<Engine::ParticleSystem>("Stars").IsPlaying());
    camera->GoToRoom("Attic", 0, 0);
    Frames(2);
    // Going from one other room to the next must not switch the menu on a second time, which is
    // why ons stays at 1.
    camera->GoToRoom("Hall", 0, 0);
    Frames(2);
    EXPECT_EQ(menu.offs, 1);
    EXPECT_EQ(menu.ons, 1) << "only leaving its room switches it on";
    EXPECT_FALSE(Component<Engine::ParticleSystem>("Stars").IsPlaying());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(menu.loads, 1);
    // The menu is on again by now, so the 0 passed here is what switches it off.
    menu.SetMenuEvent(0);
    EXPECT_TRUE(menu.IsDisabled());
}

TEST_F(HouseTest, ALoopingSoundFollowsTapsAndCalls) {
    Room(R"(
- name: Radio
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
)");
    // Added in code rather than in the room's text, so its fields, the clickable included, are all
    // set before the first frames run.
    auto& radio = Named("Radio").Add<MWCHomeSoundController>();
    radio.sound = Clip("music");
    radio.loopSound = true;
    radio.isPlaying = true;
    radio.clickable = Named("Radio").Get<Core::MWClickableObject>();
    Frames(2);
    ASSERT_TRUE(radio.SoundController());
    EXPECT_TRUE(radio.SoundController()->IsPlaying()) << "on from the start";
    Tap({0, 0});
    EXPECT_FALSE(radio.SoundController()->IsPlaying());
    EXPECT_FALSE(radio.isPlaying);
    // The sound is already off; asking for off again must leave it off and not toggle it as a tap
    // does.
    radio.HandleSound(false);
    EXPECT_FALSE(radio.isPlaying);
    Tap({0, 0});
    EXPECT_TRUE(radio.SoundController()->IsPlaying());
    EXPECT_TRUE(radio.SoundController()->Loop());
}

TEST_F(HouseTest, TheBlanketCoversWhateverLiesInTheBed) {
    Room(R"(
- name: Bed
  use: toys/socket
  at: [2, 0]
  with: {id: 9301, tag: Bedroom\Bed, size: [2, 1]}
  MWCHomeBed: {blanket: ./Blanket}
  children:
    - {name: Blanket, active: false}
- {name: Teddy, use: toys/draggable, at: [-3, -3.4],
   with: {id: 9302, picture: "emoji:🧸", tags: [{socketTag: {name: Bedroom\Bed}}]}}
)");
    Carry(Thing("Teddy").WorldPosition(), {2, 0});
    // Without the teddy in the socket, the blanket check below would say nothing about the bed.
    ASSERT_TRUE(Thing("Teddy").CurrentSocketParent());
    EXPECT_TRUE(Named("Blanket").ActiveSelf());
    Carry(Thing("Teddy").WorldPosition(), {-3, -3});
    EXPECT_FALSE(Named("Blanket").ActiveSelf());
    // A throw out of the bed is a removal and a discard: the blanket goes with either.
    Carry(Thing("Teddy").WorldPosition(), {2, 0});
    Component<Core::MWSocket>("Bed").Discard(Thing("Teddy"));
    Frames(2);
    EXPECT_FALSE(Named("Blanket").ActiveSelf());
}

class Taps : public HouseTest {
protected:
    // The three props stand 4 apart with boxes 1.5 wide, so a tap at one centre reaches no other.
    Taps() {
        Room(R"(
- name: Lamp
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickSprite: {sprites: ["emoji:🌑", "emoji:🌓", "emoji:🌕"], spriteRenderer: ./Picture}
  children:
    - {name: Picture, SpriteRenderer: {}}
- name: Drawer
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickSockets: {sockets: [/Inside], onClickSetDelays: [0.5, 0]}
- {name: Inside, active: false}
- name: Switch
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOnClickSpriteOn: {isOn: true, spriteRenderers: [./Glow]}
  children:
    - {name: Glow, SpriteRenderer: {sprite: "emoji:💡"}}
)");
    }
    // Picture is given no sprite in the room's text, so this relies on the lamp having set one
    // before the first call.
    std::string Moon() { return Component<Engine::SpriteRenderer>("Lamp/Picture").GetSprite()->Name(); }
};

TEST_F(Taps, PicturesPlacesAndLightsFollowTaps) {
    const std::string first = Moon();
    Tap({-4, 0});
    const std::string second = Moon();
    Tap({-4, 0});
    Tap({-4, 0});
    EXPECT_NE(first, second);
    EXPECT_EQ(Moon(), first) << "three pictures, round again";

    // The first tap waits the first delay (the count starts before the list), the next the second.
    Tap({0, 0});
    EXPECT_FALSE(Named("Inside").ActiveSelf());
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Drawer").Enabled()) << "no second tap while it opens";
    // Waits out the first delay of 0.5, after which the place is shown and the drawer can be
    // tapped again.
    RunFor(0.5f);
    EXPECT_TRUE(Named("Inside").ActiveSelf());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Drawer").Enabled());
    // The second delay is 0, so two frames are enough, and this tap hides the place that the first
    // one showed.
    Tap({0, 0});
    Frames(2);
    EXPECT_FALSE(Named("Inside").ActiveSelf());

    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Switch/Glow").Enabled());
    Tap({4, 0});
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Switch/Glow").Enabled());
}

TEST_F(HouseTest, TapsRunTheNextAnimationWithItsSound) {
    Room(R"(
- name: Radio
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
)");
    Engine::SceneObject& o = Named("Radio");
    auto& anim = o.Add<MWCHomeOnClickAnim>();
    anim.animStateNames = {"dance", ""};
    // One clip for two states: the first state plays it, and the second has none of its own.
    anim.audios = {Clip("song")};
    anim.disableTime = 0.3f;
    Frames(2);
    Tap({0, 0});
    ASSERT_EQ(anim.Sounds().size(), 1u);
    EXPECT_EQ(anim.currentStateName, "dance");
    EXPECT_TRUE(anim.Sounds()[0]->IsPlaying());
    EXPECT_TRUE(anim.Sounds()[0]->Loop());
    Tap({0, 0});
    EXPECT_EQ(anim.currentStateName, "dance") << "too soon: ignored";
    // Just past the disableTime of 0.3, so the next tap counts. It moves on to the second state,
    // which shows that the ignored tap did not advance the list.
    RunFor(0.35f);
    Tap({0, 0});
    EXPECT_EQ(anim.currentStateName, "");
    EXPECT_FALSE(anim.Sounds()[0]->IsPlaying());
    RunFor(0.35f);
    Tap({0, 0});
    EXPECT_EQ(anim.currentStateName, "dance");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
