// Care items by real touches on dolls: a diaper on a baby and on a grown-up, shampoo on a bare and a sleeping head,
// a toothbrush at a mouth, a cotton pad on painted lips, a hair dye, and a gas mask that breathes.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Plays care items against two dolls, a baby and a woman, by faking one finger and then reading
// what changed on the doll and on the item. The constructor builds the room and looks up the dolls
// and the seven items; each test then holds, drags or drops an item and checks its picture, the
// doll's flags or a timer. The finger's last place is shared state: HoldBottomAt puts the finger
// down, Away drags it on from there, and LetGo lifts it, so they have to be called in that order.
// Carry makes a whole trip by itself and leaves that state alone.
class Care : public ExtensionsTest {
protected:
    Care() {
        WakePoses();
        WakeSounds();
        Room(R"(
- {name: Foam, use: care/foam, MWIdentifier: {ID: 20020}}
- {name: Baby, use: characters/baby, at: [-5, -3.4]}
- {name: Woman, use: characters/woman, at: [4.5, -3.4]}
- {name: Diaper, use: care/diaper, at: [-1, -3]}
- {name: Spare diaper, use: care/diaper, at: [0, -3]}
- {name: Shampoo, use: care/shampoo, at: [1.5, -2.9]}
- {name: Toothbrush, use: care/toothbrush, at: [-2.5, -3.1]}
- {name: Pad, use: care/makeup_remover, at: [2.5, -3]}
- {name: Dye, use: care/hair_dye, at: [3.2, -2.9], with: {colour: "#4F8FC0"}}
- {name: Gas mask, use: care/gas_mask, at: [6.5, -3]}
)");
        baby = Find("Baby").Get<MWECharacterController>().Get();
        woman = Find("Woman").Get<MWECharacterController>().Get();
        for (const char* name : {"Diaper", "Spare diaper", "Shampoo", "Toothbrush", "Pad", "Dye", "Gas mask"})
            things[name] = Find(name).Get<MWDraggableObject>().Get();
    }
    // The shipped sound manager, so that what breathes can be heard.
    void WakeSounds() {
        // A missing asset and one of another type both end as null here, since dynamic_cast passes
        // null through. The assert needs a void function to return from, so this cannot sit in the
        // constructor itself; a failure leaves only this method, and the constructor goes on.
        Engine::ContentIssues issues;
        sounds = dynamic_cast<Core::MWSoundManager*>(Engine::ReadDataAsset(ContentFolder(), "managers/sound", issues));
        ASSERT_NE(sounds, nullptr);
        sounds->HandleAwake();
    }
    ~Care() override {
        // This runs before the base fixture's destructor, so the manager goes first. The static
        // Instance outlives the test and is cleared, or the next test would start with a pointer
        // to a destroyed manager.
        if (sounds && !sounds->IsDestroyed())
            Engine::DestroyImmediate(*sounds);
        Core::MWSoundManager::Instance = nullptr;
    }
    Core::MWSoundManager* sounds = nullptr;
    // Knows only the seven names listed in the constructor; at() throws for others, so things a
    // test loads itself are fetched with Find.
    MWDraggableObject& T(const std::string& name) { return *things.at(name); }
    static Vec2 Grip(MWDraggableObject& d) {
        const Engine::Vec3 c = d.Physics()->DraggableCollider()->GetBounds().center;
        return {c.x, c.y};
    }
    static Vec2 At(const Ref<MWSocket>& s) {
        const Engine::Vec3 p = s->GetTransform().Position();
        return {p.x, p.y};
    }
    // A finger takes the thing and holds the thing's bottom at `to`, making up for the lag of the lift.
    void HoldBottomAt(MWDraggableObject& d, Vec2 to, float seconds) {
        finger = Grip(d);
        TouchScript::Down(1, Pixel(finger));
        Frames(1);
        // Each pass measures how far the bottom still is from the goal and shifts the finger by
        // that error, so the height of the lift need not be known. If the bottom hangs 0.3 above
        // `to`, the finger goes 0.3 lower. With the first frame this takes 1 + 3 * (6 + 2) = 25
        // frames before `seconds` starts to count, which matters to tests of timing.
        for (int pass = 0; pass < 3; ++pass) {
            const Engine::Bounds b = d.Physics()->DraggableCollider()->GetBounds();
            const Vec2 bottom{b.center.x, b.center.y - b.extents.y};
            const Vec2 from = finger, target = finger + (to - bottom);
            for (int i = 1; i <= 6; ++i) {
                // Stepped from the fixed start and not from the last step, so that i = 6 lands on
                // the target with no rounding added up.
                finger = from + (target - from) * (i / 6.f);
                TouchScript::Move(1, Pixel(finger));
                Frames(1);
            }
            Frames(2);
        }
        RunFor(seconds);
    }
    // `by` is relative to where the finger is now, and the finger stays down: whatever changes
    // here comes from the distance, not from a release.
    void Away(Vec2 by, float seconds = 0.3f) {
        const Vec2 from = finger;
        for (int i = 1; i <= 6; ++i) {
            finger = from + by * (i / 6.f);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        RunFor(seconds);
    }
    void LetGo() {
        Frames(4);
        // Released at the very point of the last move, so the release adds no movement. The 40
        // frames after it give a fall or a placing time to play out before the test looks.
        TouchScript::Up(1, Pixel(finger));
        Frames(40);
    }
    std::string Look(const std::string& name) { return T(name).Sprites()->MainSprite()->GetSprite()->Name(); }

    MWECharacterController* baby = nullptr;
    MWECharacterController* woman = nullptr;
    std::map<std::string, MWDraggableObject*> things;
    // In world units; Pixel turns it into a screen point for each touch.
    Vec2 finger;
};

TEST_F(Care, ADiaperOnABabyTurnsUsedAndFallsAndComesBackClean) {
    MWDraggableObject& diaper = T("Diaper");
    // The finger aims 0.2 below the socket because a carried thing rides above the finger.
    Carry(Grip(diaper), At(baby->socketData.outfit) - Vec2{0, 0.2f});
    EXPECT_EQ(Look("Diaper"), "diaper_used");
    EXPECT_FALSE(baby->socketData.outfit->Contains(diaper)) << "it falls from the baby";
    EXPECT_FALSE(diaper.Get<MWEDiaper>()->Enabled());
    // The clean look is there only for the save, so it has to be read between Saving and Saved.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Look("Diaper"), "diaper") << "saved with its clean look";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    RunFor(2.5f);
    EXPECT_FALSE(diaper.Owner().ActiveSelf()) << "faded away";
    // Enabled is the component's own switch, so it can be on again while the object itself is
    // still inactive.
    EXPECT_TRUE(diaper.Get<MWEDiaper>()->Enabled()) << "back from its place, clean and working";
}

TEST_F(Care, ADiaperStaysCleanOnAGrownUpAndWhenLetGoAwayFromTheBaby) {
    MWDraggableObject& diaper = T("Diaper");
    Carry(Grip(diaper), At(woman->socketData.outfit) - Vec2{0, 0.2f});
    EXPECT_EQ(Look("Diaper"), "diaper");
    EXPECT_TRUE(woman->socketData.outfit->Contains(diaper));

    // Carried over the baby and on, and let go on the floor: still clean.
    MWDraggableObject& spare = T("Spare diaper");
    // Held right over the baby with the finger still down, so this shows that passing over is not
    // enough: the diaper has to be let go there to become used.
    HoldBottomAt(spare, At(baby->socketData.outfit) - Vec2{0, 0.3f}, 0.3f);
    Away({3, 0.5f});
    LetGo();
    EXPECT_EQ(Look("Spare diaper"), "diaper");
    EXPECT_TRUE(spare.Get<MWEDiaper>()->Enabled());
}

TEST_F(Care, ShampooFoamsABareHeadTiltingAndLeavesASleepingOneAlone) {
    MWDraggableObject& shampoo = T("Shampoo");
    HoldBottomAt(shampoo, At(woman->socketData.hat), 0.5f);
    EXPECT_TRUE(woman->hasShampooPS());
    EXPECT_NEAR(shampoo.LocalRotation(), 80, 0.5f) << "tilted to pour";
    EXPECT_EQ(Look("Shampoo"), "shampoo_open");
    LetGo();
    EXPECT_NEAR(shampoo.LocalRotation(), 0, 0.5f);
    EXPECT_EQ(Look("Shampoo"), "shampoo");
    RunFor(30);
    EXPECT_FALSE(woman->hasShampooPS()) << "the foam goes within 30 s";

    baby->ChangeState(CharState::Sleeping, true);
    Frames(2);
    // The hat socket is looked up only now, after the change of pose, because a pose can move a
    // doll's sockets.
    HoldBottomAt(shampoo, At(baby->socketData.hat), 0.5f);
    EXPECT_FALSE(baby->hasShampooPS()) << "no foam on a sleeping head";
    EXPECT_NEAR(shampoo.LocalRotation(), 0, 0.5f);
    LetGo();
}

TEST_F(Care, TheToothbrushScrubsOnlyAfterHoldingAtTheMouth) {
    MWDraggableObject& brush = T("Toothbrush");
    MWEToothbrush& toothbrush = *brush.Get<MWEToothbrush>();
    const Vec2 mouth = woman->socketData.mouth->WorldPosition();
    HoldBottomAt(brush, mouth - Vec2{0, 0.1f}, 0.8f);
    EXPECT_NEAR((toothbrush.BrushPoint() - mouth).x, 0, 0.25f) << "the bristles sit on the mouth";
    EXPECT_FALSE(toothbrush.Scrubbing()) << "not before 1.2 s";
    // The two holds make 0.8 + 0.8 = 1.6 s, past the 1.2 s even if the brush reached the mouth
    // only at the end of the approach.
    RunFor(0.8f);
    EXPECT_TRUE(toothbrush.Scrubbing());
    Away({0, 2.5f});
    EXPECT_FALSE(toothbrush.Scrubbing()) << "leaving the mouth stops it";
    LetGo();
}

TEST_F(Care, TheCottonPadWipesPaintedLipsOnceUntilItsBackFromItsPlace) {
    Ref<Engine::SpriteRenderer> lips = woman->GetInChildren<MWEEmotions>(true)->exterior;
    // Painted by hand, colour and flag together, since the wipe is checked on both.
    lips->SetColor({0.3f, 0, 0.6f, 1});
    woman->visualData.isLipsColorChanged = true;
    MWDraggableObject& pad = T("Pad");
    MWEMakeupRemover& remover = *pad.Get<MWEMakeupRemover>();
    HoldBottomAt(pad, At(woman->socketData.mask) - Vec2{0, 0.1f}, 0.3f);
    EXPECT_TRUE(remover.wasUsed);
    EXPECT_FALSE(woman->visualData.isLipsColorChanged);
    EXPECT_EQ(lips->GetColor(), woman->visualData.originalLipsColor);
    EXPECT_TRUE(pad.GetTransform().Find("Sprites/Used")->Owner().ActiveSelf()) << "it shows its smudges";
    LetGo();

    // The first wipe cleared the paint, so it is put on again; a flag that stays set then proves
    // the used pad did nothing.
    lips->SetColor({0.3f, 0, 0.6f, 1});
    woman->visualData.isLipsColorChanged = true;
    HoldBottomAt(pad, At(woman->socketData.mask) - Vec2{0, 0.1f}, 0.3f);
    EXPECT_TRUE(woman->visualData.isLipsColorChanged) << "used up";
    LetGo();

    // The pad outlives this call: `pad` and `remover` are read again below, which holds only
    // because it goes back to its place and is not freed.
    pad.DestroyMe();
    Frames(2);
    EXPECT_FALSE(remover.wasUsed);
    EXPECT_FALSE(pad.GetTransform().Find("Sprites/Used")->Owner().ActiveSelf());
}

TEST_F(Care, TheDyeColoursTheHairOnceAndTheGasMaskBreathesThreeSeconds) {
    MWDraggableObject& dye = T("Dye");
    MWEHairColor& colour = *dye.Get<MWEHairColor>();
    int changes = 0;
    // Taken before the dye comes near, so a change during the approach is still counted, at the
    // first swing.
    Engine::Color last = woman->visualData.hairRenderer->GetColor();
    HoldBottomAt(dye, At(woman->socketData.wig) - Vec2{0, 0.1f}, 0.2f);
    for (int i = 0; i < 4; ++i) {
        // Swings 0.3 right, then 0.3 left, twice over, ending where it began. A dye that worked on
        // every pass with a new colour would raise the count above 1.
        Away({0.3f * (i % 2 ? -1.f : 1.f), 0}, 0.1f);
        if (woman->visualData.hairRenderer->GetColor() != last) {
            ++changes;
            last = woman->visualData.hairRenderer->GetColor();
        }
    }
    EXPECT_EQ(changes, 1) << "dragged back and forth, it dyes once";
    EXPECT_TRUE(woman->visualData.isHairColorChanged);
    // C0 is the blue pair of the dye's #4F8FC0: 192 / 255 is about 0.753.
    EXPECT_NEAR(last.b, 0xC0 / 255.f, 0.01f);
    EXPECT_EQ(colour.charController.Get(), woman);
    LetGo();

    MWDraggableObject& mask = T("Gas mask");
    MWEGasMaskSound& breath = *mask.Get<MWEGasMaskSound>();
    Carry(Grip(mask), At(woman->socketData.mask) - Vec2{0, 0.2f});
    ASSERT_TRUE(woman->socketData.mask->Contains(mask));
    EXPECT_TRUE(breath.Breathing());
    // Breathing had begun by the time the mask was in place, so 3.2 s more is surely past the
    // three.
    RunFor(3.2f);
    EXPECT_FALSE(breath.Breathing()) << "three seconds";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

class MoreCare : public Care {};

TEST_F(MoreCare, PerfumePuffsAtOnceThenAtMostEverySecondAndAHalf) {
    // With a rate of 0 the system emits nothing by itself, and each particle lives 5 s, longer
    // than the hold lasts. None dies before the last count, so the number of particles is the
    // number of puffs.
    LoadScene(R"(
- name: Puff
  active: false
  ParticleSystem: {playOnAwake: false, loop: false, rateOverTime: 0, startLifetime: {min: 5, max: 5}}
- name: Scent
  use: care/perfume
  at: [-3.6, -3]
  MWIdentifier: {ID: 20030}
  children:
    - {name: Spray, MWEInstantiateParticleSystem: {particlePrefab: /Puff}}
)");
    Frames(2);
    MWDraggableObject& perfume = *Find("Scent").Get<MWDraggableObject>();
    Ref<Engine::ParticleSystem> spray = perfume.GetInChildren<MWEInstantiateParticleSystem>(true)->ParticleSystem();
    ASSERT_TRUE(spray);
    HoldBottomAt(perfume, At(woman->socketData.outfit), 0.1f);
    EXPECT_EQ(spray->ParticleCount(), 1) << "a puff at once";
    RunFor(1.2f);
    EXPECT_EQ(spray->ParticleCount(), 1) << "not again so soon";
    // Now 0.1 + 1.2 + 0.6 = 1.9 s since the approach ended: long enough for a second puff, too
    // short for a third.
    RunFor(0.6f);
    EXPECT_EQ(spray->ParticleCount(), 2) << "again after 1.6 s";
    LetGo();
}

TEST_F(MoreCare, APillowShowsWhetherAHeadRestsOnItAndTheBenchTakesScubaShoesOff) {
    LoadScene(R"(
- {name: Pillow, use: care/pillow, at: [0, -3], MWIdentifier: {ID: 20031}}
- name: Bench
  at: [-1.5, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true, maxAcceptedItems: -1}
  MWCRemoceScubaShoes: {}
- {name: Scuba fins, use: wearables/sneakers, at: [2, -3]}
- {name: Boots, use: wearables/boots, at: [3, -3]}
)");
    Frames(2);
    MWEPillow& pillow = *Find("Pillow").Get<MWEPillow>();
    // Fetches the sprite afresh at each call, so it shows the picture after the latest SetState.
    auto look = [&] { return pillow.MWO()->Sprites()->MainSprite()->GetSprite()->Name(); };
    pillow.SetState(0, true);
    EXPECT_EQ(look(), "pillow");
    pillow.SetState(2, true);
    EXPECT_EQ(look(), "pillow_flat");

    MWDraggableObject& fins = *Find("Scuba fins").Get<MWDraggableObject>();
    MWDraggableObject& boots = *Find("Boots").Get<MWDraggableObject>();
    // Asserted, because the check at the end that the fins are gone would also pass if they had
    // never been put on.
    ASSERT_TRUE(woman->socketData.shoes->Receive(fins));
    ASSERT_TRUE(baby->socketData.shoes->Receive(boots));
    Frames(10);
    MWSocket& bench = *Find("Bench").Get<MWSocket>();
    ASSERT_TRUE(bench.Receive(*woman->Get<MWDraggableObject>()));
    // Both dolls share the one bench, the baby in boots being the counterpart that shows the bench
    // does not strip every shoe.
    ASSERT_TRUE(bench.Receive(*baby->Get<MWDraggableObject>()));
    Frames(10);
    EXPECT_FALSE(woman->socketData.shoes->Contains(fins)) << "the scuba fins drop";
    EXPECT_TRUE(baby->socketData.shoes->Contains(boots)) << "other shoes stay on";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
