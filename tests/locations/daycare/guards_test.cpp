// The daycare's small socket behaviours: the steps and the carriers that cannot be picked up while somebody sits on
// them, the trampoline that leaves its load behind when carried, and the socket that takes things by name.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "daycare_fixture.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/daycare/shared/name_filter.hpp"
#include "locations/daycare/shared/seat_guards.hpp"
#include "locations/daycare/slide_room/steps.hpp"
#include "locations/daycare/slide_room/trampoline.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Both riders carry the tag of the carriers' seats and lie at the left, clear of a carrier at x 2.
constexpr const char* riders = R"(
- {name: Kid, use: toys/draggable, at: [-5, -3.4], with: {id: 970, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharSitArea}}]}}
- {name: Kid 2, use: toys/draggable, at: [-3.5, -3.4], with: {id: 971, picture: "emoji:🧒", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)";

// A carrier at `at` with a seat on each side; `guard` is its guard's component line.
std::string Carrier(const char* name, const char* guard) {
    // The guard text lands behind two spaces of indent, as a key of the carrier itself, so it has
    // to be a single line, and its paths to the seats start with "./". Each carrier gets id 972,
    // so a room here holds one.
    return Yaml({"- name: ", name, R"(
  use: toys/draggable
  at: [2, -2]
  with: {id: 972, picture: "emoji:🛶", size: [3, 1]}
  )",
                 guard, R"(
  children:
    - {name: Seat 1, at: [-1, 0.3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}}
    - {name: Seat 2, at: [1, 0.3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}}
)"});
}

class GuardsTest : public DaycareTest {
protected:
    // The rider is taken out through the socket, without a finger's drag, and two frames pass
    // before a test looks at the guard.
    void Leave(const std::string& rider, const std::string& seat) {
        Component<MWSocket>(seat).Remove(Thing(rider));
        Frames(2);
    }
    // Index 1 is the second box, the one that the guards' bc2d paths name, so a carrier asked
    // about here needs at least two.
    bool Grabbable(const std::string& carrier) { return Named(carrier).GetAll<Engine::BoxCollider2D>()[1]->Enabled(); }
};

// This guard works on the draggable itself, as stepsDraggable is ".", and not on a box, so the
// test asks steps.Enabled() instead of Grabbable.
TEST_F(GuardsTest, TheStepsStayPutUntilTheirLastRiderLeaves) {
    Room(Yaml(
        {Carrier(
             "Steps",
             R"(MWCDaycareSteps: {socket1: "./Seat 1#MWSocket", socket2: "./Seat 2#MWSocket", stepsDraggable: "."})"),
         riders}));
    MWDraggableObject& steps = Thing("Steps");
    ASSERT_TRUE(Put("Kid", "Seat 1"));
    ASSERT_TRUE(Put("Kid 2", "Seat 2"));
    EXPECT_FALSE(steps.Enabled());
    Leave("Kid", "Seat 1");
    EXPECT_FALSE(steps.Enabled()) << "one rider is still on";
    Leave("Kid 2", "Seat 2");
    EXPECT_TRUE(steps.Enabled());
}

// The guard sits on the seat, so its path goes up one step with ".." to reach the cart's box.
TEST_F(GuardsTest, AOneSeatCarrierCannotBeLiftedWhileItHoldsSomething) {
    Room(Yaml({R"(
- name: Cart
  use: toys/draggable
  at: [2, -2]
  with: {id: 972, picture: "emoji:🛒", size: [2, 1]}
  children:
    - {name: Seat 1, at: [0, 0.3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}, MWCDaycareNotDraggableIfSocket: {bc2d: "..#BoxCollider2D[1]"}}
)",
               riders}));
    ASSERT_TRUE(Put("Kid", "Seat 1"));
    EXPECT_FALSE(Grabbable("Cart"));
    Leave("Kid", "Seat 1");
    EXPECT_TRUE(Grabbable("Cart"));
}

TEST_F(GuardsTest, ATwoSeatCarrierCanBeLiftedAgainOnceItsOnlyRiderLeaves) {
    Room(Yaml(
        {Carrier(
             "Boat",
             R"(MWCDaycareSeeSawSockets: {socket1: "./Seat 1#MWSocket", socket2: "./Seat 2#MWSocket", bc2d: ".#BoxCollider2D[1]"})"),
         riders}));
    // The seat that was never used counts as free from the start.
    ASSERT_TRUE(Put("Kid", "Seat 1"));
    EXPECT_FALSE(Grabbable("Boat"));
    Leave("Kid", "Seat 1");
    EXPECT_TRUE(Grabbable("Boat"));
    // This second round starts from a boat that has been locked and freed once, so it also shows
    // that the guard goes on working after its first release.
    ASSERT_TRUE(Put("Kid", "Seat 1"));
    ASSERT_TRUE(Put("Kid 2", "Seat 2"));
    Leave("Kid", "Seat 1");
    EXPECT_FALSE(Grabbable("Boat")) << "one rider is still on";
    Leave("Kid 2", "Seat 2");
    EXPECT_TRUE(Grabbable("Boat"));
}

// The mat's edge is off while the trampoline is carried and on again at release. Its load goes
// over to the Floor as the carrying begins, and each thing keeps its place in the world.
TEST_F(GuardsTest, ACarriedTrampolineLeavesWhatLayOnItBehindOnTheFloor) {
    Room(R"(
- name: Trampoline
  use: toys/draggable
  at: [0, -2.8]
  with: {id: 973, picture: "emoji:🥏", size: [2.2, 0.8]}
  MWCDaycareDropFromTrampoline: {col: ./Mat, floor: /Floor}
  children:
    - name: Mat
      at: [0, 0.3]
      layer: 9
      EdgeCollider2D: {points: [[-1, 0], [1, 0]]}
      MWPlacementCollider: {}
      children:
        - {name: Star, use: toys/draggable, at: [-0.5, 0.3], with: {id: 974, picture: "emoji:⭐", size: [0.6, 0.6]}}
        - {name: Bunny, use: toys/draggable, at: [0.5, 0.3], with: {id: 975, picture: "emoji:🐰", size: [0.6, 0.6]}}
)");
    // Both are measured before the press. At 3 / 30 = 0.1 units a movement, the 0.15 allowed
    // further down covers one movement but not two.
    const float star = At("Star").x, bunny = At("Bunny").x;
    Press(At("Trampoline"));
    DragTo(At("Trampoline") + Vec2{-3, 1}, 30); // a tenth of a unit a movement, one thing left behind each
    EXPECT_TRUE(Under("Star", "Floor"));
    EXPECT_TRUE(Under("Bunny", "Floor"));
    EXPECT_NEAR(At("Star").x, star, 0.15f) << "left where it lay, while the trampoline went three units on";
    EXPECT_NEAR(At("Bunny").x, bunny, 0.15f);
    EXPECT_FALSE(Named("Mat").Get<Engine::EdgeCollider2D>()->Enabled());
    Release();
    EXPECT_TRUE(Named("Mat").Get<Engine::EdgeCollider2D>()->Enabled());
}

TEST_F(GuardsTest, ANameFilterTakesOnlyNamesThatHoldOneOfItsWordsAsWritten) {
    struct Case {
        const char* words;
        const char* thing;
        bool taken;
    };
    // A name passes if one word of the list occurs in it, capitals included: Ball is in Red Ball
    // but not in red ball. The empty word occurs in every name, while an empty list has no word to
    // find and takes nothing. The thing's tag matches the pit's each time, so the tag is never
    // what refuses it.
    const Case cases[] = {
        {"[Ball]", "Red Ball", true}, {"[Ball]", "red ball", false}, {"[Ball, Block]", "Block 2", true},
        {"[\"\"]", "anything", true}, {"[]", "Red Ball", false},
    };
    int id = 960;
    for (const Case& k : cases) {
        const std::string number = std::to_string(id++);
        Room(Yaml({R"(
- name: Pit
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Daycare\Toy}, maxAcceptedItems: -1}
  MWCAllowDraggablesWhitName: {list: )",
                   k.words, R"(}
- {name: ")",
                   k.thing, R"(", use: toys/draggable, at: [-4, -3.4], with: {id: )", number,
                   R"(, picture: "emoji:⚽", tags: [{socketTag: {name: Daycare\Toy}}]}}
)"}));
        EXPECT_EQ(Put(k.thing, "Pit"), k.taken) << k.thing << " by " << k.words;
        // The list is copied first, so that the loop does not walk one that UnloadScene changes.
        // Every scene has to go, because the next case loads another Pit and looks it up by name.
        const std::vector<Engine::Scene*> scenes = world.Scenes();
        for (Engine::Scene* s : scenes)
            world.UnloadScene(*s);
        Frames(1);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
