// The garden under real frames and touches: a seed packet pressed shows what it grows in the free pots, carried into
// a pot it sows a plant; a watering can held over the plant grows it until its flowers can be picked; a plant left
// dry withers and is tapped away; a grown bush is cut.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/garden/seed_packet.hpp"
#include "extensions/garden/sprout.hpp"
#include "extensions/garden/watering_can.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Engine::SpriteRenderer;

// Sets up one small garden and works it from outside: touches and frames go in, and the tests then
// read the state of packet, pot, plant and can. Sow carries a packet to the open pot and waits out
// the pour, so a test that needs a plant calls it first; Water then holds the can over that same
// pot. A plant counts as sown once it hangs directly under its pot, which is where PlantIn looks.
class Garden : public ExtensionsTest {
protected:
    Garden() {
        // The first packet's dying: 5 sets the waits in the withering test, so change them
        // together. The closed pot accepts no items, which makes it the case where no preview may
        // show.
        Room(R"(
- name: Things
  children:
  - {name: Seeds, use: garden/seed_packet, at: [-5, -2.8], with: {id: 1, dying: 5}}
  - {name: More seeds, use: garden/seed_packet, at: [-3.5, -2.8], with: {id: 2, flower: art/garden/flower_blue}}
  - {name: Pot, use: garden/flower_pot, at: [0, -2.2], with: {id: 3}}
  - {name: Closed pot, use: garden/flower_pot, at: [3, -2.2], with: {id: 4}, MWSocket: {maxAcceptedItems: 0}}
  - {name: Can, use: garden/watering_can, at: [6, -2.8], with: {id: 5}}
)");
        // These plain pointers serve the whole test, even after the packet is used up: it is then
        // switched off, not destroyed.
        seeds = Find("Things/Seeds").Get<MWESeeds>().Get();
        can = Find("Things/Can").Get<MWEWateringCan>().Get();
    }
    // Whether a finger can take hold is read from the drag collider, so the thing passed in must
    // have a physics part with one.
    static bool Touchable(const MWBehaviour& b) { return b.Get<Core::MWPhysics>()->DraggableCollider()->Enabled(); }
    MWESprout* PlantIn(const char* pot) {
        // Looks one level down only, and returns the first child with a sprout, or null for an
        // unsown pot. The pot's preview is its sibling under Things, so it cannot be mistaken for
        // a plant.
        for (const Engine::Transform* c : Find(std::string("Things/") + pot).GetTransform().Children())
            if (Ref<MWESprout> s = c->Owner().Get<MWESprout>())
                return s.Get();
        return nullptr;
    }
    // Carries the packet into the pot and lets it sow.
    MWESprout& Sow(const char* packet = "Seeds") {
        Carry(Find(std::string("Things/") + packet).Get<MWBehaviour>()->WorldPosition(),
              Find("Things/Pot").Get<MWSocket>()->WorldPosition());
        // Has to outlast the whole pour, since the plant appears only at its end; a shorter wait
        // would find the pot still bare.
        RunFor(2.5f);
        MWESprout* p = PlantIn("Pot");
        EXPECT_NE(p, nullptr) << "nothing was sown";
        return *p;
    }
    // Holds the can with its spout over the pot for a while, and lets go.
    void Water(float seconds) {
        // Read before the finger goes down, because the can moves with the finger and the path
        // below needs a fixed start.
        const Vec2 from = can->WorldPosition();
        const Vec2 over = Find("Things/Pot").Get<MWSocket>()->WorldPosition() + Vec2{1.4f, 1.7f};
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        // Eight moves with a frame after each give the can a path to follow instead of one jump;
        // at i = 4 the finger is half way, at i = 8 exactly over the pot.
        for (int i = 1; i <= 8; ++i) {
            TouchScript::Move(1, Pixel(from + (over - from) * (static_cast<float>(i) / 8)));
            Frames(1);
        }
        // The time counts from the can's arrival, with the finger resting at the last point, so
        // the short way there comes on top of it.
        RunFor(seconds);
        TouchScript::Up(1, Pixel(over));
        Frames(2);
    }
    MWESeeds* seeds = nullptr;
    MWEWateringCan* can = nullptr;
};

TEST_F(Garden, APressedPacketShowsItsPlantInEveryFreePotAndHidesItOnRelease) {
    Engine::SceneObject& preview = Find("Things/Pot preview");
    Engine::SceneObject& closed = Find("Things/Closed pot preview");
    const Vec2 at = seeds->WorldPosition();
    TouchScript::Down(1, Pixel(at));
    RunFor(0.4f); // a press on a thing that listens for taps waits before it lifts
    EXPECT_TRUE(preview.ActiveSelf());
    EXPECT_FALSE(closed.ActiveSelf()) << "a pot that takes nothing shows no preview";
    for (Ref<SpriteRenderer>& r : preview.GetAllInChildren<SpriteRenderer>(true))
        EXPECT_FLOAT_EQ(r->GetColor().a, 0.5f) << "a preview is see-through";
    // Released where it was pressed, so the packet is not carried anywhere and the preview has to
    // go because of the release alone.
    TouchScript::Up(1, Pixel(at));
    Frames(3);
    EXPECT_FALSE(preview.ActiveSelf());
}

TEST_F(Garden, ASownPacketLeavesAPlantWithItsFlowerAndGoesBack) {
    Carry(seeds->WorldPosition(), Find("Things/Pot").Get<MWSocket>()->WorldPosition(), 8);
    // Either state will do: the pour may still be running or may already have left its plant when
    // the carry returns.
    ASSERT_TRUE(seeds->IsSeeding() || PlantIn("Pot"));
    // The seed is taken off the count when sowing begins, so this holds before the wait for the
    // plant.
    EXPECT_EQ(seeds->numberOfSeeds, 0);
    RunFor(2.3f);
    MWESprout* plant = PlantIn("Pot");
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(plant->Owner().ActiveInHierarchy());
    // The flower slots must show the packet's own picture, which proves that it was handed over
    // from packet to plant.
    for (Ref<SpriteRenderer>& slot : plant->flowers->Owner().GetAllInChildren<SpriteRenderer>())
        EXPECT_EQ(slot->GetSprite(), seeds->flower);
    EXPECT_FALSE(seeds->Owner().ActiveSelf()) << "without a pool, a used-up packet leaves play";
    EXPECT_FALSE(Find("Things/Pot preview").ActiveSelf());
}

TEST_F(Garden, TheRiseStartsHalfWayUp) {
    Ref<Core::MWSprites> sprites = seeds->Sprites();
    const Vec2 pot = Find("Things/Pot").Get<MWSocket>()->WorldPosition();
    TouchScript::Down(1, Pixel(seeds->WorldPosition()));
    Frames(1);
    // The target is worked out anew from where the packet is now, so each move covers a share of
    // what is left: an eighth first, then two eighths of the remaining seven. At i = 8 the sum is
    // the pot's place itself, wherever the packet had got to.
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(seeds->WorldPosition() + (pot - seeds->WorldPosition()) * (i / 8.f)));
        Frames(1);
    }
    Frames(6);
    TouchScript::Up(1, Pixel(pot));
    int frames = 0;
    // Steps single frames so that the height is read on the first frame of sowing, before the rise
    // has moved on. The cap of 120 frames ends the loop if sowing does not begin, and the
    // assertion after it then reports that.
    while (!seeds->IsSeeding() && frames++ < 120)
        Frames(1);
    ASSERT_TRUE(seeds->IsSeeding());
    // The height is that of the pictures relative to the packet, not of the packet in the room;
    // anything from 0.32 to 0.38 passes.
    EXPECT_NEAR(sprites->GetTransform().LocalPosition().y, 0.35f, 0.03f);
    EXPECT_FALSE(Touchable(*seeds)) << "a sowing packet cannot be picked up";
}

TEST_F(Garden, APacketDroppedOnAPlantIsThrownOutWithItsSeeds) {
    Sow();
    MWESeeds& more = *Find("Things/More seeds").Get<MWESeeds>();
    Carry(more.WorldPosition(), Find("Things/Pot").Get<MWSocket>()->WorldPosition());
    // As long as Sow waits, so a pour wrongly begun on the occupied pot would have ended and used
    // up the seed by now.
    RunFor(2.5f);
    EXPECT_EQ(more.numberOfSeeds, 1);
    EXPECT_FALSE(more.IsSeeding());
    EXPECT_FALSE(Find("Things/Pot").Get<MWSocket>()->Contains(*more.Get<Core::MWDraggableObject>()));
    EXPECT_TRUE(more.Owner().ActiveSelf());
}

TEST_F(Garden, WateringGrowsThePlantUntilItsFlowersArePickedAndThenATapClearsIt) {
    MWESprout& plant = Sow();
    // Looked up before any growth, because its place gives the point to tap and its enabled state
    // is checked again after the picking.
    Ref<Engine::Collider2D> tap = Find("Things/Pot/Plant/Tap").Get<Engine::Collider2D>();
    Water(1);
    EXPECT_FALSE(plant.allGrown) << "a second of watering is not enough";
    EXPECT_GT(plant.growThis->LocalScale().y, 0.5f);
    Water(3);
    EXPECT_TRUE(plant.allGrown);
    EXPECT_EQ(plant.GeneratedDraggables(), 2);
    RunFor(0.3f);
    EXPECT_FALSE(can->pouring) << "a can let go stops pouring";
    // The list is taken while the flowers still hang on the plant; once carried off they are no
    // longer among its children and could not be found this way.
    std::vector<Ref<Core::MWDraggableObject>> flowers = plant.Owner().GetAllInChildren<Core::MWDraggableObject>();
    ASSERT_EQ(flowers.size(), 2u);
    const Engine::Vec3 foot = tap->GetTransform().Position();
    const Vec2 at{foot.x, foot.y + 0.45f};
    TouchScript::Down(1, Pixel(at));
    Frames(2);
    TouchScript::Up(1, Pixel(at));
    // The same wait after which the second tap below has removed the plant, so a plant still here
    // was kept and is not just late in going.
    RunFor(0.7f);
    ASSERT_NE(PlantIn("Pot"), nullptr) << "flowers to pick keep the plant from being tapped away";
    // Each flower goes 3 left and 1 down from its own place, clear of the plant. Only when none is
    // left does the tap collider have to be on.
    for (Ref<Core::MWDraggableObject>& f : flowers) {
        Carry(f->WorldPosition(), f->WorldPosition() + Vec2{-3, -1});
    }
    EXPECT_TRUE(plant.Owner().GetAllInChildren<Core::MWDraggableObject>().empty());
    EXPECT_TRUE(tap->Enabled());
    TouchScript::Down(1, Pixel(at));
    Frames(2);
    TouchScript::Up(1, Pixel(at));
    RunFor(0.7f);
    EXPECT_EQ(PlantIn("Pot"), nullptr);
}

TEST_F(Garden, APlantWithersItsDyingTimeAfterItsLastWateringAndNotBefore) {
    MWESprout& plant = Sow();
    // Longer than the 5 seconds of dying time, yet nothing may happen, as the wait starts with a
    // watering and not with the sowing.
    RunFor(6);
    EXPECT_FALSE(plant.isDead) << "a plant never watered does not wither";
    Water(0.3f);
    RunFor(4);
    Water(0.3f);
    // Over 8 seconds have passed since the first watering but only about 4 since the second, so
    // the plant lives only if the second one restarted the wait. The 1.5 seconds that follow bring
    // it to about 5.5, past the limit of 5.
    RunFor(4);
    EXPECT_FALSE(plant.isDead) << "each watering starts the wait again";
    RunFor(1.5f);
    ASSERT_TRUE(plant.isDead);
    EXPECT_FALSE(Find("Things/Pot/Plant/Grow/Looks/Living").Get<SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Find("Things/Pot/Plant/Grow/Looks/Withered").Get<SpriteRenderer>()->Enabled());
    const Vec3 scale = plant.growThis->LocalScale();
    // Called directly, as no can is needed to show that a withered plant ignores a growth step.
    plant.Grow();
    EXPECT_EQ(plant.growThis->LocalScale().y, scale.y) << "a withered plant grows no more";
    EXPECT_TRUE(Find("Things/Pot/Plant/Tap").Get<Engine::Collider2D>()->Enabled());
}

TEST_F(Garden, ASaveWhileSowingUsesThePacketUpButLeavesItWholeAndTouchable) {
    Ref<Core::MWSprites> sprites = seeds->Sprites();
    Carry(seeds->WorldPosition(), Find("Things/Pot").Get<MWSocket>()->WorldPosition(), 8);
    // The save must fall in the middle of the pour, so only a frame passes before the check that
    // sowing is under way.
    Frames(1);
    ASSERT_TRUE(seeds->IsSeeding());
    // Ends the pour at once, within this call: the checks below run with no frame in between, and
    // want the packet upright, back at its resting height, shown and open to touch.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(seeds->IsSeeding());
    EXPECT_TRUE(Touchable(*seeds));
    EXPECT_EQ(sprites->GetTransform().LocalEulerAngles().z, 0);
    EXPECT_EQ(sprites->GetTransform().LocalPosition().y, 0);
    EXPECT_TRUE(sprites->Owner().ActiveSelf());
    // Long enough for a whole pour, to show that the one cut short does not carry on and sow after
    // the save.
    RunFor(2.5f);
    EXPECT_EQ(PlantIn("Pot"), nullptr) << "the plant comes only at the end of the pour";
}

// Growth through pictures: one picture per spriteSwitchLimit steps, a little punch at each; a step that reaches the
// limit during a punch moves on without showing its picture.
class SpriteGrowth : public ExtensionsTest {};

TEST_F(SpriteGrowth, EachPictureComesAfterItsStepsAndPunchesSkipPictures) {
    struct Case {
        // An index of -1 means that no picture has come up yet; shownIsFirst is then not looked
        // at.
        int limit, pictures, steps, index;
        bool grown, shownIsFirst;
    };
    // The row with limit 10 and 23 steps runs so: step 10 shows picture 0 and starts its punch,
    // step 20 moves the index to 1 unseen, and steps 21, 22 and 23 move it to 2, 3 and 4. Step 24
    // finds no further picture and marks the plant grown, with picture 0 still on show.
    const Case cases[] = {
        {60, 3, 59, -1, false, false}, // not yet
        {60, 3, 60, 0, false, true},   // the first picture at the 60th step
        {60, 3, 120, 1, false, false}, // the next one 60 steps later
        {60, 3, 181, 2, true, false},  // the last one at 180, grown one step later
        {10, 5, 23, 4, false, true},   // from step 20 each step during the punch moves on unseen
        {10, 5, 24, 4, true, true},
    };
    std::string yaml;
    // Gives each row an object of its own, P0 onward, so that all rows grow side by side in one
    // run of 181 frames.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        yaml += "- name: P" + std::to_string(i) +
                "\n  SpriteRenderer: {}\n  MWESprout: {spriteSwitchLimit: " + std::to_string(cases[i].limit) +
                ", growBySprite: true, growSprites: [";
        const char* art[] = {"sprout", "stem", "flower", "flower_blue", "withered"};
        // Takes the first names of the list, so 3 pictures are sprout, stem and flower; a row may
        // ask for at most five.
        for (int k = 0; k < cases[i].pictures; ++k)
            yaml += std::string(k ? ", " : "") + "art/garden/" + art[k];
        yaml += "]}\n";
    }
    Room(yaml);
    // One step a frame, as a can waters them.
    for (int step = 1; step <= 181; ++step) {
        // A row past its own step count is left alone while the others go on, so its state at the
        // end is the one its last step left.
        for (std::size_t i = 0; i < std::size(cases); ++i)
            if (step <= cases[i].steps)
                Find("P" + std::to_string(i)).Get<MWESprout>()->Grow();
        Frames(1);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        MWESprout& p = *Find("P" + std::to_string(i)).Get<MWESprout>();
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", " << c.steps << " steps");
        EXPECT_EQ(p.currentGrowthSprite, c.index);
        EXPECT_EQ(p.allGrown, c.grown);
        if (c.index >= 0) {
            // Compares the picture really on show, since the index moves on even when a punch
            // keeps the picture from changing.
            EXPECT_EQ(p.Get<SpriteRenderer>()->GetSprite() == p.GrowSprites()[0], c.shownIsFirst);
        }
    }
}

TEST_F(ExtensionsTest, ABushIsCutOnlyWhileItLives) {
    Room(R"(
- name: Bush
  MWESprout: {isBush: true, state: ./Looks, cutState: ./Cut, dyingTime: 1}
  children:
    - {name: Looks, children: [{name: Living, SpriteRenderer: {sprite: art/garden/stem}}]}
    - name: Cut
      children:
        - {name: Short, SpriteRenderer: {sprite: art/garden/sprout, enabled: false}}
        - {name: Low, SpriteRenderer: {sprite: art/garden/sprout, enabled: false}}
)");
    MWESprout& bush = *Find("Bush").Get<MWESprout>();
    // Counts how many of the two cut pictures are on. A cut must show exactly one, and the test
    // does not mind which.
    auto cutLooks = [&] {
        int on = 0;
        for (const char* n : {"Bush/Cut/Short", "Bush/Cut/Low"})
            on += Find(n).Get<SpriteRenderer>()->Enabled() ? 1 : 0;
        return on;
    };
    bush.Cut();
    EXPECT_TRUE(bush.hasBeenCut);
    EXPECT_EQ(cutLooks(), 1);
    EXPECT_FALSE(Find("Bush/Looks/Living").Get<SpriteRenderer>()->Enabled());

    // Takes the first cut back by hand, pictures and flag, so that whatever shows after the second
    // call can only come from that call.
    Find("Bush/Cut/Short").Get<SpriteRenderer>()->SetEnabled(false);
    Find("Bush/Cut/Low").Get<SpriteRenderer>()->SetEnabled(false);
    bush.hasBeenCut = false;
    // One growth step is what starts the wait to wither; 1.2 seconds then pass the bush's
    // dyingTime of 1.
    bush.Grow();
    RunFor(1.2f);
    ASSERT_TRUE(bush.isDead);
    bush.Cut();
    EXPECT_FALSE(bush.hasBeenCut) << "a withered bush is not cut";
    EXPECT_EQ(cutLooks(), 0);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
