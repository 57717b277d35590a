// Pages of a grid of objects under real frames: which page a step leads to, what shows, and the hand-back before a
// save.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "menus/lists/scrollable_list.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

struct ScrollableList : Mirrowen::Testing::WorldTest {
    Engine::SceneObject* parent = nullptr;
    std::vector<Engine::SceneObject*> things;

    MWEScrollableObjectList& List(int count, std::function<void(MWEScrollableObjectList&)> setup = {}) {
        parent = &Make("Shelf");
        for (int i = 0; i < count; ++i) {
            things.push_back(&Make("Thing" + std::to_string(i), parent));
            things.back()->Add<Engine::Rigidbody2D>();
            things.back()->Add<Engine::BoxCollider2D>();
        }
        auto& o = Make("List");
        o.SetActive(false);
        auto& list = o.Add<MWEScrollableObjectList>();
        list.objectsParent = Ref<Engine::Transform>(&parent->GetTransform());
        list.pause = 0;
        if (setup)
            setup(list);
        o.SetActive(true);
        Frames(1);
        return list;
    }
    // The items whose holders stand in the view, by the names of their objects.
    static std::vector<std::string> Shown(const MWEScrollableObjectList& list) {
        std::vector<std::string> out;
        for (const auto& i : list.Items())
            if (i.parent->LocalPosition().y < 100)
                out.push_back(i.item->Owner().Name());
        std::sort(out.begin(), out.end());
        return out;
    }
    void Step(MWEScrollableObjectList& list, int by) {
        list.ShowPage(list.currentPage + by, 1, true, false);
        RunFor(3);
    }
};

TEST_F(ScrollableList, PagesOfTwoByTwoStopAtTheEndsOrWrap) {
    for (const bool loop : {false, true}) {
        things.clear();
        auto& list = List(5, [&](MWEScrollableObjectList& l) { l.loop = loop; });
        RunFor(1);
        // The items are wrapped from the last child to the first.
        EXPECT_EQ(Shown(list), (std::vector<std::string>{"Thing1", "Thing2", "Thing3", "Thing4"}));
        Step(list, 1);
        EXPECT_EQ(list.currentPage, 1);
        EXPECT_EQ(Shown(list), (std::vector<std::string>{"Thing0"})) << "the last page shows one";
        Step(list, 1);
        EXPECT_EQ(list.currentPage, loop ? 0 : 1) << (loop ? "wraps" : "stays");
        Step(list, -1);
        EXPECT_EQ(list.currentPage, loop ? 1 : 0);
        Engine::DestroyImmediate(list.Owner());
        Engine::DestroyImmediate(*parent);
    }
}

TEST_F(ScrollableList, TheFirstIndexNeverGoesBelowZeroNorPastTheLastFullRow) {
    struct Case {
        int items;
        bool byPage;
        int page;
        int expectedPage;
    };
    // An empty list, and fewer items than columns when stepping by item, once asked for page -1.
    const Case cases[] = {{0, true, 1, 0},  {0, true, -1, 0}, {2, false, 1, 0},
                          {5, false, 9, 2}, {5, false, 2, 2}, {5, false, -3, 0}};
    for (const Case& c : cases) {
        things.clear();
        auto& list = List(c.items, [&](MWEScrollableObjectList& l) {
            l.scrollEntirePage = c.byPage;
            l.colsPerPage = 3;
            l.rowsPerPage = 1;
        });
        list.ShowPage(c.page, 10000, true, false);
        RunFor(1);
        EXPECT_EQ(list.currentPage, c.expectedPage) << c.items << " items, page " << c.page;
        EXPECT_GE(list.CurrentIndex(), 0) << c.items << " items, page " << c.page;
        EXPECT_LE(Shown(list).size(), 3u);
        Engine::DestroyImmediate(list.Owner());
        Engine::DestroyImmediate(*parent);
    }
}

TEST_F(ScrollableList, BeforeASaveEveryObjectIsBackUnderItsParentInOrderAndSimulated) {
    auto& list = List(5);
    list.ShowPage(1, 1, true, false);
    Frames(2);
    EXPECT_FALSE(things[0]->Get<Engine::Rigidbody2D>()->Simulated()) << "at rest while it slides";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    ASSERT_EQ(parent->GetTransform().ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(&parent->GetTransform().Child(i)->Owner(), things[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(things[static_cast<std::size_t>(i)]->Get<Engine::Rigidbody2D>()->Simulated());
    }
    EXPECT_TRUE(list.Items().empty());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(1);
    EXPECT_EQ(list.currentPage, 1) << "the page outlives the hand-back";
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"Thing0"}));
}

// A pause saves and the game goes on: the things are in their pages again at once, on the page shown, not left
// standing all together under their parent until the next start.
TEST_F(ScrollableList, AfterASaveTheThingsAreInTheirPagesAgain) {
    auto& list = List(5);
    list.ShowPage(1, 1, true, false);
    RunFor(3);
    const std::vector<std::string> shown = Shown(list);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    RunFor(1);
    ASSERT_EQ(list.Items().size(), 5u);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
    EXPECT_EQ(list.currentPage, 1);
    EXPECT_EQ(Shown(list), shown);
}

} // namespace
} // namespace Mirrowen::Menus::Testing
