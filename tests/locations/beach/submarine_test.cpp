// The submarine under real touches: each rider sits at its body's height in the cabin and leaves with its own seat
// place, a tap on the open dome makes it dive, drive across the underwater world and back and come up with the dome
// open, the rider locked in all the while, and a save in between stores every rider as it sits on any seat.
#include <gtest/gtest.h>

#include <string>

#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/things_fixture.hpp"
#include "locations/beach/beach/submarine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec2;

class Submarine : public Extensions::Testing::ThingsTest {
protected:
    Submarine() {
        LoadScene(R"(
- name: Beach
  children:
    - name: Things
      children:
        - name: Floor
          use: rooms/floor
          at: [-8, -3.4]
          with: {size: [16, 2.3], middle: [8, 1.15]}
          children:
            - {name: Baby, use: characters/baby, at: [1, 0.4]}
            - {name: Man, use: characters/man, at: [2.5, 0.4]}
            - {name: Woman, use: characters/woman, at: [4, 0.4]}
            - {name: Teenager, use: characters/teenager, at: [5.5, 0.4]}
            - {name: Hamster, use: pets/hamster, at: [12, 0.4]}
            - {name: Sloth, use: pets/pet, at: [14, 0.4], with: {name: Sloth, kind: Sloth}}
        - name: Dock
          at: [0, -4.2]
          MWIdentifier: {ID: 81}
          children:
            - name: Submarine
              use: beach/submarine
              with: {id: 85, seat_id: 86, door_id: 87, beach_id: 81,
                     underwater_id: 84, wave_id: 82, splash_id: 83}
        - {name: Wave, at: [0, -0.8], MWIdentifier: {ID: 82}, SpriteRenderer: {sprite: art/beach/beach/submarine_wave}}
        - name: Splash
          at: [0, -0.5]
          MWIdentifier: {ID: 83}
          MWEObjectAnimation: {objects: [./Calm, ./Big, ./Gone], frameSpeed: 0.1}
          children:
            - {name: Calm}
            - {name: Big, active: false, SpriteRenderer: {sprite: art/beach/beach/submarine_splash_big}}
            - {name: Gone, active: false}
- name: Underwater
  children:
    - name: Things
      children:
        - {name: Drive, at: [30, 0], MWIdentifier: {ID: 84}}
)");
        sub = Find("Beach/Things/Dock/Submarine").Get<MWCBeachSubmarine>().Get();
        seat = Find("Beach/Things/Dock/Submarine/Seat").Get<Core::MWSocket>().Get();
        RunFor(2.6f); // every start begins with the rise, and the dome opens at the top
    }
    Core::MWDraggableObject& Rider(const char* name) {
        return *Find(std::string("Beach/Things/Floor/") + name).Get<Core::MWDraggableObject>();
    }
    Core::MWDraggableObject& Seated(const char* name) {
        for (const auto& d : seat->DraggablesList())
            if (d && d->Owner().Name() == name)
                return *d;
        throw std::runtime_error(std::string("not seated: ") + name);
    }
    static float SitOffset(Core::MWDraggableObject& d) {
        for (const auto& t : d.socketTags)
            if (t.socketTag.name == "Default\\CharSitArea")
                return t.offset.y;
        return -99;
    }
    static bool Takeable(Core::MWDraggableObject& d) { return d.Physics()->DraggableCollider()->Enabled(); }
    bool Guarded() { return sub->riderGuard->Enabled(); }
    // Lifted by its middle and let go with its feet at a place.
    void Carry(Core::MWDraggableObject& rider, Vec2 to) {
        const Engine::Vec3 middle = rider.Physics()->DraggableCollider()->GetBounds().center;
        Hold({middle.x, middle.y}, to, 8);
        HoldThingAt(rider, to);
        Release();
    }
    void GetIn(Core::MWDraggableObject& rider) { Carry(rider, seat->WorldPosition() + Vec2{0, 0.7f}); }
    void TakeOut(Core::MWDraggableObject& rider) { Carry(rider, {-5, -2.5f}); }
    void ShutDome() {
        Tap(Find("Beach/Things/Dock/Submarine/Door").GetTransform().Position());
        Frames(12);
    }
    void Tap(Engine::Vec3 at) {
        Engine::TouchScript::Down(1, Pixel({at.x, at.y}));
        Frames(2);
        Engine::TouchScript::Up(1, Pixel({at.x, at.y}));
        Frames(2);
    }
    struct Lift {
        const char* name;
        float lift;
    };
    // Seats the rider and checks that it sits lifted by so much above its own seat place.
    Core::MWDraggableObject& Seat(const Lift& r) {
        SCOPED_TRACE(r.name);
        Core::MWDraggableObject& rider = Rider(r.name);
        const float own = SitOffset(rider);
        GetIn(rider);
        EXPECT_TRUE(seat->Contains(rider));
        EXPECT_NEAR(SitOffset(rider), own + r.lift, 1e-4f);
        return rider;
    }
    bool DomeOpen() { return Find("Beach/Things/Dock/Submarine/Door/Open").ActiveSelf(); }
    MWCBeachSubmarine* sub = nullptr;
    Core::MWSocket* seat = nullptr;
};

TEST_F(Submarine, EachRiderSitsAtItsBodysHeightAndLeavesWithItsOwnSeatPlace) {
    ASSERT_TRUE(DomeOpen());
    for (const Lift& r : {Lift{"Man", 0}, Lift{"Woman", 0.1f}, Lift{"Teenager", 0.3f}, Lift{"Baby", 0.5f},
                          Lift{"Hamster", 1}, Lift{"Sloth", 0}}) {
        SCOPED_TRACE(r.name);
        Core::MWDraggableObject& rider = Seat(r);
        const float own = SitOffset(rider) - r.lift;
        EXPECT_NEAR(rider.GetTransform().LocalPosition().y, own + r.lift, 1e-3f) << "placed by the lifted place";
        TakeOut(rider);
        ASSERT_FALSE(seat->Contains(rider));
        EXPECT_NEAR(SitOffset(rider), own, 1e-4f) << "sits as before on any other seat";
    }
}

TEST_F(Submarine, TheShutDomeLocksTheRiderInForTheDiveTheDriveAndTheRise) {
    Core::MWDraggableObject& baby = Rider("Baby");
    GetIn(baby);
    const Engine::Vec3 floating = sub->GetTransform().Position();
    ShutDome();
    EXPECT_TRUE(sub->lockCharacter);
    EXPECT_FALSE(Takeable(baby));
    EXPECT_FALSE(Find("Beach/Things/Dock/Submarine/Door").Get<Engine::Collider2D>()->Enabled()) << "no tap while down";
    EXPECT_FALSE(seat->Enabled()) << "nobody gets in";
    // Whatever part of her a finger takes, her feet, her middle or her head, she stays in.
    for (const float up : {0.1f, 1.0f, 1.8f}) {
        const Engine::Vec3 at = baby.GetTransform().Position();
        Hold({at.x, at.y + up}, {-5, -1.5f}, 6);
        Release(2);
        EXPECT_TRUE(seat->Contains(baby)) << up;
    }
    RunFor(1.2f);
    ASSERT_TRUE(sub->UnderWater());
    EXPECT_FLOAT_EQ(sub->GetTransform().LocalScale().x, -MWCBeachSubmarine::UNDERWATER_SCALE) << "facing right";
    RunFor(5);
    EXPECT_NEAR(sub->GetTransform().LocalPosition().x, 9, 0.6f) << "half of the 18 in 5 of its 10 s";
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(sub->GetTransform().LocalScale().x, MWCBeachSubmarine::UNDERWATER_SCALE) << "and back to the left";
    EXPECT_FALSE(Takeable(baby));
    RunFor(10.1f);
    EXPECT_FALSE(sub->UnderWater()) << "rising";
    EXPECT_FALSE(DomeOpen());
    RunFor(2.5f);
    EXPECT_NEAR(sub->GetTransform().Position().y, floating.y, 1e-3f);
    EXPECT_TRUE(DomeOpen()) << "it opens by itself at the top";
    EXPECT_FALSE(sub->lockCharacter);
    EXPECT_TRUE(Takeable(baby));
    EXPECT_FALSE(Guarded()) << "the guard is off as soon as the dome opens";
    EXPECT_TRUE(seat->Contains(baby));
}

TEST_F(Submarine, WithNobodyInsideItStillDivesAndComesBack) {
    ShutDome();
    RunFor(2.1f);
    EXPECT_TRUE(sub->UnderWater());
    RunFor(22.6f);
    EXPECT_FALSE(sub->UnderWater());
    EXPECT_TRUE(DomeOpen());
}

// A save stores a doll and a pet alike as they sit on any seat, at their own place and free to be lifted; after
// it they sit lifted again, still locked in under water.
TEST_F(Submarine, ASaveUnderWaterStoresTheRiderAtItsOwnPlaceAndFreeAndThenLocksItAgain) {
    for (const Lift& r : {Lift{"Teenager", 0.3f}, Lift{"Hamster", 1}}) {
        SCOPED_TRACE(r.name);
        Core::MWDraggableObject& rider = Seat(r);
        const float own = SitOffset(rider) - r.lift;
        ShutDome();
        RunFor(4);
        ASSERT_TRUE(sub->UnderWater());
        world.CallSaveHooks(Engine::SaveMoment::Saving);
        EXPECT_NEAR(SitOffset(rider), own, 1e-4f);
        EXPECT_TRUE(Takeable(rider));
        EXPECT_FALSE(Guarded());
        world.CallSaveHooks(Engine::SaveMoment::Saved);
        EXPECT_NEAR(SitOffset(rider), own + r.lift, 1e-4f);
        EXPECT_FALSE(Takeable(rider)) << "locked in again, a pet as a doll";
        EXPECT_TRUE(Guarded());
        RunFor(21);
        ASSERT_TRUE(DomeOpen());
        TakeOut(rider);
        ASSERT_FALSE(seat->Contains(rider));
    }
}

TEST_F(Submarine, ASaveWhileItFloatsOpenLeavesTheRiderTakeable) {
    Core::MWDraggableObject& woman = Rider("Woman");
    GetIn(woman);
    world.CallSaveHooks(Engine::SaveMoment::Saving);
    world.CallSaveHooks(Engine::SaveMoment::Saved);
    EXPECT_TRUE(Takeable(woman));
    TakeOut(woman);
    EXPECT_FALSE(seat->Contains(woman));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
