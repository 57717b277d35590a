// Where two things overlap under a finger, the finger lifts the one the child sees in front, however the physics
// happens to list the two: each case is played with the front thing made first and made second.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Core::Testing {
namespace {

// How one of the two lies.
struct Lying {
    enum Kind { Free, OnShelf, OnLayer } kind;
    int order = 0;                                  // the shelf's order, or the thing's own for OnLayer
    SpriteLayer layer = SpriteLayer::S_INTERACTIVE; // OnLayer only
    bool pictureAside = false;                      // its picture stands off its touch area, away from the finger
};

struct Case {
    const char* name;
    Lying front, back;
    bool backDrawnOver = false; // drawn over the front one, but not where the finger is
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

struct Picking : DragTest, ::testing::WithParamInterface<std::tuple<Case, bool>> {
    Engine::SceneObject* floor = &Find("Floor");
    Engine::Sprite* picture = Engine::Sprite::Create(Ref<Engine::Texture>(Engine::Texture::Create(50, 50)));

    // A piece of furniture drawn in its own group, with a place on it that takes one thing.
    MWSocket& Shelf(Vec2 at, int order) {
        auto& shelf = Make("Shelf");
        shelf.GetTransform().SetPosition({at.x, at.y, 0});
        auto& group = shelf.Add<Engine::SortingGroup>();
        group.SetSortingLayerId(IRequireOrderAndLayerUpdate::SortingLayerIdentifiers()[0]);
        group.SetSortingOrder(order);
        shelf.Add<Engine::SpriteRenderer>();
        return Socket(at, "Shelf", 0.6f, &shelf);
    }
    // A thing with a picture as big as its touch area, 0.5 a side.
    MWDraggableObject& Thing(std::string name, float x) {
        MWDraggableObject& d = Toy(std::move(name), {x, 1.5f}, {"Shelf"});
        d.Sprites()->Owner().Add<Engine::SpriteRenderer>().SetSprite(Ref<Engine::Sprite>(picture));
        return d;
    }
    // Lays the thing as the case says; a free one falls onto the floor.
    void Lay(MWDraggableObject& d, const Lying& how) {
        if (how.pictureAside)
            d.Sprites()->GetTransform().SetLocalPosition({d.WorldPositionX() < 3.1f ? -0.3f : 0.3f, 0, 0});
        if (how.kind == Lying::OnShelf) {
            ASSERT_TRUE(Shelf({d.WorldPositionX(), 0.25f}, how.order).Receive(d, false, true));
            return;
        }
        d.BeginDrop();
        RunFor(1.5f);
        ASSERT_EQ(d.GetTransform().Parent(), &floor->GetTransform()) << d.Owner().Name() << " lies on the floor";
        if (how.kind == Lying::OnLayer)
            d.UpdateSorting(how.order, how.layer);
    }
    Engine::Renderer* PictureOf(MWDraggableObject& d) {
        return d.Sprites()->Owner().Get<Engine::SpriteRenderer>().Get();
    }
};

TEST_P(Picking, AFingerWhereTwoThingsOverlapLiftsTheOneDrawnInFront) {
    const auto& [c, frontFirst] = GetParam();
    // The one made first lies at x 3, the other at 3.2; the finger comes down between, on both.
    MWDraggableObject& first = Thing(frontFirst ? "Front" : "Back", 3);
    MWDraggableObject& second = Thing(frontFirst ? "Back" : "Front", 3.2f);
    MWDraggableObject& front = frontFirst ? first : second;
    MWDraggableObject& back = frontFirst ? second : first;
    // Things lie over each other as they are drawn; they do not stand on each other.
    Engine::Physics2D::IgnoreCollision(*first.Physics()->SupportCollider(), *second.Physics()->SupportCollider());
    Lay(back, c.back);
    Lay(front, c.front);
    Frames(2);

    std::vector<Engine::Renderer*> drawn{PictureOf(front), PictureOf(back)};
    Engine::SortBackToFront(drawn);
    ASSERT_EQ(drawn.back(), PictureOf(c.backDrawnOver ? back : front)) << "the case draws its things as it says";

    const Vec2 at{3.1f, front.WorldPositionY()};
    TouchScript::Down(1, Pixel(at));
    Frames(2);
    EXPECT_TRUE(front.IsMoving()) << "the front thing comes up";
    EXPECT_FALSE(back.IsMoving()) << "the one behind stays";
    TouchScript::Up(1, Pixel(at));
    Frames(1);
}

constexpr int HighUp = 100;    // a shelf drawn behind what rests on the floor before it
constexpr int InFront = 32000; // a shelf drawn over everything resting

INSTANTIATE_TEST_SUITE_P(
    Overlaps, Picking,
    ::testing::Combine(
        ::testing::Values(
            Case{"two free things at one height: the one laid down last", {Lying::Free}, {Lying::Free}},
            Case{"a thing on a shelf drawn over the floor, over a free one", {Lying::OnShelf, InFront}, {Lying::Free}},
            Case{"a free thing in front of a shelf drawn behind it", {Lying::Free}, {Lying::OnShelf, HighUp}},
            Case{"two things each first on its shelf: the shelf drawn in front",
                 {Lying::OnShelf, HighUp + 1},
                 {Lying::OnShelf, HighUp}},
            Case{"two shelves of one order: the one drawn later", {Lying::OnShelf, HighUp}, {Lying::OnShelf, HighUp}},
            Case{"a later sorting layer wins over a higher order",
                 {Lying::OnLayer, 0, SpriteLayer::S_DRAGGABLE},
                 {Lying::OnLayer, 30000, SpriteLayer::S_INTERACTIVE}},
            Case{"a picture at the finger wins over one drawn over it elsewhere",
                 {Lying::Free},
                 {Lying::OnShelf, InFront, SpriteLayer::S_INTERACTIVE, true},
                 true}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
        std::string name;
        for (const char* p = std::get<0>(info.param).name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name.substr(0, 40) + (std::get<1>(info.param) ? "_FrontMadeFirst" : "_FrontMadeSecond");
    });

} // namespace
} // namespace Mirrowen::Core::Testing
