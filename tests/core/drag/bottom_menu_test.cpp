// The carried thing's side of the bottom menu and of the figures, through the marks and the menu's narrow face.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/character_marks.hpp"

namespace Mirrowen::Core::Testing {

// A bottom menu reduced to what the carried things ask of it.
class ShelfDouble : public MWBehaviour, public IBottomMenu {
public:
    // Tests fill this list directly to put a thing in the menu without dragging it there.
    std::vector<Ref<Engine::SceneObject>> held;
    bool open = false;

    bool ContainsObjectSlowCheck(const Engine::SceneObject& o) const override {
        return std::any_of(held.begin(), held.end(), [&](const Ref<Engine::SceneObject>& r) { return r.Get() == &o; });
    }
    bool IsVisible() const override { return open; }
    void AddObjectToMenu(std::string_view, Engine::SceneObject& o, bool, bool) override { held.emplace_back(&o); }
    // Erases every entry for the object, since adding does not check for duplicates, and returns
    // false when there was none.
    bool RemoveIfInMenu(std::string_view, Engine::SceneObject& o) override {
        return std::erase_if(held, [&](const Ref<Engine::SceneObject>& r) { return r.Get() == &o; }) > 0;
    }
    void RemoveObjectFromMenu(std::string_view g, Engine::SceneObject& o) override { RemoveIfInMenu(g, o); }
    void AddCharacterToHiddenMenu(Engine::SceneObject& o) override { held.emplace_back(&o); }

protected:
    // Registers on creation, so the menu built in the Shelf constructor is in place before a test
    // makes its first toy.
    void WhenCreated() override { IBottomMenu::Register(*this); }
};
MW_COMPONENT(ShelfDouble, MWBehaviour);

// Carries no behaviour: having the component on the object is the whole mark.
class FigureDouble : public MWBehaviour, public ICharacterMark {};
MW_COMPONENT(FigureDouble, MWBehaviour);
class PetDouble : public MWBehaviour, public IPetMark {};
MW_COMPONENT(PetDouble, MWBehaviour);

namespace {

struct Shelf : DragTest {
    ShelfDouble* shelf = nullptr;
    Shelf() { shelf = &Make("BottomMenu").Add<ShelfDouble>(); }

    // Toy runs this setup while the object is still inactive, so the mark is already there when
    // the thing wakes.
    template <class Mark>
    static Setup Marked() {
        return [](Engine::SceneObject& o, MWDraggableObject&) { o.Add<Mark>(); };
    }
};

TEST_F(Shelf, AThingInTheMenuIsNeverLiftedAFingerRestingOnItSwellsItAndAMovingOneScrollsTheMenu) {
    MWDraggableObject& sock = Toy("Sock", {1, -1});
    // Kinematic, so that it stays at y -1, below the floor, instead of falling away before the
    // press.
    sock.Physics()->SetKinematic(true);
    shelf->held = {Ref<Engine::SceneObject>(&sock.Owner())};
    int scrolls = 0;
    camera->onUnderMoved.Add(nullptr, [&](Vec2) { ++scrolls; });
    Frames(2);

    TouchScript::Down(1, Pixel({1, -1}));
    // The swelling waits: the scale is still 1 after 0.05 seconds, above 1 after 0.15 and at its
    // full 1.06 after 0.25.
    RunFor(0.05f);
    EXPECT_EQ(sock.Sprites()->Scale(), (Vec2{1, 1}));
    RunFor(0.1f);
    EXPECT_GT(sock.Sprites()->Scale().x, 1) << "swelling";
    RunFor(0.1f);
    EXPECT_EQ(sock.Sprites()->Scale(), (Vec2{1.06f, 1.06f}));
    TouchScript::Move(1, Pixel({1.5f, -1}));
    Frames(1);
    EXPECT_FALSE(sock.IsMoving());
    EXPECT_EQ(scrolls, 1);
    EXPECT_NEAR(sock.WorldPositionX(), 1, 1e-4f);
    TouchScript::Up(1, Pixel({1.5f, -1}));
    Frames(1);
    EXPECT_FALSE(sock.IsMoving());
}

TEST_F(Shelf, FiguresGrowLessAndHangUnderTheFingerWhereTheyWereTaken) {
    struct Case {
        const char* name;
        Setup mark;
        float scale;
        bool hangs; // keeps the offset of the press; a toy rides 0.45 above the finger
    };
    const Case cases[] = {{"toy", {}, 1.25f, false},
                          {"figure", Marked<FigureDouble>(), 1.15f, true},
                          {"pet", Marked<PetDouble>(), 1.15f, true}};
    float x = -4;
    for (const Case& c : cases) {
        MWDraggableObject& t = Toy(c.name, {x, 0.4f}, {}, c.mark);
        Frames(2);
        const float pressOffset = t.WorldPositionY() - 0.4f; // it settled a little onto the floor
        Carry(1, {x, 0.4f}, {x, 2});
        Frames(10);
        EXPECT_NEAR(t.Sprites()->Scale().x, c.scale, 1e-4f) << c.name;
        // If a thing settled from 0.4 to 0.35, its offset is -0.05: with the finger at 2 a figure
        // hangs at 1.95, while a toy rides at 2.45 whatever its offset.
        EXPECT_NEAR(t.WorldPositionY() - 2, c.hangs ? pressOffset : 0.45f, 1e-3f) << c.name;
        TouchScript::Up(1, Pixel({x, 2}));
        Frames(2);
        x += 3;
    }
}

TEST_F(Shelf, AFigureLetGoBelowTheFloorOverTheOpenShelfIsLeftToTheMenu) {
    struct Case {
        const char* name;
        bool figure, open, lifted;
    };
    // Each of the first two cases lacks one condition, which shows that a figure and an open shelf
    // are both needed for the thing to be left alone.
    const Case cases[] = {{"a toy over the open shelf", false, true, true},
                          {"a figure over the closed shelf", true, false, true},
                          {"a figure over the open shelf", true, true, false}};
    float x = -4;
    for (const Case& c : cases) {
        shelf->open = c.open;
        MWDraggableObject& t = Toy(c.name, {x, 0.4f}, {}, c.figure ? Marked<FigureDouble>() : Setup{});
        Frames(2);
        Carry(1, {x, 0.4f}, {x, -2});
        // Holding still takes the speed out of the drag, so the release is a drop and not a throw
        // that would move the thing by itself.
        Frames(5);
        TouchScript::Up(1, Pixel({x, -2}));
        Frames(1);
        // Read one frame after the release, before a fall could account for the height.
        if (c.lifted)
            EXPECT_GT(t.WorldPositionY(), 0) << c.name << ": lifted onto the floor above it";
        else
            EXPECT_LT(t.WorldPositionY(), -1.5f) << c.name << ": left where it was let go";
        // Removed at once, so that a thing left below the floor cannot touch the next case.
        Engine::DestroyImmediate(t.Owner());
        x += 3;
    }
}

} // namespace
} // namespace Mirrowen::Core::Testing
