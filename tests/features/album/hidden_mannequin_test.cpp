// Where mannequins unlocked by the album appear in a room, and how the list of mannequins takes them.
#include <gtest/gtest.h>

#include "features/album/hidden_mannequin.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using Mannequin = UnlockButtonHiddenMannequin;

// Odd numbers go left and even ones right, each pair 1.25 farther out: number 3 stands at 20 - 2 *
// 1.25 = 17.5.
TEST(HiddenMannequin, MannequinsOfOneRoomStandSideBySideFromItsMiddle) {
    // A room from x 10 to 30: the middle, 1.25 left, 1.25 right, 2.5 left, 2.5 right.
    const float expected[] = {20, 18.75f, 21.25f, 17.5f, 22.5f};
    for (int n = 0; n < 5; ++n)
        EXPECT_FLOAT_EQ(Mannequin::SpawnX(n, 10, 30), expected[n]) << "mannequin " << n;
}

struct MannequinList : Mirrowen::Testing::WorldTest {};

TEST_F(MannequinList, AdultsGoIntoTheListAtAlternateSidesAndABabyGetsItsStand) {
    auto& list = Make("List").Add<HiddenMannequinScrollerBehaviour>();
    // This becomes the distance of a mannequin from the middle of the list, with its sign changing
    // at each arrival.
    list.placementDataOnUnlock = 1.6f;
    auto make = [&](Mannequin::MannequinType type) -> Mannequin& {
        // The list places the holder, not the button, so each mannequin needs a parent of its own.
        auto& holder = Make("Holder");
        auto& button = Make("Lock", &holder).Add<Mannequin>();
        button.mannequinType = type;
        return button;
    };
    Mannequin& first = make(Mannequin::MannequinType::Adult);
    Mannequin& second = make(Mannequin::MannequinType::Adult);
    list.MoveMannequinToScroller(first);
    list.MoveMannequinToScroller(second);
    EXPECT_EQ(first.GetTransform().Parent()->LocalPosition(), Vec3(1.6f, -2.99f, 0));
    EXPECT_EQ(second.GetTransform().Parent()->LocalPosition(), Vec3(-1.6f, -2.99f, 0));

    Mannequin& baby = make(Mannequin::MannequinType::Baby);
    auto& stand = Make("Stand");
    stand.SetActive(false);
    baby.stand = Ref<Engine::SceneObject>(&stand);
    // The baby is the third arrival and is back on the positive side: the sides alternate over
    // both types together. Its height differs from an adult's, and its hidden stand is switched
    // on.
    list.MoveMannequinToScroller(baby);
    EXPECT_TRUE(stand.ActiveSelf());
    EXPECT_EQ(baby.GetTransform().Parent()->LocalPosition(), Vec3(1.6f, -2.494f, 0));
}

} // namespace
} // namespace Mirrowen::Features
