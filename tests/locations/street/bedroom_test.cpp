// The bedroom: the rug over the hidden door under real touches, the book shelf, the hole under the rug, the coffee
// light and the window's weather.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/reclaim_memory.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/street/bedroom/coffee_machine.hpp"
#include "locations/street/bedroom/rug.hpp"
#include "locations/street/bedroom/shelf_sockets.hpp"
#include "locations/street/bedroom/window_weather.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The rug from x -3 to 1 over a hidden door from -1 to 1; a ball lies on the rug, a block on the hidden door.
class Rug : public StreetTest {
protected:
    // Rug top and Bare floor are shelves of the same size at the same place; one of them is active
    // at a time, depending on the rug. The hidden door's path ends in #MWEClickObjectAnimation,
    // which picks that component of the object. The ball and the block start as children of their
    // surfaces, so they lie on them from the start.
    Rug() {
        Room(R"(
- name: Rug
  at: [-1, -2]
  layer: 8
  BoxCollider2D: {size: [4, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Flat, ./Rolled], frameSpeed: 0.05}
  MWCStreetBedroomRugColliderHandler: {aboveRugCollider: /Rug top, belowRugCollider: /Bare floor, hiddenDoor: "/Hidden door#MWEClickObjectAnimation",
                                       hiddenDoorCollider: /Door top}
  children:
    - {name: Flat, SpriteRenderer: {sprite: "emoji:🟦", sortingOrder: 10, size: [4, 1.2], drawMode: Sliced}}
    - {name: Rolled, at: [-1.6, 0], active: false, SpriteRenderer: {sprite: "emoji:🌀", sortingOrder: 10}}
- name: Hidden door
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children:
    - {name: Shut, SpriteRenderer: {sprite: "emoji:🟫"}}
    - {name: Open, active: false, SpriteRenderer: {sprite: "emoji:⬛"}}
- name: Rug top
  at: [-1, -1.9]
  use: rooms/shelf
  with: {size: [4, 0.3]}
  children:
    - {name: Ball, use: toys/draggable, with: {id: 1, picture: "emoji:⚽", size: [0.5, 0.5]}}
- {name: Bare floor, at: [-1, -1.9], use: rooms/shelf, with: {size: [4, 0.3]}}
- name: Door top
  at: [0, -1.9]
  use: rooms/shelf
  with: {size: [2, 0.3]}
  children:
    - {name: Block, use: toys/draggable, with: {id: 2, picture: "emoji:🧱", size: [0.5, 0.5]}}
)");
        rug = &Component<MWCStreetBedroomRugColliderHandler>("Rug");
    }
    bool Active(const char* name) { return Named(name).ActiveSelf(); }
    // A thing lies on a surface when it is that surface's direct child. Falling off shows as a
    // change of parent, whatever the thing's position is.
    bool Lies(const char* thing, const char* surface) {
        return Named(thing).GetTransform().Parent() == &Named(surface).GetTransform();
    }
    // The rug is locked by switching its collider off, so this tells whether a tap could reach it.
    bool RugTappable() { return Find("Rug").Get<Engine::Collider2D>()->Enabled(); }
    MWCStreetBedroomRugColliderHandler* rug = nullptr;
};

TEST_F(Rug, RollingItUpShowsTheDoorAndDropsWhatLayOnIt) {
    EXPECT_FALSE(rug->open);
    EXPECT_TRUE(Active("Rug top"));
    EXPECT_FALSE(Active("Bare floor"));
    // x -1.5 is on the rug and left of the hidden door, which begins at -1. The later taps at -2.6
    // hit the rolled rug, drawn at -1 - 1.6 = -2.6, and are clear of the door as well.
    Tap({-1.5f, -2});
    RunFor(0.5f);
    EXPECT_TRUE(rug->open);
    EXPECT_TRUE(Active("Rolled"));
    EXPECT_FALSE(Active("Rug top"));
    EXPECT_TRUE(Active("Bare floor"));
    EXPECT_FALSE(Lies("Ball", "Rug top")) << "what lay on the rug falls";
    EXPECT_TRUE(Lies("Block", "Door top")) << "the door's top is not the rug's";
    // Laid flat again: what lies on the door falls.
    Tap({-2.6f, -2});
    // Laying the rug back is the reverse: the door's top now goes under the rug, so the block is
    // dropped, while the ball had already gone.
    RunFor(0.5f);
    EXPECT_FALSE(rug->open);
    EXPECT_TRUE(Active("Rug top"));
    EXPECT_FALSE(Active("Bare floor"));
    EXPECT_FALSE(Lies("Block", "Door top"));
}

TEST_F(Rug, WhileTheHiddenDoorStandsOpenTheRugCannotBeLaidBack) {
    Tap({-1.5f, -2});
    RunFor(0.5f);
    ASSERT_TRUE(rug->open);
    // With the rug rolled up, x 0.5 reaches the hidden door. The same tap further down shuts it
    // again.
    Tap({0.5f, -2});
    RunFor(0.5f);
    EXPECT_TRUE(rug->hiddenDoorOpened);
    EXPECT_TRUE(Active("Open"));
    EXPECT_FALSE(Active("Door top"));
    EXPECT_FALSE(Lies("Block", "Door top")) << "what lay on the door falls in";
    // This is how the rug is held back: its collider is off while the door is open, so the next
    // tap at it has nothing to hit.
    EXPECT_FALSE(RugTappable());
    Tap({-2.6f, -2});
    RunFor(0.5f);
    EXPECT_TRUE(rug->open) << "the rug is not laid over an open door";
    Tap({0.5f, -2});
    RunFor(0.5f);
    EXPECT_FALSE(rug->hiddenDoorOpened);
    EXPECT_TRUE(Active("Door top"));
    // Shutting the door has to give the rug its collider back, or it could never be laid flat
    // again.
    EXPECT_TRUE(RugTappable());
}

// A save and load keep the animations' frames, and the rug and door take their state back from them.
TEST_F(Rug, AfterALoadTheRugAndDoorFollowTheirFrames) {
    auto& rugAnim = *Find("Rug").Get<Extensions::MWEClickObjectAnimation>();
    auto& doorAnim = *Find("Hidden door").Get<Extensions::MWEClickObjectAnimation>();
    // Sets the frames as a load would, without a tap or an animation, so the rug's script has
    // heard nothing of the change yet.
    rugAnim.index = 1;
    doorAnim.index = 1;
    // No frame runs before the checks. The open flags, the surfaces and the lock on the rug must
    // be worked out from the two indexes inside this call.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(rug->open);
    EXPECT_TRUE(rug->hiddenDoorOpened);
    EXPECT_FALSE(Active("Rug top"));
    EXPECT_TRUE(Active("Bare floor"));
    EXPECT_FALSE(Active("Door top"));
    EXPECT_FALSE(RugTappable());
}

TEST_F(StreetTest, TheShelfTakesOnlyThingsWhoseNamesItKnows) {
    Room(R"(
- name: Shelf
  use: toys/socket
  with: {id: 1, tag: Street\Shelf, size: [2, 1], capacity: 3, places: 3}
  MWCStreetNameSensitiveSocket: {names: [book, comic]}
- {name: Red Book, use: toys/draggable, at: [-4, -3.2], with: {id: 2, picture: "emoji:📕", size: [0.6, 0.6], tags: [{socketTag: {name: Street\Shelf}}]}}
- {name: Toy car, use: toys/draggable, at: [4, -3.2], with: {id: 3, picture: "emoji:🚗", size: [0.6, 0.6], tags: [{socketTag: {name: Street\Shelf}}]}}
)");
    auto& names = Component<MWCStreetNameSensitiveSocket>("Shelf");
    // The answer is true for a thing to be turned away. Red Book passes through the name book, so
    // part of a name is enough and capitals do not matter.
    EXPECT_FALSE(names.CheckIfIgnoreDraggable(Ref<Core::MWDraggableObject>(&Thing("Red Book")), {}));
    EXPECT_TRUE(names.CheckIfIgnoreDraggable(Ref<Core::MWDraggableObject>(&Thing("Toy car")), {}));
    // Red Book was accepted a moment ago, so the list alone makes the difference.
    names.names.clear();
    EXPECT_TRUE(names.CheckIfIgnoreDraggable(Ref<Core::MWDraggableObject>(&Thing("Red Book")), {}))
        << "an empty list takes nothing";
}

// The hole under the rug from y -2.5 to -1.5.
TEST_F(StreetTest, TheHoleKeepsWhatItTakesWithinItsHeight) {
    // The box is 1 high around y -2, which gives the floor at -2.5 and the top at -1.5.
    Room(R"(
- name: Hole
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Street\Hole}, maxAcceptedItems: 3, objectsSplits: 3, MoveToAnimation: false}
  MWCStreetUnderRugSocket: {}
- {name: Low, use: toys/draggable, at: [-4, -3.2], with: {id: 1, picture: "emoji:🧰", size: [0.6, 0.4], tags: [{socketTag: {name: Street\Hole}}]}}
- {name: High, use: toys/draggable, at: [-2, -3.2], with: {id: 2, picture: "emoji:🧸", size: [0.6, 0.4], tags: [{socketTag: {name: Street\Hole}}]}}
- {name: Tall, use: toys/draggable, at: [2, -3.2], with: {id: 3, picture: "emoji:🦒", size: [0.6, 1.6], tags: [{socketTag: {name: Street\Hole}}]}}
)");
    auto& hole = *Find("Hole").Get<Core::MWSocket>();
    auto bounds = [&](const char* name) { return Thing(name).Get<Engine::BoxCollider2D>()->GetBounds(); };
    // The position is set first because the hole corrects the height from where the thing stands.
    // Low is 0.4 high, so at -2.7 its bottom is at -2.9 and it has to rise by 0.4.
    Thing("Low").GetTransform().SetPosition({-1, -2.7f, 0});
    hole.Receive(Thing("Low"), false, true);
    EXPECT_NEAR(bounds("Low").Min().y, -2.5f, 1e-3f) << "raised onto the hole's floor";
    // The top of High is at -1.4 + 0.2 = -1.2, so it has to come down by 0.3.
    Thing("High").GetTransform().SetPosition({0, -1.4f, 0});
    hole.Receive(Thing("High"), false, true);
    EXPECT_NEAR(bounds("High").Max().y, -1.5f, 1e-3f) << "pushed down under its top";
    // Tall is 1.6 high and cannot fit into a hole of 1. It is first raised from -3.6 to the floor
    // and then let go.
    Thing("Tall").GetTransform().SetPosition({1, -2.8f, 0});
    hole.Receive(Thing("Tall"), false, true);
    EXPECT_NEAR(bounds("Tall").Min().y, -2.5f, 1e-3f) << "raised all the same";
    EXPECT_FALSE(hole.Contains(Thing("Tall"))) << "too tall: let fall";
    EXPECT_TRUE(hole.Contains(Thing("Low")));
}

// The coffee machine's light shows while it pours: it goes out when the cup is full and the stream stops by itself,
// though the machine stays switched on until its button is pressed again.
TEST_F(StreetTest, TheCoffeeLightShowsWhileTheMachinePoursAndNoLonger) {
    Room(R"(
- name: Machine
  use: food/water_tap
  at: [0, -3.4]
  with: {id: 1}
  MWEWaterFiller: {autoStart: false}
  MWCStreetCoffeeLight: {rOnState: ./On, rOffState: ./Off, socket: "./Tray#MWSocket"}
  children:
    - {name: On, active: false}
    - {name: Off}
- {name: Mug, use: food/cup, at: [4, -3.4], MWIdentifier: {ID: 2}}
)");
    // Taken from the built machine, since the button's place is set by the water tap it is made
    // from and not by this scene.
    const Vec3 button = Find("Machine/Button").GetTransform().Position();
    // Asks for both pictures to agree: a machine showing On and Off together does not count as
    // lit.
    auto lit = [&] { return Find("Machine/On").ActiveSelf() && !Find("Machine/Off").ActiveSelf(); };
    Tap({button.x, button.y});
    RunFor(0.5f);
    EXPECT_FALSE(lit()) << "no cup, no light";
    // The first tap switched the machine on without a cup. This one switches it off, so that the
    // tap after the mug is in switches it on again.
    Tap({button.x, button.y});
    Find("Machine/Tray").Get<Core::MWSocket>()->Receive(Thing("Mug"), false, true);
    Tap({button.x, button.y});
    RunFor(0.5f);
    EXPECT_TRUE(lit());
    RunFor(3);
    // Makes sure that the stream ended by itself, with no further press of the button, before the
    // light is looked at.
    ASSERT_FALSE(Component<Extensions::MWEWaterFiller>("Machine").Pouring()) << "the cup is full";
    EXPECT_FALSE(lit()) << "the light goes out with the stream";
}

TEST_F(StreetTest, MemoryIsHandedBackEverySoManyFrames) {
    Room(R"(- {name: Keeper, MWCForceGarbageCollector: {frameCount: 30}})");
    auto& keeper = Component<MWCForceGarbageCollector>("Keeper");
    // Both counters are compared with their values from here on, as the room's first frames or
    // earlier tests may have raised them already.
    const int before = keeper.requests;
    const unsigned walked = Engine::ReclaimedTimes();
    Frames(90);
    // One request in 30 frames makes 90 / 30 = 3.
    EXPECT_EQ(keeper.requests - before, 3);
    // The free lists are walked on a thread of their own, soon after.
    for (int wait = 0; wait < 500 && Engine::ReclaimedTimes() == walked; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above waits for 500 times 10 ms at most, 5 s in all, and stops as soon as the count
    // moves. If it never does, this line fails.
    EXPECT_GT(Engine::ReclaimedTimes(), walked);
}

// The sky of three day pictures over waits of a second.
class Weather : public StreetTest {
protected:
    // Not done in a constructor, because the tests need different chances of rain. Call it first:
    // weather is null until then.
    void Sky(float rainChance) {
        Room(R"(
- name: Window
  MCWStreetBedroomWeather: {dayCycles: [./Day 0, ./Day 1, ./Day 2], rain: ./Rain, rainBg: ./Rainy sky, waitTime: 1, rainChance: )" +
             std::to_string(rainChance) + R"(}
  children:
    - {name: Day 0, SpriteRenderer: {sprite: "emoji:🌅"}}
    - {name: Day 1, SpriteRenderer: {sprite: "emoji:☀️"}}
    - {name: Day 2, SpriteRenderer: {sprite: "emoji:🌇"}}
    - {name: Rainy sky, SpriteRenderer: {sprite: "emoji:☁️"}}
    - {name: Rain, SpriteRenderer: {sprite: "emoji:🌧️"}}
)");
        weather = &Component<MCWStreetBedroomWeather>("Window");
    }
    float Alpha(const std::string& name) { return Find("Window/" + name).Get<Engine::SpriteRenderer>()->GetColor().a; }
    MCWStreetBedroomWeather* weather = nullptr;
};

TEST_F(Weather, WithoutRainTheSkyCrossFadesThroughTheDayInOrder) {
    // A chance below 0 keeps the rain away for the whole test.
    Sky(-1);
    RunFor(1.0f); // the first change comes at 1.1 s, then one every 2.5 s: a wait, the fade in and the fade out
    EXPECT_FALSE(weather->Raining());
    // The looks fall at 3.5, 6.0 and 8.5 s, each 0.1 s before the next change, when the fades of
    // the last one are over. Three changes go once round the three pictures, so the step from the
    // last back to the first is covered too.
    for (int change = 0; change < 3; ++change) {
        // Read afresh each time, so the test does not depend on the picture the sky starts with.
        const int before = weather->dayTime;
        RunFor(2.5f);
        EXPECT_EQ(weather->dayTime, (before + 1) % 3);
        EXPECT_TRUE(Find("Window/Day " + std::to_string(weather->dayTime)).ActiveSelf());
        EXPECT_NEAR(Alpha("Day " + std::to_string(weather->dayTime)), 1, 1e-3f);
        EXPECT_FALSE(Find("Window/Day " + std::to_string(before)).ActiveSelf()) << "the last picture has gone";
    }
}

TEST_F(Weather, RainComesInOverTheDayAndNeverStopsWhenItIsSure) {
    // A chance of 1 makes rain certain whenever it is drawn for.
    Sky(1);
    RunFor(1.0f);
    // Taken at 1.0 s, just before the first change at 1.1 s. The next look, at 2.3 s, finds the
    // rain in and the day one picture on.
    const int first = weather->dayTime;
    RunFor(1.3f);
    EXPECT_TRUE(weather->Raining());
    EXPECT_NEAR(Alpha("Rainy sky"), 1, 1e-3f);
    EXPECT_EQ(weather->dayTime, (first + 1) % 3);
    RunFor(4.2f);
    EXPECT_TRUE(weather->Raining());
    // Asks just that the day has left that picture, not which one it has reached behind the rain.
    EXPECT_NE(weather->dayTime, (first + 1) % 3) << "the day goes on unseen";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
