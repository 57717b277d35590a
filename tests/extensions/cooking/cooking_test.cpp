// The stove, the frying pan, the egg and the toaster played with real touches: an egg cracked into a pan on the hob
// fries while the knob has lit the flames, burns if left, and comes back whole from its pool; bread goes into the
// toaster and pops up toasted.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/egg.hpp"
#include "extensions/cooking/frying_pan.hpp"
#include "extensions/cooking/stove.hpp"
#include "extensions/cooking/toast.hpp"
#include "extensions/cooking/toaster.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Builds a kitchen and plays it with simulated touches: touch 1 carries things through Hold and
// Put, touch 2 taps through Tap. The tests then read sockets, flags, colliders and the name and
// opacity of the sprite on show. Frames gives a touch or a drop time to register, while RunFor
// lets seconds of frying, burning or toasting pass. The finger's last place is shared state: Hold
// leaves it where touch 1 ended, and whoever lifts that touch must use it.
class Cooking : public ExtensionsTest {
protected:
    Cooking() {
        // The pan is nested under the hob, so it starts out on the stove and the egg tests need
        // not carry it there first.
        Room(R"(
- name: Stove
  use: cooking/stove
  at: [-5, -3.4]
  with: {hob: 1}
  children:
    - name: Hob
      children:
        - {name: Pan, use: cooking/pan, with: {id: 2}}
- {name: Hook, use: toys/socket, at: [-1.5, 2.5], with: {id: 3, tag: Kitchen\Hook, size: [0.8, 0.8]}}
- {name: Egg, use: cooking/egg, at: [-1, -3.4], with: {id: 4}}
- {name: Toaster, use: cooking/toaster, at: [3, -3.4], with: {left: 5, right: 6}}
- {name: Bread, use: food/toast, at: [1, -3.4], with: {id: 7}}
- {name: Rye, use: food/toast, at: [5.5, -3.4], with: {id: 8}}
- {name: Plate, use: food/plate, at: [1.9, 0.5], with: {id: 9}}
)");
        stove = Find("Stove").Get<MWEStove>().Get();
        pan = Find("Stove/Hob/Pan").Get<MWEFryingPan>().Get();
        egg = Find("Egg").Get<MWEEgg>().Get();
    }
    void Tap(Vec2 at) {
        TouchScript::Down(2, Pixel(at));
        Frames(2);
        TouchScript::Up(2, Pixel(at));
        Frames(2);
    }
    void TapKnob() {
        const Engine::Vec3 knob = Find("Stove/Knob").GetTransform().Position();
        Tap({knob.x, knob.y});
    }
    // A finger takes the thing a little above its foot, brings its foot to `to`, holds it there and lets go.
    void Put(MWBehaviour& thing, Vec2 to, float grip = 0.4f) {
        Hold(thing, to, grip);
        // The thing is held still for a few frames before the release, and the 40 frames after it
        // let the drop settle, so callers can check the socket straight away.
        Frames(6);
        TouchScript::Up(1, Pixel(finger));
        Frames(40);
    }
    // Touches the thing `grip` above its position and carries it in eight even steps, one per
    // frame, then corrects the aim. The touch stays down, so the caller has to lift it at
    // `finger`. An egg at (-1, -3.4) with the usual grip is touched at (-1, -3.0).
    void Hold(MWBehaviour& thing, Vec2 to, float grip = 0.4f) {
        const Vec2 from = thing.WorldPosition() + Vec2{0, grip};
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to + Vec2{0, grip} - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        // The lift raises what is held above the finger: bring its foot to the place.
        for (int i = 0; i < 3; ++i) {
            // Adds the gap that is still left: a thing hanging 0.3 too high moves the finger down
            // by 0.3. The two frames after each move let the thing follow before it is measured
            // again, otherwise the same gap would be added twice.
            finger = finger + (to - thing.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    static Ref<Engine::SpriteRenderer> Picture(MWBehaviour& b) { return b.GetInChildren<Engine::SpriteRenderer>(true); }
    // The sprite's name tells the states apart, such as egg, egg_fried and egg_broken, or bread_0
    // and toast_0.
    static std::string Look(MWBehaviour& b) { return Picture(b)->GetSprite()->Name(); }
    Ref<MWSocket> PanInside() { return Find("Stove/Hob/Pan/Sprites/Inside").Get<MWSocket>(); }
    Vec2 PanMiddle() { return Find("Stove/Hob/Pan/Sprites/Inside").Get<MWSocket>()->WorldPosition(); }

    // Where touch 1 was last moved to; a release anywhere else would add a jump at the end of the
    // carry.
    Vec2 finger;
    MWEStove* stove = nullptr;
    MWEFryingPan* pan = nullptr;
    MWEEgg* egg = nullptr;
};

TEST_F(Cooking, AnEggFriesOnlyWhileTheFlamesBurn) {
    ASSERT_TRUE(Find("Stove/Hob").Get<MWSocket>()->Contains(*pan->Get<MWDraggableObject>()));
    Put(*egg, PanMiddle());
    ASSERT_TRUE(PanInside()->Contains(*egg->Get<MWDraggableObject>())) << "cracked into the pan";
    EXPECT_EQ(Look(*egg), "egg_fried");
    // The fried look appears at once, at 0.6 opacity, and the opacity then rises to 1 as the egg
    // cooks.
    EXPECT_NEAR(Picture(*egg)->GetColor().a, 0.6f, 1e-4f);
    RunFor(1);
    EXPECT_FALSE(egg->IsFrying()) << "the hob is cold";

    TapKnob();
    EXPECT_TRUE(stove->isOn);
    EXPECT_TRUE(egg->IsFrying());
    // About half of the frying: 1.5 s leaves it unfinished, and 1.5 + 1.6 = 3.1 s completes it.
    RunFor(1.5f);
    EXPECT_GT(Picture(*egg)->GetColor().a, 0.8f);
    EXPECT_FALSE(egg->isCooked);
    RunFor(1.6f);
    EXPECT_TRUE(egg->isCooked);
    EXPECT_FLOAT_EQ(Picture(*egg)->GetColor().a, 1);

    // Put out before it burns, it stays a fried egg however long it waits.
    TapKnob();
    EXPECT_FALSE(stove->isOn);
    // Twice the 4 s in which a cooked egg burns on a lit hob, so an egg that kept burning over
    // cold flames would be gone by now.
    RunFor(8);
    EXPECT_TRUE(egg->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Picture(*egg)->Enabled());
    EXPECT_TRUE(PanInside()->Contains(*egg->Get<MWDraggableObject>()));
}

TEST_F(Cooking, AnEggLeftOnTheFlameBurnsAwayAndComesBackWhole) {
    // The flames are lit first here, so the egg starts to fry as soon as it lands in the pan.
    TapKnob();
    Put(*egg, PanMiddle());
    RunFor(3.1f);
    ASSERT_TRUE(egg->isCooked);
    RunFor(4);
    EXPECT_FALSE(Picture(*egg)->Enabled()) << "burnt away 4 s after it was cooked";
    EXPECT_FALSE(pan->Get<Engine::BoxCollider2D>()->Enabled()) << "the pan waits for the smoke";
    // Putting the flames out now does not leave the pan untouchable.
    TapKnob();
    // The pan's collider has to come back after the smoke even though the stove is already off,
    // and by then the egg has left the pan.
    RunFor(3.1f);
    EXPECT_TRUE(pan->Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(PanInside()->Contains(*egg->Get<MWDraggableObject>()));
    // Out of play it is a whole raw egg again, seen and touchable, for the next time it is handed out.
    EXPECT_FALSE(egg->isCooked);
    EXPECT_TRUE(Picture(*egg)->Enabled());
    EXPECT_EQ(Look(*egg), "egg");
    EXPECT_FLOAT_EQ(Picture(*egg)->GetColor().a, 1);
    EXPECT_TRUE(egg->Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(Cooking, AFriedEggSlidesOntoAPlateHeldUnderThePan) {
    TapKnob();
    Put(*egg, PanMiddle());
    RunFor(3.2f);
    ASSERT_TRUE(egg->isCooked);
    // Puts the flames out so that the egg can't burn while the pan is carried.
    TapKnob();
    // The path to this socket runs through the hob, so it is looked up before the pan is lifted
    // and kept as a reference.
    const Ref<MWSocket> inside = PanInside();
    MWSocket& plate = *Find("Plate/Sprites/Top").Get<MWSocket>();
    // The pan is carried by its handle until it is over the plate, and held there a second.
    Hold(*pan, plate.WorldPosition() + Vec2{0.4f, 0.6f}, 0);
    RunFor(0.5f);
    EXPECT_TRUE(inside->Contains(*egg->Get<MWDraggableObject>())) << "not yet";
    // Together 0.5 + 0.7 = 1.2 s over the plate, just past the second that the slide needs. The
    // pan is still held when the egg changes sockets.
    RunFor(0.7f);
    EXPECT_TRUE(plate.Contains(*egg->Get<MWDraggableObject>()));
    TouchScript::Up(1, Pixel(finger));
    Frames(30);
}

TEST_F(Cooking, AnEggBreaksWhenItFallsFarEnough) {
    struct Case {
        float height;
        bool breaks;
    };
    // The heights count from the floor at -3.4, so the egg is let go at -0.6 and then at 1.1. The
    // fall it survives comes first, because the other one ends with the egg inactive.
    for (const Case c : {Case{2.8f, false}, Case{4.5f, true}}) {
        SCOPED_TRACE(c.height);
        Hold(*egg, {-1, -3.4f + c.height});
        TouchScript::Up(1, Pixel(finger));
        RunFor(1.5f);
        EXPECT_EQ(Look(*egg) == "egg_broken", c.breaks);
        if (c.breaks) {
            RunFor(3.2f);
            EXPECT_FALSE(egg->Owner().ActiveSelf()) << "a broken egg fades and is gone";
        }
    }
}

TEST_F(Cooking, ThePanHangsOnItsHookAndComesDownFlat) {
    const Vec2 hook = Find("Hook").Get<MWSocket>()->WorldPosition();
    Put(*pan, hook + Vec2{0, 0.45f}, 0);
    ASSERT_TRUE(Find("Hook").Get<MWSocket>()->Contains(*pan->Get<MWDraggableObject>()));
    EXPECT_TRUE(pan->IsHanging());
    // Get returns the first box and GetAll()[1] the second, so the order of the pan's colliders
    // matters here. While it hangs, the second box is 3 tall; once taken down, it is 3 wide
    // instead.
    EXPECT_NEAR(pan->Get<Engine::BoxCollider2D>()->Size().y, 0.3f, 1e-4f);
    EXPECT_NEAR(pan->Owner().GetAll<Engine::BoxCollider2D>()[1]->Size().y, 3, 1e-4f) << "a hanging pan is tall";

    TouchScript::Down(1, Pixel(pan->WorldPosition()));
    Frames(20);
    EXPECT_FALSE(pan->IsHanging()) << "a touch takes it down";
    EXPECT_NEAR(pan->Owner().GetAll<Engine::BoxCollider2D>()[1]->Size().x, 3, 1e-4f);
    TouchScript::Up(1, Pixel(pan->WorldPosition()));
    Frames(30);
}

TEST_F(Cooking, TwoSlicesPopUpToastedFiveSecondsAfterTheSecond) {
    MWEToaster& toaster = *Find("Toaster").Get<MWEToaster>();
    MWEFoodItem& bread = *Find("Bread").Get<MWEFoodItem>();
    MWEFoodItem& rye = *Find("Rye").Get<MWEFoodItem>();
    Put(bread, Find("Toaster/Slots/Left").Get<MWSocket>()->WorldPosition());
    ASSERT_TRUE(Find("Toaster/Slots/Left").Get<MWSocket>()->Contains(*bread.DraggableObject()));
    EXPECT_TRUE(toaster.IsWaiting());
    // The bread has been in for over 7.5 s by the time its look is checked below, so it can still
    // be bread only because the rye restarted the wait.
    RunFor(3);
    Put(rye, Find("Toaster/Slots/Right").Get<MWSocket>()->WorldPosition());
    ASSERT_TRUE(Find("Toaster/Slots/Right").Get<MWSocket>()->Contains(*rye.DraggableObject()));
    RunFor(4.5f);
    EXPECT_EQ(Look(bread), "bread_0") << "the second slice started the five seconds again";
    RunFor(1.2f);
    EXPECT_EQ(Look(bread), "toast_0");
    EXPECT_EQ(Look(rye), "toast_0");
    EXPECT_TRUE(bread.DraggableObject()->Get<Engine::BoxCollider2D>()->Enabled()) << "it can be taken again";
    // Every bite after shows toast.
    EXPECT_EQ(bread.foodSprites.back()->Name(), "toast_2");
    // One bite moves on to the next toasted look, from toast_0 to toast_1, so toasting must
    // replace the whole row of sprites and not just the one on show.
    bread.ConsumeFood(true);
    EXPECT_EQ(Look(bread), "toast_1");
}

TEST_F(Cooking, OnlyAWholeSliceGoesIntoTheToaster) {
    MWEFoodItem& bread = *Find("Bread").Get<MWEFoodItem>();
    MWSocket& slot = *Find("Toaster/Slots/Left").Get<MWSocket>();
    // The bite comes before the slice reaches the slot; the toaster must then neither keep it nor
    // start waiting.
    bread.ConsumeFood(true);
    Put(bread, slot.WorldPosition());
    EXPECT_FALSE(slot.Contains(*bread.DraggableObject())) << "a bitten slice is thrown out";
    EXPECT_FALSE(Find("Toaster").Get<MWEToaster>()->IsWaiting());
}

TEST_F(Cooking, ASliceCarriedAcrossASlotLeavesTheToastingAlone) {
    MWEToaster& toaster = *Find("Toaster").Get<MWEToaster>();
    MWEFoodItem& bread = *Find("Bread").Get<MWEFoodItem>();
    MWEFoodItem& rye = *Find("Rye").Get<MWEFoodItem>();
    Put(bread, Find("Toaster/Slots/Left").Get<MWSocket>()->WorldPosition());
    ASSERT_TRUE(toaster.IsWaiting());
    // The rye passes over the right slot on its way to the left of the room.
    const Vec2 over = Find("Toaster/Slots/Right").Get<MWSocket>()->WorldPosition() + Vec2{0, 0.45f};
    const Vec2 from = rye.WorldPosition() + Vec2{0, 0.45f};
    // Hold would stop and settle over the slot, so the touch is driven by hand: ten steps to the
    // slot, ten more up and to the left, and a release clear of it.
    TouchScript::Down(1, Pixel(from));
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        TouchScript::Move(1, Pixel(from + (over - from) * (static_cast<float>(i) / 10)));
        Frames(1);
    }
    for (int i = 1; i <= 10; ++i) {
        TouchScript::Move(1, Pixel(over + Vec2{-1.2f, 1.5f} * (static_cast<float>(i) / 10)));
        Frames(1);
    }
    TouchScript::Up(1, Pixel(over + Vec2{-1.2f, 1.5f}));
    Frames(30);
    EXPECT_TRUE(toaster.IsWaiting());
    // Longer than the five seconds of toasting; had the passing rye cancelled the wait, the bread
    // would still look like bread_0.
    RunFor(5.5f);
    EXPECT_EQ(Look(bread), "toast_0");
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
