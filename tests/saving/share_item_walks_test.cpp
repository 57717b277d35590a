// The walks that find a scene's share items, which saves and loads make over rooms full of things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saving/sharing_fixture.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using ShareItemWalks = Mirrowen::Testing::WorldTest;

// The characters' walk finds the share items whose object bears a character mark, each as often and in the order
// the walk over every share item gives, inactive ones included.
TEST_F(ShareItemWalks, TheCharactersAreTheShareItemsOnMarkedObjectsInWalkOrder) {
    Engine::SceneObject& room = Make("Room");
    Engine::SceneObject& away = Make("Away");
    for (int i = 0; i < 40; ++i) {
        Engine::SceneObject& thing = Make("Thing" + std::to_string(i), i % 9 == 8 ? &away : &room);
        if (i % 5 != 4)
            thing.Add<MWShareItem>();
        if (i % 6 == 1)
            thing.Add<TestDoll>(); // some with a share item, some (9, 19, ...) a mark alone
        if (i == 13)
            thing.Add<MWShareItem>(); // a doll holding two share items is listed twice
        if (i == 7)
            thing.SetActive(false);
        if (i == 25)
            Make("Hat", &thing).Add<MWShareItem>(); // a share item below a doll is no character
    }
    Make("Loose").Add<TestDoll>();
    Engine::SceneObject& last = Make("Last");
    last.Add<MWShareItem>();
    last.Add<TestDoll>();

    const Engine::Scene& scene = *world.ActiveScene();
    std::vector<MWShareItem*> expected;
    for (const Ref<MWShareItem>& item : MWShareItem::FindAllShareItems(scene))
        if (ISharedCharacter::Of(item->Owner()))
            expected.push_back(item.Get());
    std::vector<MWShareItem*> found;
    for (const Ref<MWShareItem>& item : MWShareItem::FindAllCharacters(scene))
        found.push_back(item.Get());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(expected.size(), 8u); // 1, 7 (inactive), 13 twice, 25, 31, 37 and Last
    EXPECT_FALSE(Find("Room/Thing7").ActiveInHierarchy());
}

} // namespace
} // namespace Mirrowen::Core::Testing
