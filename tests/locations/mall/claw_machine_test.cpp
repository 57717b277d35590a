// The claw machine under taps on its button: a whole grab from the highest ball to the tray, a press while it runs,
// the tray emptied by the next win, the toy pictures drawn from the gifts list, and saves during a grab.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/mall/arcade_fixture.hpp"
#include "locations/mall/third_floor/claw_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The claw rests at the top left; the two balls wait at A (the lower) and B; the gate is at the top right above the
// tray.
constexpr const char* Machine = R"(
- name: Machine
  MWCMallClawMachine:
    spawner: "./Balls#MWConstantSpawner"
    clickable: "./Button#MWClickableObject"
    output: ./Tray
    claw:
      body: ./Body
      bodyDefaultPosition: [-3, 3]
      head: ./Body/Head
      headDefaultY: 2
      leftHook: ./Body/Head/Left
      rightHook: ./Body/Head/Right
      hookDefaultRotation: 30
      hookBiteRotation: 5
      rod: ./Body/Rod
      rodDefaultScale: [1, 1, 1]
      dropBallPosition: [4, 3]
  children:
    - {name: Button, use: toys/tappable, at: [-5, -2], with: {picture: "emoji:🔴", size: [1, 1]}}
    - name: Body
      at: [-3, 3]
      children:
        - {name: Rod, at: [0, -0.5]}
        - name: Head
          at: [0, -1]
          children: [{name: Left}, {name: Right}]
    - {name: Tray, at: [4, 0]}
    - name: Balls
      layer: 8
      MWIdentifier: {ID: 73470}
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./A, ./B], TimeBetweenSpawnsStart: 0.2, TimeBetweenSpawnsEnd: 0.2}
      children:
        - {name: A, at: [-1, -1]}
        - {name: B, at: [1, -0.5]}
        - name: Pool
          children:
            - {name: Capsule 1, use: mall/claw_capsule, with: {id: 73471}}
            - {name: Capsule 2, use: mall/claw_capsule, with: {id: 73472}}
            - {name: Capsule 3, use: mall/claw_capsule, with: {id: 73473}}
)";

constexpr float Grab = 6.5f; // from the press to the idle machine

class ClawMachineTest : public ArcadeTest {
protected:
    void SetUp() override {
        Room(Machine);
        RunFor(0.5f);
        ASSERT_EQ(Claw().items.size(), 2u);
    }
    MWCMallClawMachine& Claw() { return Component<MWCMallClawMachine>("Machine"); }
    Engine::Transform& Place(const char* name) { return Named(name).GetTransform(); }
    bool InTray(const Ref<MWDraggableObject>& ball) {
        return ball && ball->Owner().GetTransform().Parent() == &Place("Machine/Tray");
    }
    bool Touchable(const Ref<MWDraggableObject>& ball) { return ball->Owner().Get<Engine::Collider2D>()->Enabled(); }
    // Every box of the ball on, and as big as the capsule.
    bool Liftable(const Ref<MWDraggableObject>& ball) {
        for (const Ref<Engine::BoxCollider2D>& box : ball->Owner().GetAll<Engine::BoxCollider2D>())
            if (!box->Enabled() || box->Size().x < 1 || box->Size().y < 1)
                return false;
        return true;
    }
    Ref<MWDraggableObject> PressButton() {
        Tap({-5, -2});
        return Claw().CurrentItem();
    }
};

TEST_F(ClawMachineTest, AGrabTakesTheHighestBallToTheTrayAndAPressMeanwhileChangesNothing) {
    const Ref<Engine::AudioClip> button = Clip("button");
    Claw().sounds.button = button;
    const Ref<MWDraggableObject> highest = Claw().items[1];
    EXPECT_FALSE(Touchable(highest)) << "a ball inside the machine is out of reach";
    const Ref<MWDraggableObject> taken = PressButton();
    ASSERT_EQ(taken, highest);
    RunFor(2.f);
    EXPECT_NEAR(Place("Machine/Body").Position().x, 1, 0.01f) << "the claw stands over the ball";
    ASSERT_FALSE(Playing(button));
    Tap({-5, -2});
    EXPECT_EQ(Claw().CurrentItem(), taken) << "the running grab goes on";
    EXPECT_FALSE(Playing(button)) << "a press while it runs is silent";
    RunFor(Grab - 2.f);
    EXPECT_FALSE(Claw().CurrentItem());
    EXPECT_TRUE(InTray(taken));
    EXPECT_TRUE(Touchable(taken));
    EXPECT_NEAR(Place("Machine/Body").Position().x, -3, 0.01f) << "back at rest";
    EXPECT_EQ(std::find(Claw().items.begin(), Claw().items.end(), taken), Claw().items.end());
}

TEST_F(ClawMachineTest, OfTwoBallsEquallyHighTheOneThatCameFirstIsTaken) {
    const Ref<MWDraggableObject> first = Claw().items[0];
    Engine::Transform& later = Claw().items[1]->Owner().GetTransform();
    later.SetPosition({later.Position().x, first->Owner().GetTransform().Position().y, 0});
    EXPECT_EQ(PressButton(), first);
}

TEST_F(ClawMachineTest, TheNextWinLetsTheFirstFallOutOfTheTray) {
    const Ref<MWDraggableObject> first = PressButton();
    RunFor(Grab);
    ASSERT_TRUE(InTray(first));
    const Ref<MWDraggableObject> second = PressButton();
    ASSERT_TRUE(second);
    ASSERT_NE(first, second);
    RunFor(Grab);
    EXPECT_TRUE(InTray(second));
    EXPECT_FALSE(InTray(first));
    EXPECT_LT(first->Owner().GetTransform().Position().y, -2.f) << "it fell to the floor";
    // A capsule that waited in the pool is handed out whole: a finger carries it out of the tray.
    EXPECT_TRUE(Liftable(second));
    const Vec3 at = second->Owner().GetTransform().Position();
    Press({at.x, at.y});
    DragTo({at.x - 2, at.y});
    Release();
    RunFor(1.f);
    EXPECT_LT(second->Owner().GetTransform().Position().x, at.x - 1.5f);
}

TEST_F(ClawMachineTest, EachWinTakesOneToyPictureOutOfTheGiftsUntilNoneIsLeft) {
    const auto picture = [](const char* emoji) { return Ref<Engine::Sprite>(Engine::LoadSprite(emoji)); };
    Claw().gifts = {picture("emoji:🦆"), picture("emoji:🐻"), picture("emoji:🚗")};
    std::vector<Ref<Engine::Sprite>> shown;
    for (int win = 0; win < 3; ++win) {
        const Ref<MWDraggableObject> ball = PressButton();
        ASSERT_TRUE(ball) << "win " << win;
        RunFor(Grab + 0.5f);
        shown.push_back(MWCMallClawMachine::GetToy(*ball)->GetSprite());
        EXPECT_EQ(Claw().gifts.size(), 2u - win);
    }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.Get() < b.Get(); });
    EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "three different toys";
}

// Saves at three moments of a grab: while the head goes down, after the release, and when idle.
TEST_F(ClawMachineTest, ASaveRestsTheClawEmptiesTheTrayAndGivesOutABallStillBeingFetched) {
    const Ref<MWDraggableObject> fetched = PressButton();
    RunFor(1.8f); // the head on its way down
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Claw().CurrentItem());
    EXPECT_NEAR(Place("Machine/Body").Position().x, -3, 1e-4f);
    EXPECT_NEAR(Place("Machine/Body/Head").Position().y, 2, 1e-4f);
    EXPECT_TRUE(InTray(fetched));
    EXPECT_TRUE(Touchable(fetched));
    EXPECT_NEAR(fetched->Owner().GetTransform().Position().x, 4, 1e-4f);
    EXPECT_EQ(Claw().items.size(), 1u);

    const Ref<MWDraggableObject> released = PressButton();
    ASSERT_TRUE(released) << "the next press starts a new grab";
    RunFor(5.f); // past the release
    ASSERT_TRUE(InTray(released));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Claw().CurrentItem());
    EXPECT_NEAR(Place("Machine/Body").Position().x, -3, 1e-4f);
    RunFor(1.f);
    EXPECT_FALSE(InTray(released)) << "every save empties the tray";
    EXPECT_FALSE(InTray(fetched));
    EXPECT_TRUE(PressButton()) << "and the machine grabs again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
