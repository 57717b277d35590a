// The pantry's smaller things under real frames: a cereal box pours into the bowl beside it, a drink fills again
// after it has been drunk, a bitten ham is barred from its stand, a cake is cut by a held press, and a food frying
// on the hob stops when it is lifted off.
#include <gtest/gtest.h>

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/cooking/cake_stand.hpp"
#include "extensions/cooking/food_that_cooks.hpp"
#include "extensions/cooking/opened_eggs.hpp"
#include "extensions/cooking/stove.hpp"
#include "extensions/cooking/whole_cake.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/cereal_box.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/ham_on_its_stand.hpp"
#include "extensions/food/refilling_drink.hpp"
#include "extensions/liquids/bowl.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// GoogleTest builds a new fixture for each test, so every test below starts from this same room,
// and an emptied glass or a bitten ham in one does not carry over into the next.
class Pantry : public ExtensionsTest {
protected:
    Pantry() {
        // The room is a raw string, so the backslash in a tag such as Museum\HamStand stands
        // single here, while an ordinary string literal needs it doubled. The tag under Ham's
        // socketTags has to match the one on Stand, or the ham would be refused for its tag and
        // not for its bite.
        Room(R"(
- {name: Bowl, use: food/bowl, at: [-4, -3.4], with: {level: 0}}
- name: Cereal
  use: toys/draggable
  at: [0, -3.4]
  with: {id: 1, picture: "emoji:📦", size: [1, 1.4]}
  MWECereal: {leftPour: true, cerealSprite: art/food/cereal}
- {name: Juice, use: food/cookie, at: [3, -3.4], MWEFoodItem: {foodSprites: [art/food/glass, art/food/bottle, art/food/bowl]}, MWECoffeeRespawner: {}}
- name: Stand
  at: [5, 1]
  use: toys/socket
  with: {id: 2, tag: Museum\HamStand}
- name: Ham
  use: food/cookie
  at: [5.5, -3.4]
  MWIdentifier: {ID: 3}
  MWEFoodItem: {foodSprites: [art/food/cookie_0, art/food/cookie_1, art/food/cookie_2, art/food/cookie_3, art/food/cookie_0, art/food/cookie_1]}
  MWEHamMuseum: {hamSocket: {_target: /Stand}, trashCan: {name: Miscs\TrashCan}}
  MWDraggableObject: {socketTags: [{socketTag: {name: Museum\HamStand}}]}
- name: Stove
  use: cooking/stove
  at: [-2, 0.5]
  with: {hob: 4}
  children:
    - name: Hob
      children:
        - name: Sausage
          use: food/cookie
          MWIdentifier: {ID: 5}
          MWECookingFoodItem: {currState: 2, cookingStates: [art/food/pancake_3, art/food/pancake_2, art/food/pancake_1]}
          MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Stove}}]}
)");
    }
};

// Frame by frame at 60 frames a second: the box turns from the frame after its tilt begins and pours its first
// piece on the frame the tilt's half second is up, then one on each frame more than a fifth of a second past the
// last, the 13th, until the bowl is full.
TEST_F(Pantry, ACerealBoxPoursAPieceAtOnceThenOneEveryFifthOfASecond) {
    // The bowl has to start at zero, because the recorder below compares its count with the number
    // of pieces noted so far. Anything left in it would be noted as a piece on the first frame.
    MWEBowl& bowl = *Find("Bowl").Get<MWEBowl>();
    bowl.RemoveAll();
    Frames(2);
    ASSERT_EQ(bowl.Count(), 0);
    MWECereal& box = *Find("Cereal").Get<MWECereal>();
    // The tilt is read from the sprites' transform and not from the box's own.
    const Engine::Transform& tilted = box.Get<MWDraggableObject>()->Sprites()->GetTransform();
    int frame = 0, turned = 0;
    std::vector<int> pieces;
    // Steps one frame and notes what changed in it. Frames count from 1, which leaves 0 free to
    // mean "not turned yet". At most one piece is noted a frame, so two arriving together would be
    // noted on successive frames, and the spacing check below would see a gap of 1 in place of 13.
    const auto next = [&] {
        Frames(1);
        ++frame;
        if (!turned && tilted.LocalEulerAngles().z != 0)
            turned = frame;
        if (bowl.Count() != static_cast<int>(pieces.size()))
            pieces.push_back(frame);
    };
    // Held just right of the bowl, which a box that pours to the left reaches.
    const Vec2 from = box.WorldPosition();
    const Vec2 to = bowl.WorldPosition() + Vec2{0.9f, 0.9f};
    TouchScript::Down(1, Pixel(from));
    next();
    // Eight moves with a frame after each, so the box is dragged and does not jump. The last
    // fraction is 8/8, which lands the finger exactly on the target. The cast matters, since 1/8
    // in whole numbers would be 0.
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / 8)));
        next();
    }
    // 150 frames are two and a half seconds. The fifth piece is due 29 + 4 * 13 = 81 frames after
    // the box turns, so there is time left over in which a sixth piece would show up and fail the
    // count.
    for (int f = 0; f < 150; ++f)
        next();
    // These two checks stop the test before pieces[0] is read from an empty list or measured
    // against a turn that never came.
    ASSERT_GT(turned, 0);
    ASSERT_FALSE(pieces.empty());
    // Half a second is 30 frames. If the tilt begins on frame n, the turn first shows on n + 1 and
    // the piece falls on n + 30, which makes 29 between them.
    EXPECT_EQ(pieces[0] - turned, 29);
    EXPECT_TRUE(bowl.IsFull());
    ASSERT_EQ(pieces.size(), 5u) << "until the bowl is full";
    // Twelve frames are exactly 0.2 seconds, which is not yet more than a fifth, so the piece
    // falls on the 13th, at about 0.217 seconds.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i] - pieces[i - 1], 13) << "piece " << i;
    TouchScript::Up(1, Pixel(to));
    Frames(40);
    EXPECT_FALSE(box.Pouring());

    // Held left of the bowl, it pours the other way: the bowl is out of its reach.
    bowl.RemoveAll();
    Frames(2);
    // The box must still find the emptied bowl from where it came to rest. Only then does the
    // false answer further down come from the side it is moved to, and not from the release or the
    // emptying.
    ASSERT_TRUE(box.ClosestBowl());
    box.SetWorldPosition(bowl.WorldPosition() - Vec2{0.9f, 0});
    Frames(2);
    EXPECT_FALSE(box.ClosestBowl());
}

TEST_F(Pantry, ADrinkDrunkToTheBottomIsFullAgainNinetySecondsLaterAndIsSavedFull) {
    MWEFoodItem& juice = *Find("Juice").Get<MWEFoodItem>();
    // Three pictures give the states 2, 1 and 0, with 2 as the full glass, so two gulps empty it.
    ASSERT_EQ(juice.currentState, 2);
    juice.ConsumeFood(true);
    juice.ConsumeFood(true);
    EXPECT_EQ(juice.currentState, 0);
    // The two waits close in on the ninety seconds from both sides: still empty at 89, full by
    // 90.5.
    RunFor(89);
    EXPECT_EQ(juice.currentState, 0);
    RunFor(1.5f);
    EXPECT_EQ(juice.currentState, 2) << "full again";

    // One gulp takes the glass down to 1 first. Without it the state would already be 2, and the
    // check would pass even if saving did nothing.
    juice.ConsumeFood(true);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(juice.currentState, 2) << "a drink is always saved full";
}

TEST_F(Pantry, ABittenHamNoLongerGoesBackOntoItsStand) {
    MWEHamMuseum& ham = *Find("Ham").Get<MWEHamMuseum>();
    MWSocket& stand = *Find("Stand").Get<MWSocket>();
    MWDraggableObject& d = *ham.Get<MWDraggableObject>();
    // The stand is put to the ham's own filter directly, where true means that the socket is to be
    // ignored. Asking before the bite shows that a whole ham is not barred.
    EXPECT_FALSE(d.socketIgnoreInterogations.Invoke(Ref<MWSocket>(&stand)));
    ham.Get<MWEFoodItem>()->ConsumeFood(true);
    EXPECT_TRUE(ham.hasBeenEaten) << "six looks: one bite leaves four";
    EXPECT_TRUE(d.socketIgnoreInterogations.Invoke(Ref<MWSocket>(&stand)));
    // The filter's answer is then tried with a real drag. The finger takes the ham 0.6 above its
    // position and brings it to the stand, which must not end up holding it.
    Carry(ham.WorldPosition() + Vec2{0, 0.6f}, stand.WorldPosition());
    EXPECT_FALSE(stand.Contains(d));
}

TEST_F(Pantry, AFoodLiftedOffTheLitHobStopsCooking) {
    MWECookingFoodItem& sausage = *Find("Stove/Hob/Sausage").Get<MWECookingFoodItem>();
    const Engine::Vec3 knob = Find("Stove/Knob").GetTransform().Position();
    // A tap on the knob lights the hob. Press and release lie two frames apart, so that they are
    // not handled within the same frame.
    TouchScript::Down(2, Pixel({knob.x, knob.y}));
    Frames(2);
    TouchScript::Up(2, Pixel({knob.x, knob.y}));
    Frames(2);
    EXPECT_TRUE(sausage.IsCooking());
    Carry(sausage.WorldPosition() + Vec2{0, 0.6f}, {4, -3});
    EXPECT_FALSE(sausage.IsCooking()) << "off the heat it stops where it is";
    // The state is read only after the sausage has left the hob, because it may have moved on
    // while it was still cooking. From here on it has to stay put for three seconds.
    const int left = sausage.currState;
    RunFor(3);
    EXPECT_EQ(sausage.currState, left);
    EXPECT_FALSE(sausage.Get<MWEFoodItem>()->isCooked);
}

// A room with one cake of two slices, on top of a pool manager that the fixture loads and owns.
// The manager is woken before the room is built and destroyed again in the destructor. Press does
// the cutting, and Left tells how many slices remain.
class Cake : public ExtensionsTest {
protected:
    Cake() {
        // Spawners hand out what the pool manager keeps.
        Engine::ContentIssues issues;
        // The cast gives null both when the asset does not load and when it is of another type,
        // which is why each later use of the manager is guarded.
        pools = dynamic_cast<Core::MWPoolManager*>(Engine::ReadDataAsset(ContentFolder(), "managers/pools", issues));
        if (pools)
            pools->HandleAwake();
        Room(R"(
- name: Cake
  use: toys/draggable
  at: [0, -3]
  with: {id: 1, picture: "emoji:🎂", size: [2, 1.5]}
  MWCCakePreventRespawn: {}
  children:
    - name: Slices
      layer: 8
      BoxCollider2D: {size: [1.8, 1.2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      SortingGroup: {sortingOrder: 5}
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Tray, itemsLeft: 2, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      children:
        - name: Pool
          children:
            - {name: Slice A, use: toys/draggable, with: {id: 2, picture: "emoji:🍰"}}
            - {name: Slice B, use: toys/draggable, with: {id: 3, picture: "emoji:🍰"}}
- {name: Tray, at: [5, -3]}
)");
        spawner = Find("Cake/Slices").Get<Core::MWClickSpawner>().Get();
    }
    int Cut() const { return static_cast<int>(spawner->PoolChildrens().size()); }
    // Holds a finger on the slices for the given time in all. It rests at the start for up to 0.1
    // seconds, then moves by the wander and stays there for the remainder: 0.5 seconds splits into
    // 0.1 and 0.4, while a tap of 0.1 leaves nothing for the second part. The 20 frames after the
    // release let its effects play out before the caller looks.
    void Press(float seconds, Vec2 wander = {0, 0}) {
        const Vec2 at = spawner->WorldPosition();
        TouchScript::Down(1, Pixel(at));
        RunFor(std::min(seconds, 0.1f));
        TouchScript::Move(1, Pixel(at + wander));
        RunFor(seconds - std::min(seconds, 0.1f));
        TouchScript::Up(1, Pixel(at + wander));
        Frames(20);
    }
    int Left() const { return spawner->itemsLeft; }
    // This runs before the base fixture's destructor. Instance is static and outlives the test, so
    // it is cleared here, or the next test would start with a pointer to a destroyed manager.
    ~Cake() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }

    Core::MWPoolManager* pools = nullptr;
    Core::MWClickSpawner* spawner = nullptr;
};

TEST_F(Cake, OnlyAHeldPressThatStaysPutCutsASlice) {
    Frames(5);
    EXPECT_FALSE(spawner->canSpawn) << "a tap does not cut";
    struct Case {
        const char* what;
        float seconds;
        Vec2 wander;
        int cuts;
    };
    // The order counts, since the cases share one cake. The first two must leave both slices, and
    // the long press takes one, however long it lasts, so that exactly one is left for the final
    // press.
    for (const Case c : {Case{"a tap", 0.1f, {0, 0}, 0}, Case{"a wandering press", 0.5f, {0.8f, 0}, 0},
                         Case{"a long press", 3, {0, 0}, 1}}) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, because the count carries over from one to the next.
        const int before = Left();
        Press(c.seconds, c.wander);
        EXPECT_EQ(before - Left(), c.cuts);
    }
    // The last slice takes the cake back to its pool with it.
    int taken = 0;
    // Listening starts only now, so the count covers the last cut alone.
    Find("Cake").Get<MWDraggableObject>()->OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++taken; });
    Press(1);
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(taken, 1);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

// Stands and boxes that put out their things: eggs that come out opened, and whole cakes only.
class Stands : public ExtensionsTest {
protected:
    Stands() {
        Engine::ContentIssues issues;
        pools = dynamic_cast<Core::MWPoolManager*>(Engine::ReadDataAsset(ContentFolder(), "managers/pools", issues));
        if (pools)
            pools->HandleAwake();
        // Two spawners are nested here: the cake stand's puts the cake out onto Stand, and the one
        // on the cake's Slices keeps a pool of five slices of its own. The waitTime of 1 second
        // sets the length of the waits in the cake test.
        Room(R"(
- name: Egg box
  at: [-4, -2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Basket, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCSpawnEggGood: {}
  children:
    - name: Pool
      children:
        - name: Egg
          use: food/cookie
          MWIdentifier: {ID: 1}
          StateMachine: {machineName: Shell, startState: Closed, states: [{name: Closed, transitions: [{event: Open, to: Opened}]}, {name: Opened}]}
- {name: Basket, at: [-1, -2]}
- name: Cake stand
  at: [3, -2]
  MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Stand, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCCakeRespawnFull: {waitTime: 1}
  children:
    - name: Pool
      children:
        - name: Cake
          use: toys/draggable
          with: {id: 2, picture: "emoji:🎂", tags: [{socketTag: {name: Kitchen\CakeStand}}]}
          children:
            - name: Slices
              MWClickSpawner: {poolTransform: ./Pool}
              children:
                - name: Pool
                  children:
                    - {name: S1, use: toys/draggable, with: {id: 11, picture: "emoji:🍰"}}
                    - {name: S2, use: toys/draggable, with: {id: 12, picture: "emoji:🍰"}}
                    - {name: S3, use: toys/draggable, with: {id: 13, picture: "emoji:🍰"}}
                    - {name: S4, use: toys/draggable, with: {id: 14, picture: "emoji:🍰"}}
                    - {name: S5, use: toys/draggable, with: {id: 15, picture: "emoji:🍰"}}
- {name: Stand, at: [3, 0], use: toys/socket, with: {id: 3, tag: Kitchen\CakeStand, size: [2, 1]}}
)");
    }
    // As with the single cake, the manager goes before the base fixture is torn down, and the
    // static pointer is cleared for the next test.
    ~Stands() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(Stands, EggsComeOutOfTheBoxOpened) {
    Core::MWClickSpawner& box = *Find("Egg box").Get<Core::MWClickSpawner>();
    Ref<MWDraggableObject> egg;
    // The box is asked directly, without a touch. The egg comes back through the argument and is
    // dereferenced next, so a failure has to stop the test here.
    ASSERT_TRUE(box.GenerateNewItem(egg));
    EXPECT_EQ(egg->Get<MWEFoodItem>()->currentState, 2);
    // The Shell machine starts in Closed, and the one transition listed leads to Opened on the
    // event Open. The name therefore shows that the event reached the egg on its way out.
    EXPECT_EQ(egg->Get<Engine::StateMachine>()->ActiveStateName(), "Opened");
}

TEST_F(Stands, TheCakeStandPutsOutOnlyAWholeCake) {
    Frames(5);
    MWSocket& stand = *Find("Stand").Get<MWSocket>();
    ASSERT_EQ(stand.Count(), 1) << "a whole cake goes out at the start";
    Ref<MWDraggableObject> cake = stand.FirstChild();
    // This reference is used again after the cake has been sent back, which works because
    // DestroyMe returns the cake to its pool and the same cake comes out later.
    Core::MWClickSpawner& slices = *cake->GetInChildren<Core::MWClickSpawner>(true);
    EXPECT_EQ(slices.itemsLeft, 5);
    // A slice is cut and left in the room, and the cake goes back: it waits until the slice is home again.
    Ref<MWDraggableObject> slice;
    // No press is made here, so the permission that a held press would give is set by hand.
    slices.canSpawn = true;
    ASSERT_TRUE(slices.GenerateNewItem(slice));
    // The slice is taken out from under the cake, or it would travel back along with it and the
    // cake would not be short of a slice.
    slice->GetTransform().SetParent(nullptr, true);
    slice->SetWorldPosition({-2, -3});
    Frames(2);
    cake->DestroyMe();
    // More than twice the waitTime, so an empty stand means that the cake was held back, not that
    // the wait is still running.
    RunFor(2.5f);
    EXPECT_EQ(stand.Count(), 0) << "a cake with a slice missing stays in";
    slice->DestroyMe();
    RunFor(1.5f);
    ASSERT_EQ(stand.Count(), 1) << "whole, it goes out again";
    // Both are checked because they can differ: the slices lying in the pool, and the spawner's
    // own count of what it has left.
    EXPECT_EQ(slices.poolTransform->ChildCount(), 5) << "with its five slices";
    EXPECT_EQ(slices.itemsLeft, 5);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
