// The lobby's reception: the cash register's drawer and bill, the computer's pages, the window's fingerprints and
// the stock display of a spawner.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/hotel/lobby/cash_register.hpp"
#include "locations/hotel/lobby/computer.hpp"
#include "locations/hotel/lobby/stock_display.hpp"
#include "locations/hotel/lobby/window.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The register at (0, 0); its drawer; the bill tray at (3, 0), which its spawner fills.
constexpr const char* Register = R"(
- name: Register
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHotelRegister: {spawner: "./Bills#MWClickSpawner", door: ./Drawer, nrOfClicks: %d, x1: 0, x2: -0.5}
  children:
    - {name: Drawer, active: false}
    - {name: Tray, at: [3, 0], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 74950}, MWSocket: {socketTag: {name: Hotel\Bill}, MoveToAnimation: false}}
    - name: Bills
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ../Tray, generateInPointer: false}
      children:
        - name: Pool
          children:
            - {name: Bill 1, use: toys/draggable, with: {id: 74951, picture: "emoji:💵", tags: [{socketTag: {name: Hotel\Bill}}]}}
            - {name: Bill 2, use: toys/draggable, with: {id: 74952, picture: "emoji:💵", tags: [{socketTag: {name: Hotel\Bill}}]}}
)";

// Loading is left to each test through Make, because the number of taps is written into the
// scene's text. The pool manager does not depend on it and is made with the fixture.
class RegisterTest : public LocationTest {
protected:
    // Made in the constructor, and so before any Room, because the register's spawner draws its
    // bills from a pool.
    RegisterTest() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~RegisterTest() override {
        // The manager may be gone already; the static pointer is cleared in both cases.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    void Make(int taps) {
        // The scene is used as a format string with one %d in it. Any other percent sign added to
        // it would be read as a format too, and text beyond 4095 characters would be cut off.
        char text[4096];
        std::snprintf(text, sizeof text, Register, taps);
        Room(text);
        RunFor(0.3f); // the drawer settles shut first
    }
    // Waits after the tap so that the drawer has finished moving before the next one. It hides the
    // inherited Press that takes a point, so inside this fixture Press means the register.
    void Press() {
        Tap({0, 0});
        RunFor(0.3f);
    }
    bool IsOpen() { return Component<MWCHotelRegister>("Register").isOpen; }
    MWSocket& Tray() { return Component<MWSocket>("Tray"); }
    Core::MWPoolManager* pool = nullptr;
};

TEST_F(RegisterTest, TheDrawerOpensOnThePressAfterItsTapsAndShutsHandingOutABill) {
    Make(0);
    // With 0 taps the first press opens the drawer, with 2 the third does. Both rounds use the
    // same register, so a count left over from the first would open it too early in the second.
    for (int taps : {0, 2}) {
        SCOPED_TRACE(taps);
        Component<MWCHotelRegister>("Register").nrOfClicks = taps;
        for (int i = 0; i < taps; ++i) {
            Press();
            EXPECT_FALSE(IsOpen());
        }
        Press();
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(Find("Register/Drawer").ActiveSelf());
        // The open drawer rests at x2, which the scene sets to -0.5.
        EXPECT_NEAR(Find("Register/Drawer").GetTransform().LocalPosition().x, -0.5f, 1e-4f);
        Press();
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(Find("Register/Drawer").ActiveSelf());
        ASSERT_EQ(Tray().Count(), 1);
        // The bill has to be taken away, because one left in the tray holds the register and the
        // next round could not open it.
        Tray().Remove(*Tray().DraggablesList()[0]);
        Frames(2);
    }
}

TEST_F(RegisterTest, ABillLeftInTheTrayHoldsTheRegisterUntilItIsTaken) {
    Make(0);
    // With no taps asked for, the first press opens the drawer and the second shuts it and hands
    // out the bill.
    Press();
    Press();
    ASSERT_EQ(Tray().Count(), 1);
    // The bill still lies there: presses do nothing.
    for (int i = 0; i < 3; ++i)
        Press();
    // Three is an odd number: if the presses still moved the drawer, it would now be standing
    // open.
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Tray().Count(), 1);
    Tray().Remove(*Tray().DraggablesList()[0]);
    Frames(2);
    Press();
    EXPECT_TRUE(IsOpen());
    // Opened while the tray was empty, and shut with a bill in it: no second bill.
    Tray().Receive(Thing("Bill 2"));
    Frames(2);
    Press();
    EXPECT_FALSE(IsOpen());
    // The one bill is the one the test laid there; a second handed out on shutting would make it
    // 2.
    EXPECT_EQ(Tray().Count(), 1);
}

TEST_F(LocationTest, TheComputerChangesPageEveryThirdKeyboardTapAndWraps) {
    Room(R"(
- name: Computer
  MWCComputer: {screen: "./Screen#SpriteRenderer", screens: ["emoji:🟥", "emoji:🟩"], keyboard: "./Keyboard#MWClickableObject", numClick: 3}
  children:
    - {name: Screen, at: [0, 2], SpriteRenderer: {}}
    - {name: Keyboard, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    auto& computer = Component<MWCComputer>("Computer");
    const auto page = [&] { return Component<Engine::SpriteRenderer>("Screen").GetSprite(); };
    // The scene gives the screen no sprite, so the first page was put there by the computer before
    // any tap.
    EXPECT_EQ(page(), computer.screens[0]);
    // Taps 1 and 2 only count, tap 3 turns to page 1, taps 4 and 5 count again, and tap 6 would go
    // to page 2 but wraps to 0, as there are two screens.
    for (int expected : {0, 0, 1, 1, 1, 0}) {
        Tap({0, 0});
        EXPECT_EQ(computer.curScreen, expected);
        EXPECT_EQ(page(), computer.screens[expected]);
    }
}

TEST_F(LocationTest, AFingerprintNearTheWindowsEdgeLiesWhollyOnTheGlassAndFades) {
    Room(R"(
- {name: Print, active: false, SpriteRenderer: {sprite: "emoji:⚪"}}
- name: Window
  layer: 8
  BoxCollider2D: {size: [4, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCWindowClick: {fingerPrefab: /Print, delay: 0.5}
  children: [{name: Old print}]
)");
    auto& window = Component<MWCWindowClick>("Window");
    // The scene starts with an old print under the window. It is gone after loading, so the child
    // counts below concern new prints only.
    EXPECT_EQ(Find("Window").GetTransform().ChildCount(), 0);
    const Engine::Vec3 size = Component<Engine::SpriteRenderer>("Print").WorldBounds().Size();
    // The glass reaches from -2 to 2 across and from -1.5 to 1.5 up, and a print's centre must
    // stay half its size inside. For a print 0.5 wide, 1.95 would become 1.75. A point further in
    // stays as it is.
    const Vec2 p = window.Clamped({1.95f, -1.45f});
    EXPECT_NEAR(p.x, 2 - size.x / 2, 1e-3f);
    EXPECT_NEAR(p.y, -1.5f + size.y / 2, 1e-3f);
    EXPECT_EQ(window.Clamped({0.5f, 0.5f}).x, 0.5f);
    Tap({1.95f, -1.45f});
    ASSERT_EQ(Find("Window").GetTransform().ChildCount(), 1);
    EXPECT_NEAR(Find("Window").GetTransform().Child(0)->Position().x, p.x, 1e-3f);
    // The delay is 0.5 s, and the print does not vanish when it ends: at 0.6 s it is still there,
    // at 1 s it is gone.
    RunFor(0.6f);
    EXPECT_EQ(Find("Window").GetTransform().ChildCount(), 1);
    RunFor(0.4f);
    EXPECT_EQ(Find("Window").GetTransform().ChildCount(), 0);
}

TEST_F(LocationTest, TheStockDisplayShowsAPictureForEachThingInItsSpawnersPlace) {
    Room(R"(
- name: Jar
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Mouth], TimeBetweenSpawnsStart: 99999, TimeBetweenSpawnsEnd: 99999}
  MWCSpawnerContent: {states: ./Levels}
  children:
    - {name: Levels, children: [{name: One}, {name: Two}]}
    - {name: Mouth, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 74960}, MWSocket: {socketTag: {name: Hotel\Sweets}, maxAcceptedItems: 3, MoveToAnimation: false}}
    - name: Pool
      children:
        - {name: Sweet 1, use: toys/draggable, with: {id: 74961, picture: "emoji:🍬", tags: [{socketTag: {name: Hotel\Sweets}}]}}
        - {name: Sweet 2, use: toys/draggable, with: {id: 74962, picture: "emoji:🍬", tags: [{socketTag: {name: Hotel\Sweets}}]}}
        - {name: Sweet 3, use: toys/draggable, with: {id: 74963, picture: "emoji:🍬", tags: [{socketTag: {name: Hotel\Sweets}}]}}
)");
    MWSocket& mouth = Component<MWSocket>("Mouth");
    // Counts how many of the two level pictures are active, without asking which.
    const auto shown = [&] {
        return int(Find("Jar/Levels/One").ActiveSelf()) + int(Find("Jar/Levels/Two").ActiveSelf());
    };
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Component<MWCSpawnerContent>("Jar").spawnerCount(), 3);
    // The scene names no second spawner, and the count for it is then -1 and not 0.
    EXPECT_EQ(Component<MWCSpawnerContent>("Jar").spawner2Count(), -1);
    for (int n = 1; n <= 3; ++n) {
        // The spawner waits 99999 s between things, so it does not interfere and the test fills
        // the place by hand. There are two pictures for up to three sweets; the third adds
        // nothing, hence the limit of 2.
        mouth.Receive(Thing("Sweet " + std::to_string(n)));
        Frames(2);
        EXPECT_EQ(shown(), std::min(n, 2));
    }
    // What lies in the place is small to the finger there, and its own size again once taken.
    Engine::Ref<Engine::BoxCollider2D> drag =
        Thing("Sweet 1").Physics()->DraggableCollider().As<Engine::BoxCollider2D>();
    EXPECT_NEAR(drag->Size().x, 0.37f, 1e-4f);
    mouth.Remove(Thing("Sweet 1"));
    Frames(2);
    // Two sweets are left and two pictures exist, so taking the third sweet away changes nothing
    // to be seen.
    EXPECT_EQ(shown(), 2);
    // The same collider is read again, so a different width shows that it was given back on
    // leaving.
    EXPECT_NE(drag->Size().x, 0.37f);
    mouth.Remove(Thing("Sweet 2"));
    mouth.Remove(Thing("Sweet 3"));
    Frames(2);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
