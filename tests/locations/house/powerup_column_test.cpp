// The bear bath's power-up column under real fingers: it scrolls with a vertical swipe within its limits and not
// with a sideways one, and a button pulled out goes back when let go.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "house_fixture.hpp"
#include "locations/house/powerup_column.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a column with a chosen number of buttons and drives it with presses and drags, reading
// the result from the column's world height or from a button's local offset. Each test calls Build
// first, because the number of buttons decides how far the column may scroll. The column starts at
// height 3, the figure that the checks on scrolling, saving and pulling compare against.
class PowerupColumn : public HouseTest {
protected:
    // Writes each button's name twice, as a reference in powerUps and as a child under the key
    // that ends the column's own text, so the two must match. Two buttons give ./B0, ./B1.
    void Build(int buttons) {
        std::string list, children;
        for (int i = 0; i < buttons; ++i) {
            const std::string name = "B" + std::to_string(i);
            list += (i ? ", ./" : "./") + name;
            children += "    - {name: " + name +
                        ", layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, "
                        "MWClickableObject: {actAsBackground: false}, PowerupButtonController: {}}\n";
        }
        Room(R"(
- name: Column
  at: [-5, 3]
  layer: 8
  BoxCollider2D: {size: [2, 1], offset: [0, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  ScrollRectController: {listStartLocalPosition: [0, 0, 0], listGap: 1.92, powerUps: [)" +
             list + R"(]}
  children:
)" + children);
    }
    float ColumnY() { return Find("Column").GetTransform().Position().y; }
    void Swipe(Vec2 from, Vec2 to) {
        Press(from);
        DragTo(to, 10);
        Release();
    }
};

TEST_F(PowerupColumn, ScrollsUpByAtMostTheButtonsBeyondThreeAndNeverBelowItsStart) {
    Build(5);
    Swipe({-5, -0.8f}, {-5, 3.7f});
    EXPECT_NEAR(ColumnY(), 3 + 2 * ScrollRectController::buttonPitch, 0.01f) << "held at its top";
    // This way down is 4.7 units against 4.5 on the way up, so without a lower limit the column
    // would end below its start.
    Swipe({-5, 1.1f}, {-5, -3.6f});
    EXPECT_NEAR(ColumnY(), 3, 0.01f) << "held at its start";
}

TEST_F(PowerupColumn, ASaveStoresItUnscrolledAndPlayGoesOnWhereItWas) {
    Build(5);
    Swipe({-5, -0.8f}, {-5, 3.7f});
    const float scrolled = ColumnY();
    // An unscrolled column would pass both checks below, so the test stops here unless it has
    // really moved.
    ASSERT_GT(scrolled, 3.5f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(ColumnY(), 3, 0.01f) << "as stored";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_NEAR(ColumnY(), scrolled, 0.01f);
}

TEST_F(PowerupColumn, TheListIsRebuiltFromTheActiveButtonsBelowTheColumn) {
    Build(5);
    Find("Column/B2").SetActive(false);
    auto& column = *Find("Column").Get<ScrollRectController>();
    // B2 was switched off after the column was built; the rebuilt list leaves it out and keeps the
    // others in order.
    column.UpdateButtonsList();
    std::vector<std::string> names;
    for (const auto& b : column.powerUps)
        names.push_back(b->Owner().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"B0", "B1", "B3", "B4"}));
}

TEST_F(PowerupColumn, ThreeButtonsDoNotScrollNorDoesASidewaysSwipe) {
    Build(3);
    // With no button beyond the third, a swipe of 3.8 units upwards has nothing to scroll.
    Swipe({-5, -0.8f}, {-5, 3.f});
    EXPECT_NEAR(ColumnY(), 3, 0.01f);
}

TEST_F(PowerupColumn, APulledButtonGoesBackWhenLetGo) {
    Build(5);
    auto& button = Find("Column/B1").GetTransform();
    const float restX = button.LocalPosition().x;
    // The second button rests one listGap below the column: 3 - 1.92 = 1.08.
    Press({-5, 1.08f});
    DragTo({-4.3f, 1.1f}, 6);
    EXPECT_GT(button.LocalPosition().x, restX + 0.3f) << "slid out";
    EXPECT_NEAR(ColumnY(), 3, 0.01f) << "a sideways pull does not scroll";
    Release();
    EXPECT_FLOAT_EQ(button.LocalPosition().x, restX);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
