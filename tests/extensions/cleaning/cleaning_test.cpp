// Cleaning by real touches: things thrown into the bin leave it at the end of the frame, even two at once and even
// when a save comes first, and a feather duster held over dust wipes it away until it grows back.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/singletons/manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/data_asset.hpp"
#include "extensions/cleaning/broom.hpp"
#include "extensions/cleaning/dust.hpp"
#include "extensions/cleaning/feather_duster.hpp"
#include "extensions/cleaning/leaf_blower.hpp"
#include "extensions/cleaning/mop.hpp"
#include "extensions/cleaning/toilet_paper.hpp"
#include "extensions/cleaning/toilet_paper_holder.hpp"
#include "extensions/cleaning/trash_can.hpp"
#include "extensions/cleaning/vacuum_cleaner.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// The room holds a bin, two paper balls, a patch of dust and a duster. The fixture keeps the bin's
// socket and a count of what that socket has received, which the tests read beside `InBin`.
class Cleaning : public ExtensionsTest {
protected:
    Cleaning() {
        Room(R"(
- {name: Bin, use: cleaning/trash_can, at: [-4, -3.4], with: {id: 24801}}
- {name: Paper, use: cleaning/paper_ball, at: [-1, -2.9], with: {id: 24802}}
- {name: Paper2, use: cleaning/paper_ball, at: [0, -2.9], with: {id: 24803}}
- {name: Dust, use: cleaning/dust, at: [3, -1], with: {respawn: 2}}
- {name: Duster, use: cleaning/duster, at: [5, -2.8], with: {id: 24804}}
)");
        bin = Find("Bin").Get<Core::MWSocket>().Get();
        // This counts arrivals, not contents. A thing that came in and was cleared out leaves the
        // count raised, so a test can tell it from a throw that missed.
        bin->OnReceivedObject.Add(nullptr, [this](Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) { ++thrown; });
    }
    // True if the thing hangs anywhere below the bin or the socket still counts something, even
    // some other thing. A false answer therefore says both that this thing is out and that the
    // socket is empty.
    bool InBin(const MWBehaviour& thing) {
        return thing.GetTransform().IsChildOf(&bin->GetTransform()) || bin->Count() > 0;
    }
    Core::MWDraggableObject& Thing(const char* name) { return *Find(name).Get<Core::MWDraggableObject>(); }

    Core::MWSocket* bin = nullptr;
    int thrown = 0;
};

TEST_F(Cleaning, AThingThrownAwayIsGoneAtTheEndOfThatFrame) {
    Core::MWDraggableObject& paper = Thing("Paper");
    Carry(paper.WorldPosition(), bin->WorldPosition() + Vec2{0, 1.2f});
    // Without this count, the next check would also pass for a paper that never reached the bin.
    EXPECT_EQ(thrown, 1);
    EXPECT_FALSE(InBin(paper)) << "the bin keeps nothing";
}

// Two things at once, and a save in the same frame: neither is left in the bin to be saved there.
TEST_F(Cleaning, NothingStaysInTheBinWhenTwoComeAtOnceOrASaveComesFirst) {
    Core::MWDraggableObject& one = Thing("Paper");
    Core::MWDraggableObject& two = Thing("Paper2");
    // Both passes throw the same two papers, so the second one also needs them to be usable again
    // after the first. The count starts from zero each time and must reach 2.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "a save in the same frame" : "two in one frame");
        thrown = 0;
        // The socket is handed both papers directly, with no frame run in between. Carrying them
        // by touch would spread the arrivals over several frames and lose the case of two at once.
        bin->Receive(one, false, true);
        bin->Receive(two, false, true);
        EXPECT_EQ(thrown, 2);
        if (save) {
            // The save is raised before a frame has run, and the two checks below follow it at
            // once. The bin must be emptied by the save moment itself, not by the end of the
            // frame.
            Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
            EXPECT_FALSE(InBin(one));
            EXPECT_FALSE(InBin(two));
        }
        Frames(1);
        EXPECT_FALSE(InBin(one));
        EXPECT_FALSE(InBin(two));
        Frames(60);
    }
}

TEST_F(Cleaning, AFeatherDusterWipesDustAwayAndItComesBack) {
    MWEDust& dust = *Find("Dust").Get<MWEDust>();
    MWEDuster& duster = *Find("Duster").Get<MWEDuster>();
    auto& held = *Find("Duster/Sprites/Held").Get<Engine::SpriteRenderer>();
    auto& resting = *Find("Duster/Sprites/Picture").Get<Engine::SpriteRenderer>();
    ASSERT_TRUE(dust.IsPresent());
    EXPECT_TRUE(resting.Enabled());
    EXPECT_FALSE(held.Enabled());

    const Vec2 from = duster.WorldPosition();
    TouchScript::Down(1, Pixel(from));
    Frames(20);
    Vec2 finger = from;
    // Eight moves, one frame each, lead the finger along a straight line. With the duster at (5,
    // -2.8) and the dust at (3, -1), a step is (-0.25, 0.225). The cast matters: whole-number
    // division would give 0 until the last step.
    for (int i = 1; i <= 8; ++i) {
        finger = from + (dust.WorldPosition() - from) * (static_cast<float>(i) / 8);
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    // The held duster need not sit exactly under the finger, so the gap that is left is measured
    // and added. If the duster ends 0.5 to the right of the dust, the finger goes 0.5 further
    // left.
    finger = finger + (dust.WorldPosition() - duster.WorldPosition());
    TouchScript::Move(1, Pixel(finger));
    Frames(2);
    EXPECT_TRUE(held.Enabled()) << "held, it stands up";
    EXPECT_FALSE(resting.Enabled());
    EXPECT_TRUE(duster.IsDusting());
    // The two waits bracket the wiping time: the dust must outlast the first 1.2 s and be gone
    // once 1.8 s have passed.
    RunFor(1.2f);
    EXPECT_TRUE(dust.IsPresent()) << "not yet: it takes a moment";
    RunFor(0.6f);
    EXPECT_FALSE(dust.IsPresent());
    // `IsPresent` turns false before the picture has to be invisible, so the colour gets another
    // second to fade before its alpha is read.
    RunFor(1);
    EXPECT_LT(dust.sprite->GetColor().a, 0.05f) << "faded away";
    TouchScript::Up(1, Pixel(finger));
    Frames(30);
    EXPECT_FALSE(duster.IsDusting());
    EXPECT_TRUE(resting.Enabled());
    EXPECT_FALSE(held.Enabled());
    // The room sets `respawn` to 2. The finger is up by now and the duster no longer dusts, so
    // nothing wipes the dust while this wait lets it return.
    RunFor(3);
    EXPECT_TRUE(dust.IsPresent()) << "grown back";
    EXPECT_FLOAT_EQ(dust.sprite->GetColor().a, 1);
}

TEST_F(Cleaning, InfiniteDustStaysHoweverLongItIsWiped) {
    MWEDust& dust = *Find("Dust").Get<MWEDust>();
    dust.infinite = true;
    // The wipe is called directly, without the duster. `infinite` is set after the room is built,
    // so it has to be respected at the moment of wiping; the full alpha a second later shows no
    // fading either.
    dust.Dust();
    RunFor(1);
    EXPECT_TRUE(dust.IsPresent());
    EXPECT_FLOAT_EQ(dust.sprite->GetColor().a, 1);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

class Sweeping : public ExtensionsTest {
protected:
    Sweeping() {
        Room(R"(
- {name: Broom, use: cleaning/broom, at: [0, -2], with: {id: 24805}}
)");
        broom = Find("Broom").Get<MWEBroom>().Get();
    }
    // A finger moves the broom along the floor, a step each frame.
    void Push(Vec2& finger, float dx, int frames) {
        // The finger is passed by reference, so the next push goes on from where this one ended.
        // Ten frames at 0.05 move it 0.5 to the right, and ten at -0.05 bring it back.
        for (int i = 0; i < frames; ++i) {
            finger.x += dx;
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
    }
    MWEBroom* broom = nullptr;
};

TEST_F(Sweeping, ABroomPuffsAtEveryTurnAndWhenItStopsAndRunsOutItsSwing) {
    Vec2 finger = broom->WorldPosition();
    TouchScript::Down(1, Pixel(finger));
    Frames(20);
    // Lifted, its brush would leave the floor: the finger brings the brush back down to it.
    finger.y -= broom->BrushPoint().y - (FloorY - 0.2f);
    TouchScript::Move(1, Pixel(finger));
    Frames(3);
    // Picking the broom up and lowering it may already have puffed, so later counts are compared
    // with this one instead of zero.
    const int lifted = broom->Puffs();
    Push(finger, 0.05f, 10);
    Push(finger, -0.05f, 10);
    EXPECT_EQ(broom->Puffs(), lifted + 1) << "moved right, then left: a puff at the turn";
    EXPECT_TRUE(broom->IsSwinging());
    // No move is sent during these frames, so the broom sees a finger that is down but still.
    Frames(2);
    EXPECT_EQ(broom->Puffs(), lifted + 2) << "one more as it comes to rest";
    RunFor(2.5f);
    EXPECT_FALSE(broom->IsSwinging()) << "held still, the swing runs out";
    EXPECT_NEAR(broom->LocalRotation(), 0, 0.01f);
    // The swing is started afresh so that the release meets a broom in motion. Let go, it must be
    // upright after one frame, where holding it still was given 2.5 s.
    Push(finger, 0.05f, 10);
    EXPECT_TRUE(broom->IsSwinging());
    TouchScript::Up(1, Pixel(finger));
    Frames(1);
    EXPECT_FALSE(broom->IsSwinging()) << "let go, it stands up at once";
    EXPECT_NEAR(broom->LocalRotation(), 0, 0.01f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

class ToiletPaper : public ExtensionsTest {
protected:
    ToiletPaper() {
        // The pool manager counts the sheets left on a roll.
        Engine::ContentIssues issues;
        // The asset is read straight from the content folder and woken by hand, before the room is
        // built, so the pools are ready when the roll and its sheets load.
        pools = Engine::ReadDataAsset(ContentFolder(), "managers/pools", issues);
        if (auto* m = dynamic_cast<Core::IManager*>(pools))
            m->HandleAwake();
        Room(R"(
- {name: Holder, use: cleaning/toilet_paper_holder, at: [0, 1], with: {id: 24810}}
- {name: Roll, use: cleaning/toilet_paper, at: [-3, -2.8], with: {id: 24811, sheet1: 24812, sheet2: 24813, sheet3: 24814}}
)");
        holder = Find("Holder").Get<MWEToiletPaperHolder>().Get();
        roll = Find("Roll").Get<MWEToiletPaper>().Get();
        socket = Find("Holder").Get<Core::MWSocket>().Get();
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(30);
    }
    // This looks at the hierarchy, while the holder's `HasRoll` tells whether there is a usable
    // roll. The two can differ: after the last sheet `HasRoll` is checked at once, but the tube
    // gets a second to fall before `Hanging` is.
    bool Hanging() const { return roll->GetTransform().IsChildOf(&socket->GetTransform()); }
    // The fixture read the pools itself and so destroys them itself. The pointer is null if
    // reading failed, and the asset may already be destroyed by the time the destructor runs.
    ~ToiletPaper() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
    }
    Engine::DataAsset* pools = nullptr;
    MWEToiletPaperHolder* holder = nullptr;
    MWEToiletPaper* roll = nullptr;
    Core::MWSocket* socket = nullptr;
};

TEST_F(ToiletPaper, AHungRollGivesASheetPerTapAndFallsOffEmptyAfterTheLast) {
    socket->Receive(*roll->Get<Core::MWDraggableObject>(), false, true);
    Frames(2);
    ASSERT_TRUE(Hanging());
    EXPECT_TRUE(holder->HasRoll());
    EXPECT_EQ(holder->SheetsLeft(), 3);
    const Vec2 sheets = socket->WorldPosition() + Vec2{0.5f, 0.3f};
    // The roll starts with three sheets, so these two taps leave 2 and then 1, with the roll still
    // hanging. The third tap stands apart because it ends the roll: `HasRoll` turns false and
    // `isEmpty` true.
    for (int left : {2, 1}) {
        Tap(sheets);
        EXPECT_EQ(holder->SheetsLeft(), left);
        EXPECT_TRUE(Hanging());
    }
    Tap(sheets);
    EXPECT_FALSE(holder->HasRoll());
    EXPECT_TRUE(roll->isEmpty);
    RunFor(1);
    EXPECT_FALSE(Hanging()) << "the empty tube falls off";
    socket->Receive(*roll->Get<Core::MWDraggableObject>(), false, true);
    RunFor(1);
    EXPECT_FALSE(Hanging()) << "an empty tube is not hung up";
    // `DestroyMe` puts the roll back for reuse here and does not delete it. The same pointer is
    // read afterwards and must find `isEmpty` cleared.
    roll->Get<Core::MWDraggableObject>()->DestroyMe();
    Frames(30);
    EXPECT_FALSE(roll->isEmpty) << "back from its box, it is full";
}

TEST_F(ToiletPaper, ARollWithNothingOnItIsAnEmptyTubeAtOnce) {
    // The sheets are removed before the roll is hung, so the holder receives a roll that has none
    // to give. It must notice within two frames, without a tap.
    for (const char* sheet : {"Roll/Sheets/Pool/Sheet1", "Roll/Sheets/Pool/Sheet2", "Roll/Sheets/Pool/Sheet3"})
        Engine::DestroyImmediate(Find(sheet));
    roll->spawner->availItemsCount = -1;
    socket->Receive(*roll->Get<Core::MWDraggableObject>(), false, true);
    Frames(2);
    EXPECT_FALSE(holder->HasRoll());
    EXPECT_TRUE(roll->isEmpty);
    RunFor(1);
    EXPECT_FALSE(Hanging()) << "the holder is free for the next roll";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

class Blowing : public ExtensionsTest {
protected:
    Blowing() {
        Room(R"(
- {name: Blower, use: cleaning/leaf_blower, at: [-3, -2.7], with: {id: 24820}}
- {name: Leafpile, use: cleaning/leaf_pile, at: [3, -3.4]}
)");
        blower = Find("Blower").Get<MWELeafBlower>().Get();
        // `Stage` is a static function that takes a transform, so the pile is kept as one and not
        // as a component.
        pile = &Find("Leafpile").GetTransform();
    }
    MWELeafBlower* blower = nullptr;
    Engine::Transform* pile = nullptr;
};

TEST_F(Blowing, ALeafBlowerBlowsAPileAwayAStageASecondAndItGrowsBack) {
    // Stages run from 3, the full pile, down to 0, the smallest one still there; -1 means that it
    // is gone.
    ASSERT_EQ(MWELeafBlower::Stage(*pile), 3);
    const Vec2 from = blower->WorldPosition();
    TouchScript::Down(1, Pixel(from));
    Frames(20);
    // The tube's reach brought over the pile, the blower to its right.
    const Vec2 reach =
        Vec2{blower->targetPoint->GetTransform().Position().x, blower->targetPoint->GetTransform().Position().y};
    // The finger holds the blower, but it is the target point that has to arrive, 0.5 above the
    // pile's position. So the finger moves by the gap between those two points. With the target at
    // (-4, -2) and the pile at (3, -3.4), the shift is (7, -0.9).
    const Vec2 to = from + Vec2{pile->Position().x - reach.x, pile->Position().y + 0.5f - reach.y};
    Vec2 finger = from;
    for (int i = 1; i <= 8; ++i) {
        finger = from + (to - from) * (static_cast<float>(i) / 8);
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    // The first shift was measured before the move, and the target point may sit differently on
    // the blower afterwards. The gap is measured again three times, with two frames after each
    // move for the blower to follow.
    for (int i = 0; i < 3; ++i) {
        const Engine::Vec3 now = blower->targetPoint->GetTransform().Position();
        finger = finger + Vec2{pile->Position().x - now.x, pile->Position().y + 0.5f - now.y};
        TouchScript::Move(1, Pixel(finger));
        Frames(2);
    }
    ASSERT_TRUE(blower->Blowing()) << "over the pile";
    // One stage goes per second, and the extra 0.1 s keeps the checks clear of the change itself.
    // After 1.1 s the pile is at 2, after 3.1 s at 0 and after 4.1 s at -1.
    RunFor(1.1f);
    EXPECT_EQ(MWELeafBlower::Stage(*pile), 2);
    RunFor(2);
    EXPECT_EQ(MWELeafBlower::Stage(*pile), 0);
    RunFor(1);
    EXPECT_EQ(MWELeafBlower::Stage(*pile), -1) << "gone";
    TouchScript::Move(1, Pixel(finger + Vec2{-4, 2}));
    Frames(3);
    EXPECT_FALSE(blower->Blowing());
    // Growing back takes 3 s a stage: 0 after 3 s, 1 after 6, 2 after 9 and 3 after 12. The checks
    // fall at about 3.1 s and 12.1 s.
    RunFor(3.1f);
    EXPECT_EQ(MWELeafBlower::Stage(*pile), 0) << "the smallest stage back after 3 s";
    RunFor(9);
    EXPECT_EQ(MWELeafBlower::Stage(*pile), 3) << "full again";
    // `finger` was not changed by the move away, so the same offset is added again to lift the
    // finger where it really is.
    TouchScript::Up(1, Pixel(finger + Vec2{-4, 2}));
    Frames(10);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing

namespace Mirrowen::Extensions::Testing {
namespace {

class Vacuum : public ExtensionsTest {
protected:
    Vacuum() {
        Room(R"(
- {name: Vacuum, use: cleaning/vacuum, at: [0, -2.7], with: {id: 24830}}
- {name: Mop, use: cleaning/mop, at: [4, -2], with: {id: 24831}}
)");
        vacuum = Find("Vacuum").Get<MWEVacum>().Get();
    }
    MWEVacum* vacuum = nullptr;
};

TEST_F(Vacuum, WithoutASwitchItRunsWhileHeldAndAResumeStopsIt) {
    EXPECT_FALSE(vacuum->IsRunning());
    const Vec2 at = vacuum->WorldPosition();
    TouchScript::Down(1, Pixel(at));
    Frames(20);
    EXPECT_TRUE(vacuum->IsRunning());
    // The event is raised while the finger is still down, so it is the resume that stops the
    // vacuum and not a release. The finger must then be lifted and put down again before it runs
    // once more.
    game->focused(Ref<MWBehaviour>(game));
    EXPECT_FALSE(vacuum->IsRunning()) << "a resume switches it off";
    TouchScript::Up(1, Pixel(at));
    Frames(10);
    // The position is read anew, since the vacuum may have come to rest elsewhere after it was let
    // go.
    TouchScript::Down(1, Pixel(vacuum->WorldPosition()));
    Frames(20);
    EXPECT_TRUE(vacuum->IsRunning());
    TouchScript::Up(1, Pixel(vacuum->WorldPosition()));
    Frames(2);
    EXPECT_FALSE(vacuum->IsRunning());
}

TEST_F(Vacuum, AMopLeavesAWetTrailOnTheFloorOnly) {
    MWEMop& mop = *Find("Mop").Get<MWEMop>();
    Engine::ParticleSystem& trail = *mop.particle->ParticleSystem();
    Vec2 finger = mop.WorldPosition();
    TouchScript::Down(1, Pixel(finger));
    Frames(20);
    // Ten steps of 0.15 lift the finger 1.5 in all, which takes the mop clear of the floor.
    for (int i = 0; i < 10; ++i) {
        finger.y += 0.15f;
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    EXPECT_FALSE(mop.IsWiping()) << "lifted high, it is off the floor";
    EXPECT_EQ(trail.ParticleCount(), 0);
    finger.y -= mop.particle->GetTransform().Position().y - (FloorY - 0.3f);
    for (int i = 0; i < 10; ++i) {
        finger.x -= 0.1f;
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    EXPECT_TRUE(mop.IsWiping());
    // Ten frames were run, but only five particles are asked for, which leaves room for the frames
    // in which the mop is still coming down.
    EXPECT_GE(trail.ParticleCount(), 5) << "a smear a frame";
    TouchScript::Up(1, Pixel(finger));
    Frames(2);
    EXPECT_FALSE(mop.IsWiping());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
