// The kept bounds of a thing measured every frame: after any change to its tree they are what a fresh measure gives,
// to the last bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/utilities/kept_bounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/layers.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::Vec3;

// A doll turned a little below a scaled holder: a body, an arm with a hand, a hat not yet worn, a bag that holds a
// group of its own (left out, as a carried thing leaves out what it carries) and a ball lying outside.
constexpr const char* doll = R"(
- name: Holder
  scale: [2, 3]
  at: [1, 1]
  children:
    - name: Doll
      at: [0.5, 0.5]
      rotation: [0, 0, 10]
      children:
        - {name: Body, at: [-3, 0]}
        - name: Arm
          at: [0.4, 0.3]
          rotation: [0, 0, 20]
          children:
            - {name: Hand, at: [0.6, 0]}
        - name: Hat
          active: false
          at: [0, 4]
        - {name: Bag, at: [0, -4]}
        - {name: Bare, at: [0, -2]}
- {name: Ball, at: [6, 6]}
)";

// What a carried thing leaves out: objects holding a sorting group.
bool LeavesOut(const void*, const SceneObject& o) {
    return static_cast<bool>(o.Get<Engine::SortingGroup>());
}

class KeptBounds : public Mirrowen::Testing::WorldTest {
protected:
    void SetUp() override {
        LoadScene(doll);
        texture = Engine::Texture::Create(100, 50);
        for (const char* path :
             {"Holder/Doll/Body", "Holder/Doll/Arm/Hand", "Holder/Doll/Hat", "Holder/Doll/Bag", "Ball"})
            Find(path).Add<SpriteRenderer>().SetSpriteKeepingSize(Sprite());
        Find("Holder/Doll/Bag").Add<Engine::SortingGroup>();
    }
    // Off its pivot, so that flips move it.
    Engine::Sprite* Sprite(float width = 100) {
        return Engine::Sprite::Create(texture, Engine::Rect{0, 0, width, 50}, {0.2f, 0.1f}, 100);
    }
    Engine::Component& Measured() { return Find("Holder/Doll").GetTransform(); }
    Rectangle Kept() { return KeptBoundsFromRenderers(Measured(), nullptr, nullptr, this, LeavesOut); }
    Rectangle Fresh() {
        return MWUtilities::CalculateBoundsFromRenderers(Measured(), nullptr, nullptr, this, LeavesOut);
    }
    static bool Same(const Rectangle& a, const Rectangle& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    Engine::Texture* texture = nullptr;
};

TEST_F(KeptBounds, FollowEveryChangeOfTheTree) {
    const auto renderer = [&](const char* path) -> SpriteRenderer& { return *Find(path).Get<SpriteRenderer>(); };
    const auto at = [&](const char* path) -> Engine::Transform& { return Find(path).GetTransform(); };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"the doll moves",
         [&] {
             at("Holder/Doll").SetPosition({3, -2, 0});
         }},
        {"the doll turns",
         [&] {
             at("Holder/Doll").SetRotation(Engine::Quat::Euler({0, 0, 15}));
         }},
        {"its holder grows, which the measure undoes",
         [&] {
             at("Holder").SetLocalScale({4, 1, 1});
         }},
        {"an arm moves",
         [&] {
             at("Holder/Doll/Arm").SetLocalPosition({1.5f, 0.3f, 0});
         }},
        {"an arm turns",
         [&] {
             at("Holder/Doll/Arm").SetLocalRotation(Engine::Quat::Euler({0, 0, 80}));
         }},
        {"a hand grows",
         [&] {
             at("Holder/Doll/Arm/Hand").SetLocalScale({3, 2, 1});
         }},
        {"the hat is put on", [&] { Find("Holder/Doll/Hat").SetActive(true); }},
        {"the arm is put away", [&] { Find("Holder/Doll/Arm").SetActive(false); }},
        {"the arm comes back", [&] { Find("Holder/Doll/Arm").SetActive(true); }},
        {"the hand's picture goes", [&] { renderer("Holder/Doll/Arm/Hand").SetSpriteKeepingSize(nullptr); }},
        {"the hand's picture comes back wider",
         [&] { renderer("Holder/Doll/Arm/Hand").SetSpriteKeepingSize(Sprite(300)); }},
        {"the hand's picture is destroyed under it",
         [&] { Engine::DestroyImmediate(*renderer("Holder/Doll/Arm/Hand").GetSprite()); }},
        {"the hand gets a picture again", [&] { renderer("Holder/Doll/Arm/Hand").SetSpriteKeepingSize(Sprite()); }},
        {"the body's picture moves to a narrower piece of another texture",
         [&] {
             renderer("Holder/Doll/Body").GetSprite()->MoveTo(Engine::Texture::Create(80, 50), {0, 0, 60, 50});
         }},
        {"the body flips", [&] { renderer("Holder/Doll/Body").SetFlipX(true); }},
        {"the hand flips upside down", [&] { renderer("Holder/Doll/Arm/Hand").SetFlipY(true); }},
        {"the hand goes on the layer bounds ignore",
         [&] { Find("Holder/Doll/Arm/Hand").SetLayer(Engine::NameToLayer("L_IGNOREBOUNDS")); }},
        {"the hand goes back on its layer", [&] { Find("Holder/Doll/Arm/Hand").SetLayer(0); }},
        {"the hand goes on the first layer, which bounds leave out too",
         [&] { Find("Holder/Doll/Arm/Hand").SetLayer(1); }},
        {"the hand goes back on its layer again", [&] { Find("Holder/Doll/Arm/Hand").SetLayer(0); }},
        {"a bare part gets a picture",
         [&] { Find("Holder/Doll/Bare").Add<SpriteRenderer>().SetSpriteKeepingSize(Sprite()); }},
        {"the body's renderer goes", [&] { Engine::DestroyImmediate(renderer("Holder/Doll/Body")); }},
        {"the bag lets go of its group",
         [&] { Engine::DestroyImmediate(*Find("Holder/Doll/Bag").Get<Engine::SortingGroup>()); }},
        {"the hand takes a group", [&] { Find("Holder/Doll/Arm/Hand").Add<Engine::SortingGroup>(); }},
        {"the ball is picked up", [&] { at("Ball").SetParent(&at("Holder/Doll/Arm")); }},
        {"the ball is put down", [&] { at("Holder/Doll/Arm/Ball").SetParent(nullptr); }},
        {"a copy of the ball is made on it", [&] { SceneObject::Instantiate(Find("Ball"), &at("Holder/Doll")); }},
        {"the copy is destroyed", [&] { Engine::DestroyImmediate(Find("Holder/Doll/Ball(Clone)")); }},
        {"the bag is destroyed at the frame's end",
         [&] {
             Engine::Destroy(Find("Holder/Doll/Bag"));
             Frames(1);
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Same(Kept(), Fresh())) << "before " << c.what;
        const Rectangle before = Fresh();
        c.change();
        const Rectangle after = Fresh();
        EXPECT_FALSE(Same(before, after)) << c.what << " changes nothing: the case proves nothing";
        EXPECT_TRUE(Same(Kept(), after)) << c.what;
    }
    // Everything left out: nothing found, as the fresh measure finds nothing.
    Find("Holder/Doll").Add<Engine::SortingGroup>();
    EXPECT_EQ(Kept().width, 0);
    EXPECT_TRUE(Same(Kept(), Fresh()));
}

// A measure of a thing that stands still tells no transform that it moved, under a holder that scales and turns what
// it holds as under one that does not: a pose set anew, even to the same values, would make every cache below it
// work out again what it keeps, twice a frame for a carried thing.
TEST_F(KeptBounds, AMeasureOfAThingStandingStillMovesNothing) {
    Engine::Transform& holder = Find("Holder").GetTransform();
    Engine::Transform& doll = Find("Holder/Doll").GetTransform();
    for (const bool plainHolder : {false, true}) {
        if (plainHolder) {
            holder.SetLocalScale({1, 1, 1});
            holder.SetLocalRotation(Engine::Quat::Identity());
        } else {
            holder.SetLocalRotation(Engine::Quat::Euler({0, 0, 30}));
        }
        Fresh(); // the first measure may round the doll's local pose through its holder, as freeing it did
        const Vec3 at = doll.LocalPosition();
        const Engine::Quat turned = doll.LocalRotation();
        const std::uint32_t changes = Engine::Transform::ChangeCount();
        const std::uint32_t hand = Find("Holder/Doll/Arm/Hand").GetTransform().Version();
        for (int frame = 0; frame < 3; ++frame) {
            Fresh();
            Kept();
        }
        EXPECT_EQ(Engine::Transform::ChangeCount(), changes) << (plainHolder ? "plain holder" : "scaled, turned");
        EXPECT_EQ(Find("Holder/Doll/Arm/Hand").GetTransform().Version(), hand);
        const Vec3 atAfter = doll.LocalPosition();
        const Engine::Quat turnedAfter = doll.LocalRotation();
        EXPECT_EQ(std::memcmp(&at, &atAfter, sizeof at), 0);
        EXPECT_EQ(std::memcmp(&turned, &turnedAfter, sizeof turned), 0);
    }
}

TEST_F(KeptBounds, ManyThingsMeasuredInTurnEachGetTheirOwn) {
    // More things than are kept at once, each a doll of its own at its own place, measured in turn twice over.
    std::vector<SceneObject*> dolls;
    for (int i = 0; i < 12; ++i) {
        SceneObject* d = SceneObject::Instantiate(Find("Holder/Doll"));
        d->GetTransform().SetPosition({static_cast<float>(i), static_cast<float>(-i), 0});
        d->GetTransform().Find("Arm")->SetLocalPosition({0.1f * static_cast<float>(i), 0.3f, 0});
        dolls.push_back(d);
    }
    for (int round = 0; round < 2; ++round)
        for (SceneObject* d : dolls) {
            Engine::Component& t = d->GetTransform();
            EXPECT_TRUE(Same(KeptBoundsFromRenderers(t, nullptr, nullptr, this, LeavesOut),
                             MWUtilities::CalculateBoundsFromRenderers(t, nullptr, nullptr, this, LeavesOut)))
                << d->Name() << " in round " << round;
        }
    // The same thing asked with another filter is walked for that filter.
    const auto nothingLeftOut = [](const void*, const SceneObject&) { return false; };
    EXPECT_TRUE(Same(KeptBoundsFromRenderers(Measured(), nullptr, nullptr, this, nothingLeftOut),
                     MWUtilities::CalculateBoundsFromRenderers(Measured(), nullptr, nullptr, this, nothingLeftOut)));
    EXPECT_FALSE(Same(KeptBoundsFromRenderers(Measured(), nullptr, nullptr, this, nothingLeftOut), Kept()));
}

// A sliced picture is measured as drawn, at the size its renderer gives it (a water strip of 1 x 0.25 from a square
// sprite), by both measures, and follows a new size at once.
TEST_F(KeptBounds, ASlicedPictureMeasuresAtItsDrawnSize) {
    SpriteRenderer& ball = *Find("Ball").Get<SpriteRenderer>();
    ball.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    ball.SetSize({1, 0.25f});
    Engine::Component& measured = Find("Ball").GetTransform();
    const auto kept = [&] { return KeptBoundsFromRenderers(measured, nullptr, nullptr, this, LeavesOut); };
    const auto fresh = [&] {
        return MWUtilities::CalculateBoundsFromRenderers(measured, nullptr, nullptr, this, LeavesOut);
    };
    for (const Engine::Vec2 size : {Engine::Vec2{1, 0.25f}, Engine::Vec2{3, 2}}) {
        ball.SetSize(size);
        const Rectangle r = fresh();
        EXPECT_FLOAT_EQ(r.width, size.x);
        EXPECT_FLOAT_EQ(r.height, size.y);
        EXPECT_FLOAT_EQ(r.xMin(), 6 - 0.2f * size.x); // the pivot stays where the sprite has it
        EXPECT_FLOAT_EQ(r.yMin(), 6 - 0.1f * size.y);
        EXPECT_TRUE(Same(kept(), r)) << size.x;
    }
    // Drawn simply again, it measures as its sprite.
    ball.SetDrawMode(Engine::SpriteDrawMode::Simple);
    EXPECT_FLOAT_EQ(fresh().width, 1);
    EXPECT_FLOAT_EQ(fresh().height, 0.5f);
    EXPECT_TRUE(Same(kept(), fresh()));
}

} // namespace
} // namespace Mirrowen::Core::Testing
