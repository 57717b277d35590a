// The bear bath played with fingers over a room: the first shower of a teddy never soaped pays nothing, the mud
// lever dirties it, the soap foams it, the shower washes it (paying the foam's factor) and fills the tub, the dryer
// dries it, the brush smooths the fur it raised and the toothbrush's sixth blob pays; the bear's steps on their own.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/minigames/bear_bath/bath_powerups.hpp"
#include "features/minigames/bear_bath/bath_tools.hpp"
#include "features/minigames/bear_bath/bath_tub.hpp"
#include "features/minigames/bear_bath/bear.hpp"
#include "features/minigames/bear_bath/bubbles.hpp"
#include "features/minigames/bear_bath/flying_diamond.hpp"
#include "features/minigames/bear_bath/rubber_duck.hpp"
#include "features/minigames/bear_bath/soap_dish.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_screens.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Fixture for the bath tests: it opens the overlay, keeps raw pointers to the parts under test and
// leaves the game past its start screen. The pointers belong to the open scene and its data, so
// they are good only while the overlay stays loaded.
struct BearBath : MinigameTest {
    MinigameController_Bear* game = nullptr;
    BearController* bear = nullptr;
    MinigameController_BathTub* tub = nullptr;
    CurrencyType* hearts = nullptr;

    // The checks here are EXPECT and not ASSERT because a gtest ASSERT returns from the function,
    // which a constructor does not allow. With no start screen the failure is recorded and the tap
    // is skipped, so screens[0] is not read from an empty list.
    BearBath() {
        game = dynamic_cast<MinigameController_Bear*>(&Open("overlays/bear_bath"));
        bear = Find("Teddy bath/Teddy").Get<BearController>().Get();
        tub = Find("Teddy bath/Water").Get<MinigameController_BathTub>().Get();
        hearts = game->heartsCurrency.Get();
        std::vector<Ref<Engine::SceneObject>> screens = game->ShownScreens();
        EXPECT_EQ(screens.size(), 1u) << "the game opens on its start screen";
        if (!screens.empty())
            TapWidget(screens[0]->GetInChildren<MinigameStartScreen>()->playButton->Owner());
    }
    int Hearts() const { return hearts->Amount(); }
    // A thing of the bath by its name, wherever it went (a carried thing moves into the floor it stands on).
    Engine::SceneObject& Thing(std::string_view name) {
        // A depth-first walk with its own stack over every root of the overlay. The last thing
        // pushed is looked at first, so when two things share a name the one under the later root
        // or later sibling wins; names looked up this way should be unique.
        std::vector<Engine::Transform*> open;
        for (Engine::SceneObject* root : world.FindScene("overlays/bear_bath")->Roots())
            open.push_back(&root->GetTransform());
        while (!open.empty()) {
            Engine::Transform* t = open.back();
            open.pop_back();
            if (t->Owner().Name() == name)
                return t->Owner();
            for (Engine::Transform* c : t->Children())
                open.push_back(c);
        }
        // Throwing ends the test with the missing name in the message, where a null result would
        // crash at the first use.
        throw std::runtime_error("no " + std::string(name));
    }
    Vec2 At(std::string_view name) { return Thing(name).GetTransform().Position().XY(); }
    Vec2 Bear() { return bear->GetTransform().Position().XY(); }
    // A finger takes the tool, carries it to the point, rubs there for the frames given and puts it back; `look`
    // is told after every frame of the rub.
    void Rub(std::string_view tool, Vec2 to, int frames, float wiggle = 0.3f, const std::function<void()>& look = {}) {
        // Read once before the touch, because the tool moves with the finger and this is also the
        // place it must be brought back to.
        const Vec2 from = At(tool);
        Engine::TouchScript::Down(1, Pixel(from));
        Frames(2);
        // Ten moves of a tenth of the way, one per frame: from x 0 to x 5 the finger passes 0.5,
        // 1, 1.5 and so on and stands exactly on the point at i = 10. The tool can already touch
        // the teddy on the way in and out, so the frames given are the least contact, not the
        // whole of it.
        for (int i = 1; i <= 10; ++i) {
            Engine::TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / 10)));
            Frames(1);
        }
        for (int i = 0; i < frames; ++i) {
            // Even frames go left and odd ones right, so with a wiggle of 0.3 the finger jumps 0.6
            // from one frame to the next. A tool that works only while moving is thus kept at
            // work.
            Engine::TouchScript::Move(1, Pixel(to + Vec2{(i % 2 ? wiggle : -wiggle), 0}));
            Frames(1);
            // Called after the frame has run, so it sees the state this move led to, and exactly
            // as many times as there are rub frames.
            if (look)
                look();
        }
        // Back where it was, and held still there before it is let go, so that it is put down rather than thrown.
        for (int i = 1; i <= 10; ++i) {
            Engine::TouchScript::Move(1, Pixel(to + (from - to) * (static_cast<float>(i) / 10)));
            Frames(1);
        }
        Frames(15);
        Engine::TouchScript::Up(1, Pixel(from));
        // Time for the tool to settle where it was let go before the caller checks sockets or
        // payments.
        Frames(30);
    }
};

// One long run, because each step needs the state the one before it left: mud, then foam, then a
// clean wet teddy, then a dry one with tufts, then paste. The hearts are read afresh before each
// paid step so that every payment is checked alone.
TEST_F(BearBath, EveryStepOfTheBathPaysTheFirstShowerOfAnUnsoapedTeddyNothing) {
    const int start = Hearts();
    ASSERT_FALSE(bear->isClean);
    Rub("Shower head", Bear(), 20);
    EXPECT_TRUE(bear->isClean);
    EXPECT_EQ(Hearts(), start) << "the first clean pays the game's reward times 0";
    EXPECT_EQ(game->missionCounter, 1) << "but counts as a step";
    EXPECT_EQ(bear->prevFoamRewardValue, 1);

    Tap(Pixel(At("Mud lever")));
    EXPECT_FALSE(bear->isClean);
    EXPECT_FLOAT_EQ(bear->Dirt(), 1);
    EXPECT_EQ(bear->Wetness(), 0);
    RunFor(1.2f);

    Rub("Soap", Bear(), 30);
    EXPECT_GT(bear->foamPieces.size(), 10u);
    EXPECT_TRUE(bear->isFoam);

    // Each frame of the shower on the teddy washes a blob off and some mud; once both are gone it is clean.
    const int soapy = Hearts();
    // The check that follows is a lower bound, since the factor paid depends on which blob happens
    // to be washed off last.
    Rub("Shower head", Bear(), 120);
    EXPECT_TRUE(bear->isClean);
    EXPECT_TRUE(bear->foamPieces.empty());
    EXPECT_LE(bear->Dirt(), 0);
    EXPECT_GE(Hearts(), soapy + 1) << "the clean pays the factor of the last blob washed off";
    EXPECT_GT(bear->Wetness(), 100);
    EXPECT_GT(tub->Level(0), 0.2f) << "the shower fills the tub";

    const int washed = Hearts();
    // The dryer is held two units to the side of the teddy and still dries it. The wetness above
    // 100 checked before gives it real work to do, and the exact payment afterwards shows that
    // drying pays once, however many frames the dryer stays on.
    Rub("Hair dryer", Bear() + Vec2{2, 0}, 200);
    EXPECT_TRUE(bear->isDry);
    EXPECT_LE(bear->Wetness(), 0);
    EXPECT_EQ(Hearts(), washed + 4 * game->rewardAmount) << "dry with the dryer: four times the reward";
    EXPECT_FALSE(bear->activeFurPieces.empty()) << "drying raises tufts of fur";
    EXPECT_TRUE(Thing("Dryer hook").Get<MWSocket>()->Contains(*Thing("Hair dryer").Get<MWDraggableObject>()))
        << "the dryer goes back to its hook";

    const int dried = Hearts();
    // Brushed tufts leave the list, so the front one and its place are read anew each round. The
    // guard stops after ten rounds, so a tuft that will not go fails the check below instead of
    // hanging the test.
    for (int guard = 0; guard < 10 && !bear->activeFurPieces.empty(); ++guard) {
        const Vec2 tuft = bear->activeFurPieces.front()->GetTransform().Position().XY();
        // The small wiggle of 0.05 keeps the brush on the one tuft it was brought to.
        Rub("Fur brush", tuft, 4, 0.05f);
    }
    EXPECT_TRUE(bear->activeFurPieces.empty());
    EXPECT_TRUE(bear->isBrushed);
    EXPECT_EQ(Hearts(), dried + 4 * game->rewardAmount) << "the last tuft brushed pays four times";

    const int brushed = Hearts();
    // The rub goes on after the sixth blob is due, so the exact count checks the limit, and the
    // exact payment shows that the extra rubbing earns nothing more.
    Rub("Toothbrush", Bear(), 240, 0.4f);
    EXPECT_EQ(bear->toothPastaActive.size(), 6u) << "one blob each half second, six at most";
    EXPECT_EQ(Hearts(), brushed + game->rewardAmount) << "the sixth blob pays";
}

// The towel rubs to and fro while it is over the teddy and rests once it leaves; the toothbrush scrubs at each blob.
TEST_F(BearBath, TheTowelRubsOverTheTeddyAndTheHeldToothbrushCarriesPasteAndScrubsAtEachBlob) {
    Engine::Animator& towel = *Thing("Towel").Get<Engine::Animator>();
    Engine::Animator& brush = *Thing("Toothbrush").Get<Engine::Animator>();
    // The controllers must drive the very animators watched here, or the state names read below
    // would say nothing about them.
    ASSERT_EQ(Thing("Towel").Get<TowelController>()->animation.Get(), &towel);
    ASSERT_EQ(Thing("Toothbrush").Get<ToothBrushController>()->animation.Get(), &brush);
    int rubbing = 0, scrubbing = 0;
    // The comparison adds 1 for a frame spent in the rub state and 0 otherwise, so the check below
    // asks for more than half of the 60 frames.
    Rub("Towel", Bear(), 60, 0.3f, [&] { rubbing += towel.StateName() == "rub"; });
    EXPECT_GT(rubbing, 30);
    EXPECT_EQ(towel.StateName(), "still") << "away from the teddy";
    // Held, the brush shows its paste; put back, it is bare again.
    Engine::SpriteRenderer& picture =
        *Thing("Toothbrush").GetTransform().Find("Sprites/Picture")->Owner().Get<Engine::SpriteRenderer>();
    // Taken before the brush is touched, as the picture that both the held and the put-back brush
    // are compared with.
    const Ref<Engine::Sprite> bare = picture.GetSprite();
    int pasted = 0;
    // Two counts from one rub: frames spent scrubbing, which come and go with the blobs, and
    // frames with a picture other than the bare one, which must be all 120.
    Rub("Toothbrush", Bear(), 120, 0.4f, [&] {
        scrubbing += brush.StateName() == "scrub";
        pasted += picture.GetSprite() != bare;
    });
    EXPECT_GT(scrubbing, 20);
    EXPECT_EQ(pasted, 120) << "the held brush carries its paste";
    EXPECT_EQ(picture.GetSprite(), bare);
    RunFor(1); // the last blob's second scrub comes half a second after it
    EXPECT_EQ(brush.StateName(), "still");
}

TEST_F(BearBath, ADiamondFliesToTheScreensTopLeftCornerInHalfASecondAndGoes) {
    Engine::Camera* camera = GameCamera();
    ASSERT_NE(camera, nullptr);
    // The corner aimed at is the left edge and y plus height, as y grows upwards. With the teddy
    // at (0, 0) and the corner at (-8, 5), the diamond should be near (-4, 2.5) after half its
    // time.
    const Engine::Rect shown = camera->WorldRect();
    Engine::SceneObject& diamond = Make("Diamond");
    diamond.GetTransform().SetPosition(Vec3(Bear()));
    diamond.Add<DiamondBehaviour>();
    // The reference empties when the object is destroyed, which is how the end of the flight is
    // seen; the plain diamond reference must not be used after that.
    Ref<Engine::SceneObject> alive(&diamond);
    RunFor(0.25f);
    ASSERT_TRUE(alive);
    const Vec2 halfway = (Bear() + Vec2{shown.x, shown.y + shown.height}) * 0.5f; // a straight line at a steady pace
    EXPECT_NEAR(diamond.GetTransform().Position().x, halfway.x, 0.3f);
    EXPECT_NEAR(diamond.GetTransform().Position().y, halfway.y, 0.3f);
    // Together with the first quarter second this makes 0.6 s, a little over the half second of
    // the flight.
    RunFor(0.35f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Thing("Splat").Get<Mud>()) << "the mud pictures are marked";
}

TEST_F(BearBath, TheShowerFillsTheTubAndItDrainsAWhileAfter) {
    const float low = tub->Level(0);
    // Each call flips the shower: the first starts the filling, the next stops it. The tests rely
    // on this, so the calls must be counted to know which way the water goes.
    tub->OnShowerOn();
    EXPECT_TRUE(tub->isIncreasing);
    RunFor(6);
    EXPECT_GE(tub->Level(0), MinigameController_BathTub::Full);
    EXPECT_GT(tub->Level(1), low);
    tub->OnShowerOn();
    EXPECT_FALSE(tub->isIncreasing);
    // Ten seconds is inside the 15 s wait, so the level must still be full, give or take 0.01.
    RunFor(10);
    const float full = tub->Level(1);
    EXPECT_GE(full, MinigameController_BathTub::Full - 0.01f) << "nothing drains before 15 s";
    // Back on within the wait: the drain never starts and filling goes on.
    tub->OnShowerOn();
    EXPECT_TRUE(tub->isIncreasing);
    tub->OnShowerOn();
    // The shower is off again here, so these 30 s cover the whole 15 s wait and leave about as
    // long for the water to fall.
    RunFor(30);
    EXPECT_LT(tub->Level(1), full);
}

// The bear's methods are called directly, without tools or fingers, so that the effect of a single
// call can be counted.
TEST_F(BearBath, DryingADirtyTeddyDoesNothingAndFoamWithPasteWashesOneOfEach) {
    bear->MakeBearDirty();
    const int before = Hearts();
    // A hundred calls would be ample drying for a clean teddy; on a dirty one they must raise no
    // fur and pay nothing.
    for (int i = 0; i < 100; ++i)
        bear->DryBear();
    EXPECT_TRUE(bear->activeFurPieces.empty());
    EXPECT_EQ(Hearts(), before);

    for (int i = 0; i < 3; ++i)
        bear->SoapBear(Ref<Engine::SceneObject>(&Find("Bath pieces/Foam")), bear->GetTransform().Position());
    for (int i = 0; i < 2; ++i)
        bear->ToothBrushBear();
    Frames(1);
    const int wet = bear->Wetness();
    // One call takes one blob from each list, so three of foam become two and two of paste become
    // one.
    bear->CleanBear();
    EXPECT_EQ(bear->foamPieces.size(), 2u);
    EXPECT_EQ(bear->toothPastaActive.size(), 1u);
    // The gain is cut to a whole number: a speed of 0.05 would give 12.5 and add 12. The expected
    // value is cut the same way, so a change of rounding in the bear shows here.
    EXPECT_EQ(bear->Wetness(), wet + static_cast<int>(bear->cleaningSpeed * 250));
}

TEST_F(BearBath, APowerUpsToolIsWiredToTheTeddyAndItsSocket) {
    auto* dryer = Find("Bath buttons/Power-ups/Dryer").Get<Powerup_Hairdryer>().Get();
    // The power-up is paid for from its own currency, so one must be owned before its button is
    // tapped.
    dryer->powerupCurrency->SetAmount(1);
    TapWidget(dryer->PowerUpButton->Owner());
    ASSERT_TRUE(dryer->powerupObject);
    auto tool = dryer->powerupObject->Get<HairdryerController>();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->bearTransform.Get(), &bear->GetTransform());
    // The spawned tool is compared with the scene's own teddy and socket by identity, because a
    // copy gets these references only from the power-up that made it.
    EXPECT_EQ(tool->socketTransform, dryer->acceptedSocket);
    TapWidget(dryer->XButton->Owner());
    // The tool is looked for a frame after the close button, once its removal has taken effect.
    Frames(1);
    EXPECT_FALSE(dryer->powerupObject);
}

TEST_F(BearBath, ABottleSetIntoTheMachineBlowsBubblesForTenSecondsAndPaysAnywhereElseItGoesBack) {
    auto* machine = Thing("Bubble machine").Get<Bubblemaker>().Get();
    auto* bottle = Thing("Bubble bottle").Get<BubbleBottle>().Get();
    auto* spot = Thing("Bottle spot").Get<MWSocket>().Get();
    auto* draggable = Thing("Bubble bottle").Get<MWDraggableObject>().Get();
    const int before = Hearts();

    // Let go over the floor, it goes back to its spot.
    const Vec2 from = At("Bubble bottle");
    Engine::TouchScript::Down(1, Pixel(from));
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
        Engine::TouchScript::Move(1, Pixel(from + Vec2{0.25f * static_cast<float>(i), 0.1f}));
        Frames(1);
    }
    // The finger rests before letting go so that the bottle is dropped rather than thrown, and the
    // frames after the release give it time to travel home.
    Frames(15);
    Engine::TouchScript::Up(1, Pixel(from + Vec2{2.5f, 1}));
    Frames(40);
    EXPECT_TRUE(spot->Contains(*draggable));

    Carry(At("Bubble bottle"), At("Bubble machine"));
    EXPECT_TRUE(machine->socket->Contains(*draggable)) << "the machine takes the bottle";
    EXPECT_TRUE(machine->isSpining);
    EXPECT_TRUE(bottle->particle->IsPlaying());
    // Counted from before the failed trip over the floor, so this also shows that the trip paid
    // nothing.
    EXPECT_EQ(Hearts(), before + bottle->rewardAmount * game->rewardAmount);
    RunFor(10.5f);
    EXPECT_FALSE(machine->isSpining) << "ten seconds of bubbles";
}

TEST_F(BearBath, TheRainbowBottleComesWithTheMachineAndItsSockets) {
    auto* rainbow = Find("Bath buttons/Power-ups/Rainbow bottle").Get<Powerup_RainbowBottle>().Get();
    rainbow->powerupCurrency->SetAmount(1);
    TapWidget(rainbow->PowerUpButton->Owner());
    ASSERT_TRUE(rainbow->powerupObject);
    auto copy = rainbow->powerupObject->Get<BubbleBottle>();
    ASSERT_TRUE(copy);
    // The bottle made by the power-up must share the sockets, machine and particles the power-up
    // holds; being the same objects is what is checked, not merely being set.
    EXPECT_EQ(copy->acceptedSocket, rainbow->_acceptedSocket);
    EXPECT_EQ(copy->defaultSocket, rainbow->_defaultSocket);
    EXPECT_EQ(copy->bubblemaker, rainbow->bubblemaker);
    EXPECT_EQ(copy->particle, rainbow->particleSystem);
    EXPECT_EQ(rainbow->powerupCurrency->Amount(), 0);
    EXPECT_EQ(game->activePowerup.Get(), rainbow);
    EXPECT_TRUE(rainbow->XButton->Owner().ActiveSelf());
}

TEST_F(BearBath, TheDuckSwimsInAFullTubAndGoesBackToItsShelfWhenTheWaterIsLow) {
    auto* water = Thing("Water socket").Get<WaterSocketController>().Get();
    auto* shelf = Thing("Duck shelf").Get<MWSocket>().Get();
    auto* duck = Thing("Rubber duck").Get<MWDraggableObject>().Get();
    // The first half of the test means something only in a tub below the low mark, so a fuller
    // starting tub stops it here.
    ASSERT_LT(tub->Level(0), WaterSocketController::LowWater);
    Carry(At("Rubber duck"), At("Water socket"));
    EXPECT_TRUE(shelf->Contains(*duck)) << "a near-empty tub sends the duck back at once";
    EXPECT_FALSE(water->Swimming());

    // Four seconds of filling must lift the water to the low mark; the tub need not be full for
    // the duck to swim.
    tub->OnShowerOn();
    RunFor(4);
    ASSERT_GE(tub->Level(0), WaterSocketController::LowWater);
    Carry(At("Rubber duck"), At("Water socket"));
    EXPECT_TRUE(water->Swimming());
    // Measured against its parent, so a move of the tub as a whole would not count as swimming.
    const float x = duck->GetTransform().LocalPosition().x;
    RunFor(8.5f);
    EXPECT_NE(duck->GetTransform().LocalPosition().x, x) << "it swims";
    EXPECT_TRUE(water->Swimming());

    // The tub drains: at the end of its stroke the duck goes home.
    tub->OnShowerOn();
    // The 15 s wait and then a minute for the water to fall below the mark and for the duck to
    // finish the stroke it is on.
    RunFor(15 + 60);
    EXPECT_FALSE(water->Swimming());
    EXPECT_TRUE(shelf->Contains(*duck));
}

TEST_F(BearBath, TheSoapDishTakesOnlyASoap) {
    auto* dish = Thing("Soap dish").Get<MWSocket>().Get();
    auto* soap = Thing("Soap").Get<MWDraggableObject>().Get();
    ASSERT_TRUE(dish->Contains(*soap));
    // Two components share the dish: the socket holds the thing, and the chair socket is asked
    // whether a thing is of an accepted kind.
    auto* chair = Thing("Soap dish").Get<ChairSocket>().Get();
    EXPECT_FALSE(chair->Accepts(*Thing("Toothbrush").Get<MWDraggableObject>()));
    auto* purple = Find("Bath pieces/Purple soap").Get<MWDraggableObject>().Get();
    ASSERT_NE(purple, nullptr);
    EXPECT_TRUE(chair->Accepts(*purple)) << "a copy of the purple soap would pass too";
    // The soap is carried off first so that the dish is empty. The toothbrush is then turned away
    // for its kind and not for want of room, and the same empty dish takes the soap back.
    Carry(At("Soap"), Bear() + Vec2{0, 2.5f});
    EXPECT_FALSE(dish->Contains(*soap));
    EXPECT_FALSE(dish->Receive(*Thing("Toothbrush").Get<MWDraggableObject>())) << "the dish refuses a toothbrush";
    EXPECT_TRUE(dish->Receive(*soap));
}

} // namespace
} // namespace Mirrowen::Features::Testing
