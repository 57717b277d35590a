// The sweets counter: its buttons choose the kind of treat, with the closed sign while that kind has no stand; its
// arrows page the stick ice creams round; a stand won on the gift screen brings its kind and page forward, and
// unlocks restored from a save change nothing.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/cafeteria/sweets_counter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a counter with three kinds of treat whose stands all start inactive, then works it by
// taps on its buttons and arrows and by unlocking the stands' gift items. Each stand's data holder
// names its kind and page, counted from 1 for the sticks and 0 for the other kinds. The counter
// shows a kind or page by moving it to its parent's origin, so the tests read local positions and
// not active flags. The room must run for a while after loading before the first tap.
std::string Stand(const char* name, int id, const char* kind, int page) {
    return std::string("- {name: ") + name + ", active: false, MWIdentifier: {ID: " + std::to_string(id) +
           "}, MWGiftItem: {type: Nothing}, MWEDataHolder: {strings: " + kind + ", ints: " + std::to_string(page) +
           "}, MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./A, ./B, ./C]}, children: [{name: A}, {name: "
           "B}, {name: C, at: [5, 5]}, {name: Pool, children: [{name: Treat, use: toys/draggable, with: {id: " +
           std::to_string(id + 50) + ", picture: \"emoji:🍦\"}}]}]}";
}

class CounterRoom : public LocationTest {
protected:
    // The counter left on the arrows' second page by a save.
    static std::string CounterScene(int index = 0) {
        // The pieces must join into one correctly indented text. Stand returns a list item with
        // its own dash, which fits under Page 1 and Page 2 as it is; for the cones and doughnuts
        // the dash is already written, so substr(2) cuts it off. Page 3 has no stand but still
        // counts as a page for the arrows.
        return R"(
- {name: Stick, at: [-4, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Cone, at: [-2, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Doughnut, at: [0, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Left, at: [-5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Right, at: [5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Sign, at: [0, 1.5], active: false, MWIdentifier: {ID: 9901}}
- name: Counter
  at: [0, -1]
  MWCSchoolGiftsManager: {index: )" +
               std::to_string(index) +
               R"(, stickIceCream: "/Stick#MWClickableObject", coneIceCream: "/Cone#MWClickableObject", doughnut: "/Doughnut#MWClickableObject", leftArrow: "/Left#MWClickableObject", rightArrow: "/Right#MWClickableObject", categoryParents: ["./Stick ice creams", "./Cones", "./Doughnuts"], objectsParent: "./Stick ice creams/Pages", closedSign: {_objectId: 9901}}
  children:
    - name: Stick ice creams
      children:
        - name: Pages
          children:
            - name: Page 1
              children:
                )" +
               Stand("Strawberry", 9902, "stick", 1) + R"(
            - name: Page 2
              children:
                )" +
               Stand("Mint", 9903, "stick", 2) + R"(
            - name: Page 3
    - name: Cones
      children:
        - )" + Stand("Cone stand", 9904, "cone", 0).substr(2) +
               R"(
    - name: Doughnuts
      children:
        - )" + Stand("Doughnut stand", 9905, "doughnut", 0).substr(2) +
               "\n";
    }
    MWCSchoolGiftsManager& Counter() { return Component<MWCSchoolGiftsManager>("Counter"); }
    // An exact comparison, so a group that is even slightly off the origin counts as hidden.
    bool Shown(const std::string& path) { return Find(path).GetTransform().LocalPosition() == Engine::Vec3{0, 0, 0}; }
    bool SignUp() { return Named("Sign").ActiveSelf(); }
    Features::MWGiftItem& Gift(const char* name) { return Component<Features::MWGiftItem>(name); }
    // Turns the page names, which start at 1, into the counter's numbering from 0: Page 2 at the
    // origin gives 1. The result is -1 when no page is in view.
    int Page() {
        for (int i = 1; i <= 3; ++i)
            if (Shown("Counter/Stick ice creams/Pages/Page " + std::to_string(i)))
                return i - 1;
        return -1;
    }
};

class SweetsCounterTest : public CounterRoom {
protected:
    SweetsCounterTest() {
        Room(CounterScene());
        // The first test asserts that the counter is ready after this wait.
        RunFor(1.2f);
    }
};

TEST_F(SweetsCounterTest, TheButtonsShowEachKindWithTheSignWhileNoneIsWon) {
    ASSERT_TRUE(Counter().IsReady());
    EXPECT_TRUE(Shown("Counter/Stick ice creams"));
    EXPECT_FALSE(Shown("Counter/Cones"));
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(SignUp()) << "nothing won yet";
    Tap({0, 3});
    EXPECT_EQ(Counter().presentCategory, "doughnut");
    EXPECT_TRUE(Shown("Counter/Doughnuts"));
    // A kind that is not chosen is parked at one fixed place, not just moved a little.
    EXPECT_EQ(Find("Counter/Stick ice creams").GetTransform().LocalPosition(), MWCSchoolGiftsManager::OutOfView);
    EXPECT_TRUE(SignUp());

    // The doughnuts are in view at this point, so only the unlock can bring the cones forward.
    Gift("Cone stand").Unlock(1, {0, 0, 0});
    Frames(1);
    EXPECT_TRUE(Shown("Counter/Cones")) << "the stand won brings its kind forward";
    EXPECT_FALSE(SignUp());
    // The scene puts C at (5, 5), so this position shows that the counter moved the third spawn
    // target.
    EXPECT_EQ(Find("Counter/Cones/Cone stand/C").GetTransform().LocalPosition(), MWCSchoolGiftsManager::ThirdTarget);
    // The sign follows the kind in view: it comes back for the sticks, though a cone stand has
    // been won.
    Tap({-4, 3});
    EXPECT_TRUE(SignUp()) << "no stick ice cream yet";
    Tap({-2, 3});
    EXPECT_FALSE(SignUp());
}

TEST_F(SweetsCounterTest, AStickStandOfTheSecondPageShowsThatPageAndTheArrowsGoOnFromTheirOwn) {
    // Pages count from 0 and wrap at both ends: from 0, left gives 2 and then 1, right gives 2 and
    // then 0. The steps end on page 0, which the index check further down relies on.
    struct Step {
        Vec2 arrow;
        int page;
    } steps[] = {{{-5, 0}, 2}, {{-5, 0}, 1}, {{5, 0}, 2}, {{5, 0}, 0}};
    for (const Step& step : steps) {
        Tap(step.arrow);
        EXPECT_EQ(Page(), step.page);
    }
    Tap({-2, 3}); // the cones: away from the sticks
    Gift("Mint").Unlock(1, {0, 0, 0});
    Frames(1);
    EXPECT_TRUE(Shown("Counter/Stick ice creams"));
    // Mint is on page 2 in its data holder, which is 1 when counted from 0.
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(SignUp());
    // The unlock changes the page in view but leaves the arrows' index alone. The next tap to the
    // right therefore goes from 0 to 1 and shows the same page again, and only the one after it
    // reaches 2.
    EXPECT_EQ(Counter().index, 0);
    Tap({5, 0});
    EXPECT_EQ(Page(), 1) << "on from page 0, where the arrows were";
    Tap({5, 0});
    EXPECT_EQ(Page(), 2);
}

// The counter opens on the first page, and its arrows go on from there whatever page they were on before.
class SavedCounterTest : public CounterRoom {};

TEST_F(SavedCounterTest, TheArrowsStartFromThePageShown) {
    // The scene holds index 1, yet page 0 is shown. If that index were kept, the tap to the right
    // would lead to page 2 and not to 1.
    Room(CounterScene(1));
    RunFor(1.2f);
    EXPECT_EQ(Page(), 0);
    Tap({5, 0});
    EXPECT_EQ(Page(), 1);
}

TEST_F(SweetsCounterTest, AnUnlockRestoredFromTheSaveChangesNothing) {
    // The cones are brought into view first, so a jump to the doughnuts would be noticed.
    Tap({-2, 3});
    Gift("Doughnut stand").InstantUnlock();
    Frames(1);
    EXPECT_TRUE(Shown("Counter/Cones"));
    EXPECT_TRUE(SignUp());
    // The restored stand is active at once, even while its kind is out of view, so the sign is
    // gone when the doughnuts are chosen.
    EXPECT_TRUE(Find("Counter/Doughnuts/Doughnut stand").ActiveSelf());
    Tap({0, 3});
    EXPECT_FALSE(SignUp()) << "the doughnut stand is there";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
