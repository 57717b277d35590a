// A shopping bag filled by real touches: each thing is drawn in and shrunk to fit the opening, long ones lie down, one
// too many is spat out, and another bag stays out.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/bags/bag.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// The constructor lays out a bag for three things, a second bag and five things to carry. Tests
// move them with PutIn and look at the opening, which is the socket that holds what is inside; the
// bag object itself is only its parent.
class Bag : public ExtensionsTest {
protected:
    // A thing whose picture (1 by 1 unit at scale 1) is stretched to w by h.
    static std::string Thing(const std::string& name, float x, float w, float h, int id) {
        // Only the picture is stretched: the touch box stays 0.8 by 0.8 for each thing, so all are
        // picked up alike. The tag lets the thing into a bag's opening.
        return "  - {name: " + name + ", use: toys/draggable, at: [" + std::to_string(x) +
               ", -2.8], with: {id: " + std::to_string(id) + ", picture: art/garden/sprout, scale: [" +
               std::to_string(w) + ", " + std::to_string(h) +
               "], size: [0.8, 0.8], tags: [{socketTag: {name: " + "Bags\\Bag}}]}}\n";
    }
    Bag() {
        Room("- name: Things\n  children:\n"
             "  - {name: Bag, use: bags/shopping_bag, at: [0, -2.8], with: {id: 1, opening_id: 2, items: 3},"
             " MWEBag: {width: 1, height: 2, socketOffset: 0.2}}\n"
             "  - {name: Other bag, use: bags/shopping_bag, at: [6, -2.8], with: {id: 3, opening_id: 4}}\n" +
             Thing("Long", -6, 3, 1, 5) + Thing("Wide", -4, 2, 1, 6) + Thing("Small", -2.5f, 0.5f, 0.5f, 7) +
             Thing("Extra", 3, 0.5f, 0.5f, 8) + Thing("Held", 4.5f, 0.5f, 0.5f, 9));
        // One number carries both wishes: 90.05 stands for an angle of 90 and a scale of 0.5. The
        // component goes on Held alone, so the other things are fitted by the bag's own rule.
        Find("Things/Held").Add<MWEDataHolder>();
        Find("Things/Held").Get<MWEDataHolder>()->bools = true;
        Find("Things/Held").Get<MWEDataHolder>()->floats = 90.05f;
        opening = Find("Things/Bag").GetTransform().Find("Opening")->Owner().Get<MWSocket>().Get();
        // The other bag is listed with the things because it can be carried too, and PutIn can
        // then try to put it in.
        for (const char* n : {"Long", "Wide", "Small", "Extra", "Held", "Other bag"})
            things[n] = Find(std::string("Things/") + n).Get<Core::MWDraggableObject>().Get();
    }
    void PutIn(const char* name) {
        // The second afterwards lets the thing be drawn in and shrunk before a test measures it.
        // Nothing is asserted here, since PutIn also serves for things that are refused.
        Carry(things[name]->WorldPosition(), opening->WorldPosition() + Vec2{0, 0.3f});
        RunFor(1);
    }
    MWSocket* opening = nullptr;
    std::map<std::string, Core::MWDraggableObject*> things;
};

TEST_F(Bag, ThingsShrinkToTheOpeningAndLongOnesLieDown) {
    struct Case {
        const char* name;
        float scale;
        bool turned;
    };
    // The opening is 1 wide and 2 high. Long is 3 by 1: upright it would need a third of its size,
    // but on its side it is 1 by 3 and fits at 2/3. Wide is 2 by 1 and stays upright at 1/2,
    // although turned it would fit whole, so being wider than high is not enough to be turned.
    // Small is not enlarged.
    const Case cases[] = {
        {"Long", 2.f / 3, true}, // far wider than the opening and wider than it is high: on its side
        {"Wide", 0.5f, false},   // wider than the opening: shrunk to its width
        {"Small", 1, false},     // smaller than the opening: as it is
    };
    for (const Case& c : cases) {
        PutIn(c.name);
        SCOPED_TRACE(c.name);
        Core::MWDraggableObject& d = *things[c.name];
        ASSERT_TRUE(opening->Contains(d));
        EXPECT_NEAR(d.Scale().x, c.scale, 1e-3f);
        // The turn is made on the sprites below the thing, while the scale is set on the thing
        // itself.
        const float angle = d.Sprites()->GetTransform().LocalEulerAngles().z;
        EXPECT_NEAR(angle, c.turned ? 90.f : 0.f, 1e-2f);
        EXPECT_NEAR(d.LocalPositionX(), 0, 0.05f);
    }
    EXPECT_TRUE(Find("Things/Bag").Get<Core::MWDraggableObject>()->canBeDestroyed);
}

TEST_F(Bag, AThingCanSayHowItLiesInABag) {
    PutIn("Held"); // 90.05: turned to 90 degrees at half its size
    Core::MWDraggableObject& d = *things["Held"];
    ASSERT_TRUE(opening->Contains(d));
    EXPECT_NEAR(d.Scale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(d.Sprites()->GetTransform().LocalEulerAngles().z, 90, 1e-2f);
}

TEST_F(Bag, OneTooManyIsSpatOutAndTheOpeningBobs) {
    // These three reach the bag's limit of 3 items, so the next one is too many.
    for (const char* n : {"Long", "Wide", "Small"})
        PutIn(n);
    // Carried by hand in eight even moves instead of with PutIn, whose closing wait of a second
    // would run past the bob that has to be watched.
    const Vec2 from = things["Extra"]->WorldPosition(), to = opening->WorldPosition() + Vec2{0, 0.3f};
    TouchScript::Down(1, Pixel(from));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(from + (to - from) * (i / 8.f)));
        Frames(1);
    }
    Frames(6);
    TouchScript::Up(1, Pixel(to));
    float lowest = 0;
    for (int i = 0; i < 40; ++i) {
        // The opening rests at 0, and its lowest point over these 40 frames should come to the
        // socketOffset of 0.2 below that.
        lowest = std::min(lowest, opening->LocalPositionY());
        Frames(1);
    }
    RunFor(1);
    EXPECT_FALSE(opening->Contains(*things["Extra"]));
    EXPECT_EQ(opening->DraggablesList().size(), 3u);
    // Compared exactly: a remainder left after each bob would add up and let the opening drift.
    EXPECT_EQ(opening->LocalPositionY(), 0);
    EXPECT_TRUE(opening->Collider()->Enabled());
    EXPECT_NEAR(lowest, -0.2f, 0.03f) << "the opening bobs down";
}

TEST_F(Bag, AThingTakenOutIsWholeAgainAndAnotherBagStaysOut) {
    PutIn("Wide");
    Core::MWDraggableObject& wide = *things["Wide"];
    ASSERT_TRUE(opening->Contains(wide));
    Carry(wide.WorldPosition(), {-5, -2});
    EXPECT_FALSE(opening->Contains(wide)) << "a finger on a thing in the bag takes the thing, not the bag";
    EXPECT_EQ(wide.Scale().x, 1);
    // The bag is empty again by now, so the other bag is not refused for want of room.
    PutIn("Other bag");
    EXPECT_FALSE(opening->Contains(*things["Other bag"]));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
