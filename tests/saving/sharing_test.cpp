// The sharing service over local files: what the child leaves is there again, and things pass between games.
#include "saving/sharing_fixture.hpp"

#include "engine/reflect/register.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Core::Testing {

MW_COMPONENT(TestToy, Engine::Behaviour, colour);
MW_COMPONENT(TestDoll, Engine::Behaviour, hidden, addToMenu);

namespace {

TEST_F(SharingTest, PlayRestartAndTheStateIsTheSame) {
    Start("house");
    Toy("Kitchen/Saved/Cup").colour = 7;
    Find("Kitchen/Saved/Plate").GetTransform().SetPosition({5, 1, 0});
    Engine::DestroyImmediate(Find("Garden/Saved/Ball"));
    Find("Garden/Saved/houseDoll").Get<TestDoll>()->ForceAddToMenu(false, true, false);
    const std::string played = State();
    Quit();
    EXPECT_TRUE(Logged("Saved in "));

    Start("house");
    EXPECT_EQ(State(), played);
    Quit();
    const auto sizes = Sizes();
    for (int i = 0; i < 10; ++i) {
        Start("house");
        ASSERT_EQ(State(), played) << "restart " << i;
        Quit();
    }
    EXPECT_EQ(Sizes(), sizes);
    EXPECT_EQ(reloads, 0);
}

// The house's doll is offered at the farm; the child takes it there, and from the farm's save on the farm holds it
// and the house does not.
TEST_F(SharingTest, ADollTakenInAnotherGameIsThereAndNoLongerHere) {
    SeedHouse();
    Start("farm", 100);
    ASSERT_NE(Object("houseDoll"), nullptr);
    EXPECT_EQ(Find("houseDoll").Get<TestDoll>()->inMenu, 1) << "it waits in the bottom menu";
    EXPECT_EQ(Holders("houseDoll"), 0) << "only offered";
    PlayFarm();
    Quit();
    const auto [house, farm] = BothStates();
    EXPECT_EQ(house.find("Garden/Saved/houseDoll"), std::string::npos) << house;
    EXPECT_NE(house.find("farmDoll @0,-10 colour 4 farm_103 in farm"), std::string::npos) << "offered: " << house;
    EXPECT_NE(farm.find("Kitchen/Saved/houseDoll @6,0 colour 4 house_4 in farm"), std::string::npos) << farm;
}

TEST_F(SharingTest, FailureAtEachCallOfASaveOverLocalFiles) {
    FailureSweep(
        {FileInterface::Testing::FailurePlan::Kind::Once, FileInterface::Testing::FailurePlan::Kind::FromThenOn});
}

} // namespace
} // namespace Mirrowen::Core::Testing
