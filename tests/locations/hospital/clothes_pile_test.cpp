// A pile of folded clothes: each piece lies a gap above the one below, the first just above the pile's place, the
// pile takes one piece fewer than its limit by hand, and a pile found at the limit is left as it stands.
#include <gtest/gtest.h>

#include <string>

#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/hospital/ward/clothes_pile.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A pile of limit 5 holding PILE, and four loose pieces on the floor.
constexpr const char* Pile = R"(
- name: Pile
  use: toys/socket
  at: [-3, -1]
  with: {id: 1100, tag: Default\CharOutfit, size: [1.6, 3], capacity: -1}
  MWCStackClothes: {maxNum: 5, offsetY: 0.1}
  children: [PILE]
- {name: Loose 1, use: wearables/pyjamas, at: [0, -3.2], MWIdentifier: {ID: 1111}}
- {name: Loose 2, use: wearables/pyjamas, at: [1.5, -3.2], MWIdentifier: {ID: 1112}}
- {name: Loose 3, use: wearables/pyjamas, at: [3, -3.2], MWIdentifier: {ID: 1113}}
- {name: Loose 4, use: wearables/pyjamas, at: [4.5, -3.2], MWIdentifier: {ID: 1114}}
)";

std::string Piles(int pieces) {
    std::string out;
    for (int i = 0; i < pieces; ++i)
        out += std::string(i ? ", " : "") + "{name: Piece " + std::to_string(i) +
               ", use: wearables/pyjamas, MWIdentifier: {ID: " + std::to_string(1101 + i) + "}}";
    return out;
}

class ClothesPile : public LocationTest {
protected:
    void Build(int pieces) {
        std::string scene = Pile;
        scene.replace(scene.find("PILE"), 4, Piles(pieces));
        Room(scene);
        RunFor(0.5f);
    }
    MWCStackClothes& Stack() { return Component<MWCStackClothes>("Pile"); }
    Engine::Bounds Area(MWDraggableObject& d) { return d.Physics()->DraggableCollider()->GetBounds(); }
};

TEST_F(ClothesPile, EachPieceLiesAGapAboveTheOneBelowAndTheLimitHoldsByHand) {
    Build(1);
    MWSocket& pile = Component<MWSocket>("Pile");
    for (const char* loose : {"Loose 1", "Loose 2", "Loose 3", "Loose 4"})
        Carry(Thing(loose).WorldPosition(), pile.WorldPosition());
    const auto& stack = Stack().Pile();
    ASSERT_EQ(stack.size(), 4u) << "a limit of 5 takes four by hand";
    EXPECT_FALSE(pile.Contains(Thing("Loose 4")));
    EXPECT_NEAR(stack[0]->LocalPositionY(), 0.035f, 1e-3f);
    for (std::size_t i = 1; i < stack.size(); ++i) {
        EXPECT_NEAR(stack[i]->LocalPositionX(), 0, 1e-3f);
        EXPECT_NEAR(Area(*stack[i]).Min().y - Area(*stack[i - 1]).Max().y, 0.1f, 1e-3f) << "piece " << i;
        EXPECT_GT(stack[i]->SortingOrder(), stack[i - 1]->SortingOrder()) << "a higher piece is drawn over";
    }
    pile.Remove(*stack[1]);
    Frames(2);
    ASSERT_EQ(Stack().Pile().size(), 3u);
    EXPECT_NEAR(Area(*Stack().Pile()[1]).Min().y - Area(*Stack().Pile()[0]).Max().y, 0.1f, 1e-3f)
        << "the pile closes up";
}

TEST_F(ClothesPile, APileFoundAtItsLimitIsLeftAsItStands) {
    Build(5);
    ASSERT_EQ(Stack().Pile().size(), 5u);
    const float y = Stack().Pile()[0]->LocalPositionY();
    for (const auto& piece : Stack().Pile())
        EXPECT_NEAR(piece->LocalPositionY(), y, 1e-3f) << "not laid out: each stays where the pile's place put it";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
