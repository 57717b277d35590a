// The dog house and the pets' deck under real taps: the latch slides aside before the door opens, closing the door
// locks the house again, a load shows the door as it was left; a pet left on the deck leaves one poop, and clearing
// the last poop away stops the flies.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/pets_yard/dog_house.hpp"
#include "locations/police/pets_yard/flies.hpp"
#include "locations/police/pets_yard/poop.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Plays two small rooms with taps, drags and long waits: a dog house whose latch, padlock and door
// depend on each other, and a deck where a landed cat leaves a poop that brings flies. The house
// has three tap areas, switched on and off so that a tap can unlock, open or close. In the deck
// room the spawner links the parts, since the flies show while one of its poops is out. Both
// fixtures need the pool manager made before a room is loaded.
constexpr const char* HouseRoom = R"(
- name: Dog house
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], offset: [0, -0.6], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Door/Shut, ./Door/Half, ./Door/Open], frameSpeed: 0.1}
  MWCPoliceDogHouse: {screw: ./Lock/Latch, locker: ./Padlock, unlock: ./Unlock, doorBoxCl: ., lockSound: sounds/latch_close, unlockSound: sounds/latch_open}
  children:
    - {name: Door, children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]}
    - {name: Unlock, at: [2, -0.6], layer: 8, BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Open door, at: [-2, -0.6], layer: 8, BoxCollider2D: {size: [0.5, 1], isTrigger: true, enabled: false}}
    - {name: Lock, children: [{name: Latch, SpriteRenderer: {sprite: "emoji:➖"}}]}
    - {name: Padlock, SpriteRenderer: {sprite: "emoji:🔒"}}
)";

// Also the base of the deck tests, which use its pool manager and leave house null.
class DogHouseTest : public LocationTest {
protected:
    DogHouseTest() {
        pool = new Core::MWPoolManager();
        // The manager is made with new outside any room, so its awake step is called by hand.
        pool->HandleAwake();
    }
    ~DogHouseTest() override {
        // The check avoids destroying the manager a second time if it went during the test.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        // The static pointer outlives the test, so it is cleared lest the next one find a
        // destroyed manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Can be called more than once in a test; each call points house at the newly built one, after
    // five frames for its start.
    void LoadHouse() {
        Room(HouseRoom);
        Frames(5);
        house = &Component<MWCPoliceDogHouse>("Dog house");
    }
    bool On(const std::string& path) { return Named(path).Get<Engine::BoxCollider2D>()->Enabled(); }
    bool Shown(const std::string& path) { return Named(path).Get<Engine::SpriteRenderer>()->Enabled(); }
    float LatchX() { return Named("Latch").GetTransform().LocalPosition().x; }
    // Index into the door's objects list: 0 is shut, 1 half open, 2 open.
    int Frame() { return Component<Extensions::MWEClickObjectAnimation>("Dog house").index; }
    // The centres of the three tap areas. They lie two units apart, so one tap cannot hit two of
    // them.
    const Vec2 door{0, -0.6f}, latch{2, -0.6f}, openDoor{-2, -0.6f};
    MWCPoliceDogHouse* house = nullptr;
    Core::MWPoolManager* pool = nullptr;
};

TEST_F(DogHouseTest, TheLatchSlidesAsideBeforeTheDoorOpensAndClosingTheDoorLocksIt) {
    LoadHouse();
    // The house's own collider starts disabled, so this tap does nothing until the latch has been
    // moved.
    Tap(door);
    EXPECT_EQ(Frame(), 0) << "a locked house takes no tap";
    Tap(latch);
    RunFor(1);
    EXPECT_NEAR(LatchX(), MWCPoliceDogHouse::LATCH_ASIDE, 0.01f);
    // beforeOpen marks the state between the two taps: the latch is aside but the door is still
    // shut. Opening the door clears it again.
    EXPECT_TRUE(house->beforeOpen);
    EXPECT_FALSE(On("Unlock")) << "the latch is aside: nothing more to unlock";
    Tap(door);
    RunFor(1);
    EXPECT_TRUE(house->doorOpened);
    EXPECT_FALSE(house->beforeOpen);
    EXPECT_FALSE(Shown("Latch"));
    EXPECT_FALSE(Shown("Padlock"));
    EXPECT_TRUE(On("Open door"));
    // Once open, the house's own area is off and the Open door area takes the tap that closes it.
    EXPECT_FALSE(On("Dog house"));
    Tap(openDoor);
    RunFor(1);
    EXPECT_FALSE(house->doorOpened);
    // Closing puts the latch back to its start and turns the Unlock area on, so the house is
    // locked again and not merely shut.
    EXPECT_EQ(LatchX(), 0);
    EXPECT_TRUE(Shown("Latch"));
    EXPECT_TRUE(Shown("Padlock"));
    EXPECT_TRUE(On("Unlock"));
    EXPECT_FALSE(On("Dog house"));
    EXPECT_FALSE(On("Open door"));
}

// What a load finds (the door's frame and whether the latch was slid) and how the house then stands.
TEST_F(DogHouseTest, ALoadShowsTheDoorAsItWasLeft) {
    // Each row gives the door's frame and beforeOpen, then what must be seen. Frame 0 occurs
    // twice, and beforeOpen tells the rows apart: false leaves the Unlock area on, true leaves the
    // latch aside and the house itself ready for a tap.
    const struct {
        const char* what;
        int frame;
        bool beforeOpen;
        bool latchShown, unlockOn, houseOn, latchAside;
    } cases[] = {
        {"open", 2, false, false, false, false, false},
        {"locked", 0, false, true, true, false, false},
        {"unlocked, not yet opened", 0, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadHouse();
        // The two values are written straight into the components, as a load would leave them, so
        // no animation runs before the hook.
        Component<Extensions::MWEClickObjectAnimation>("Dog house").index = c.frame;
        house->beforeOpen = c.beforeOpen;
        // The results are read with no frame in between, so the hook itself has to bring the house
        // into its state.
        house->CallSaveHook(Engine::SaveMoment::Loaded);
        EXPECT_EQ(Shown("Latch"), c.latchShown);
        EXPECT_EQ(On("Unlock"), c.unlockOn);
        EXPECT_EQ(On("Dog house"), c.houseOn);
        // Exact equality holds here because the hook sets the latch's position outright; the slide
        // after a tap is checked with a tolerance.
        EXPECT_EQ(LatchX() == MWCPoliceDogHouse::LATCH_ASIDE, c.latchAside);
        // The next round builds another house with the same name, and the lookups by name must not
        // find this one.
        Engine::DestroyImmediate(Named("Dog house"));
    }
}

// A deck a pet is let go above, four poops in their spawner and the flies over them.
constexpr const char* DeckRoom = R"(
- name: Deck
  at: [0, -1]
  layer: 13
  BoxCollider2D: {size: [6, 0.3]}
  MWPlacementCollider: {}
  MWCPolicePoop: {spawner: /Poops}
- name: Poops
  at: [0, 3]
  MWClickSpawner: {poolTransform: ./Pool}
  children:
    - name: Pool
      children:
        - {name: Poop 1, use: toys/draggable, with: {id: 931, picture: "emoji:💩", size: [0.5, 0.5], tags: [{socketTag: {name: Miscs\TrashCan}}]}, MWCPolicePoopDestroy: {spawner: /Poops, anim: /Flies}}
        - {name: Poop 2, use: toys/draggable, with: {id: 932, picture: "emoji:💩", size: [0.5, 0.5], tags: [{socketTag: {name: Miscs\TrashCan}}]}, MWCPolicePoopDestroy: {spawner: /Poops, anim: /Flies}}
        - {name: Poop 3, use: toys/draggable, with: {id: 933, picture: "emoji:💩", size: [0.5, 0.5], tags: [{socketTag: {name: Miscs\TrashCan}}]}, MWCPolicePoopDestroy: {spawner: /Poops, anim: /Flies}}
        - {name: Poop 4, use: toys/draggable, with: {id: 934, picture: "emoji:💩", size: [0.5, 0.5], tags: [{socketTag: {name: Miscs\TrashCan}}]}, MWCPolicePoopDestroy: {spawner: /Poops, anim: /Flies}}
- name: Flies
  at: [0, 0]
  MWEObjectAnimation: {objects: [./Up, ./Down], frameSpeed: 0.25, loop: true}
  MWCPoliceBagMachineRing: {spawner: {_target: /Poops}, sound: sounds/hum}
  children:
    - {name: Up, SpriteRenderer: {sprite: "emoji:🪰"}}
    - {name: Down, active: false, SpriteRenderer: {sprite: "emoji:🪰"}}
- {name: Cat, use: pets/cat, at: [-4, -3.4], MWIdentifier: {ID: 935}}
)";

class DeckTest : public DogHouseTest {
protected:
    void LoadDeck() {
        Room(DeckRoom);
        Frames(5);
        spawner = &Component<Core::MWClickSpawner>("Poops");
    }
    // The cat let go above the deck, so that it falls onto it.
    void DropCatOnDeck() {
        // The cat starts left of the deck, whose top is at y -0.85 and which spans x -3 to 3. It
        // is lifted first, brought over the middle and let go at y 0.5, then has a second to fall
        // and land.
        MWDraggableObject& cat = Thing("Cat");
        Press(cat.WorldPosition() + Vec2{0, 0.8f});
        DragTo(finger + Vec2{0, 1});
        BringTo(cat, {0, 0.5f});
        Release();
        RunFor(1);
    }
    // Asks whether the flies' picture is enabled, not which of the two frames is active at the
    // moment.
    bool FliesShown() { return Named("Up").Get<Engine::SpriteRenderer>()->Enabled(); }
    Core::MWClickSpawner* spawner = nullptr;
};

TEST_F(DeckTest, APetLeftOnTheDeckLeavesOnePoopAndPickingItUpCancelsIt) {
    LoadDeck();
    EXPECT_FALSE(FliesShown()) << "nothing out yet";
    DropCatOnDeck();
    ASSERT_TRUE(Component<MWCPolicePoop>("Deck").Waiting(Thing("Cat")));
    // The poop comes at some point within 125 seconds of the landing, so the test waits out the
    // whole span.
    RunFor(125);
    // Four poops start in the spawner, so three left means that one is out.
    EXPECT_EQ(spawner->AvailItemsCount(), 3) << "one poop, where the cat stands";
    EXPECT_TRUE(FliesShown());
    // A second wait, longer than the first, would show a poop for the same landing if the deck
    // started its count again.
    RunFor(130);
    EXPECT_EQ(spawner->AvailItemsCount(), 3) << "one a landing";
    // Picked up before its time, it leaves none.
    Press(Thing("Cat").WorldPosition() + Vec2{0, 0.8f});
    Release();
    EXPECT_FALSE(Component<MWCPolicePoop>("Deck").Waiting(Thing("Cat")));
}

TEST_F(DeckTest, ClearingTheLastPoopAwayStopsTheFlies) {
    LoadDeck();
    Ref<MWDraggableObject> first, second;
    // Takes poops out directly, without a cat, and hands each back through the reference so that
    // it can be cleared on its own.
    spawner->GenerateNewItem(first);
    spawner->GenerateNewItem(second);
    Frames(2);
    // Without flies at this point, the checks below that they go away would prove nothing.
    ASSERT_TRUE(FliesShown());
    first->DestroyMe(false);
    Frames(2);
    EXPECT_TRUE(FliesShown()) << "one poop is still out";
    second->DestroyMe(false);
    Frames(2);
    EXPECT_FALSE(FliesShown());
    // The hum must have stopped as well; a missing ac also counts as silent, and is tested first
    // so that it is not followed when null.
    EXPECT_FALSE(Component<MWCPoliceBagMachineRing>("Flies").ac &&
                 Component<MWCPoliceBagMachineRing>("Flies").ac->IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
