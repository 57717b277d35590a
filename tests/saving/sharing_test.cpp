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

} // namespace
} // namespace Mirrowen::Core::Testing
