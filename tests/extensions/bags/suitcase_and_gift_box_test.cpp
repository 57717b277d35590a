// A suitcase packed and unpacked by taps and touches, and a gift box whose lid swallows a thing and throws it out.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/bags/gift_box.hpp"
#include "extensions/bags/suitcase.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/toys/ball_with_toy.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Both containers hold things in a socket, but differ in how they fill: a suitcase packs only
// while open and shows a shape for each thing, while a gift box takes a thing open or closed and
// works through its lid. Each test drives them by touches and then reads the socket.
class Containers : public ThingsTest {
protected:
    // A thing of w by h units (the picture is 1.2 by 1.2 at scale 1).
    static std::string Item(const std::string& name, float x, float scale, int id, const std::string& extra = "") {
        // The scale sets the size: 0.3 gives 0.36 units and 1 gives 1.2. Each item has the tags of
        // both containers, so a refusal comes from the container and not from a missing tag. The
        // extra text goes behind the closing brace of "with", so it sets a key of the object
        // itself and must start with a comma.
        return "- {name: " + name + ", use: toys/draggable, at: [" + std::to_string(x) +
               ", 1], with: {id: " + std::to_string(id) + ", picture: art/props/ball, scale: " + std::to_string(scale) +
               ", size: [0.6, 0.6], tags: [{socketTag: {name: Bags\\Suitcase}}, {socketTag: {name: Bags\\GiftBox}}]}" +
               extra + "}\n";
    }
    Containers() {
        Room("- {name: Suitcase, use: bags/suitcase, at: [-3, -3.4], with: {id: 35201, inside_id: 35202}}\n"
             "- {name: Gift box, use: bags/gift_box, at: [3.5, -3.4], with: {id: 35203, inside_id: 35204}}\n" +
             Item("Sock 1", -6, 0.3f, 35205) + Item("Sock 2", -5, 0.3f, 35206) + Item("Sock 3", -4, 0.3f, 35207) +
             Item("Sock 4", -3, 0.3f, 35208) + Item("Sock 5", -2, 0.3f, 35209) + Item("Shirt", -1, 1, 35210) +
             Item("Big cake", 0, 0.5f, 35211, ", tag: BigCake") + Item("Ball", 5.5f, 0.5f, 35212) +
             "- {name: Capsule, use: toys/capsule_ball, at: [7, 1], with: {id: 35213, tags: [{socketTag: {name: "
             "Bags\\Suitcase}}]}}\n");
        suitcase = Find("Suitcase").Get<MWEScannedSuitcase>().Get();
        box = Find("Gift box").Get<MWEMallGiftBox>().Get();
    }
    Core::MWDraggableObject& D(const char* name) { return *Thing(name).Get<Core::MWDraggableObject>(); }
    Vec2 Case() { return suitcase->Get<Core::MWDraggableObject>()->WorldPosition(); }
    Vec2 Inside() { return suitcase->Socket()->WorldPosition(); }
    // On its corner, clear of anything refused that lies on top of it.
    void TapSuitcase() {
        // What the tap does depends on the state: it opens a closed suitcase, takes the last thing
        // out of an open one, and closes an open one that is empty. The wait afterwards gets past
        // the short time in which a second tap is ignored.
        Tap(Case() + Vec2{0.8f, 0.3f});
        RunFor(0.35f);
    }
    // Does not assert that the thing went in, because tests also use it for things that must be
    // refused.
    void Pack(const char* name) {
        Carry(D(name).WorldPosition(), Inside());
        Frames(5);
    }
    std::string Shapes() {
        std::string s;
        // The order fixes how the string reads: four digits for the small shapes, then two for the
        // large ones. "000010" is the first large shape alone.
        for (const auto* list : {&suitcase->smallContent, &suitcase->largeContent})
            for (const Ref<Engine::SceneObject>& o : *list)
                s += o->ActiveSelf() ? '1' : '0';
        return s;
    }
    MWEScannedSuitcase* suitcase = nullptr;
    MWEMallGiftBox* box = nullptr;
};

TEST_F(Containers, ASuitcaseOpensOnATapButNotOnASecondOneSoSoon) {
    Tap(Case() + Vec2{0, 0.5f});
    EXPECT_TRUE(suitcase->isOpen);
    // Well short of the 0.35 s that TapSuitcase waits between taps.
    Frames(6); // 0.1 s
    Tap(Case() + Vec2{0, 0.5f});
    EXPECT_TRUE(suitcase->isOpen) << "the second tap came too soon";
    RunFor(0.35f);
    TapSuitcase();
    EXPECT_FALSE(suitcase->isOpen) << "open and empty: a tap closes it";
}

TEST_F(Containers, FourSmallThingsOrTwoLargeOnesFillASuitcase) {
    Pack("Sock 1");
    EXPECT_FALSE(suitcase->Socket()->Contains(D("Sock 1"))) << "a closed suitcase packs nothing";
    // Takes the refused sock off the suitcase, so that the next tap meets the suitcase and not the
    // sock.
    Carry(D("Sock 1").WorldPosition(), {-6, 1});
    TapSuitcase();
    ASSERT_TRUE(suitcase->isOpen);
    // A large thing takes the room of two small ones. The shirt fills the first half, which rules
    // out small places 1 and 2, so the socks get places 3 and 4 and nothing is left for a third
    // sock or the cake.
    Pack("Shirt");
    EXPECT_EQ(Shapes(), "000010") << "a large thing fills the first half";
    for (const char* s : {"Sock 1", "Sock 2"})
        Pack(s);
    EXPECT_EQ(Shapes(), "001110") << "small things go to the other half";
    Pack("Sock 3");
    EXPECT_FALSE(suitcase->Socket()->Contains(D("Sock 3"))) << "full";
    Pack("Big cake");
    EXPECT_FALSE(suitcase->Socket()->Contains(D("Big cake")));
    // Packed things are shrunk on the thing itself, not only on its picture, so taking one out has
    // to bring the scale back to 1.
    EXPECT_NEAR(D("Sock 2").Scale().x, 0.08f, 1e-4f);

    // Taps take the things out last first, whole again; then a tap closes it.
    for (const char* s : {"Sock 2", "Sock 1", "Shirt"}) {
        TapSuitcase();
        SCOPED_TRACE(s);
        EXPECT_FALSE(suitcase->Socket()->Contains(D(s)));
        EXPECT_EQ(D(s).Scale().x, 1);
        EXPECT_TRUE(D(s).Physics()->DraggableCollider()->Enabled()) << "it can be picked up again";
    }
    EXPECT_EQ(Shapes(), "000000");
    EXPECT_TRUE(suitcase->isOpen);
    // Only now is it empty, so this tap closes it where the three before it each took something
    // out.
    TapSuitcase();
    EXPECT_FALSE(suitcase->isOpen);
}

TEST_F(Containers, CarryingASuitcaseClosesItAndALoadPacksItsThingsAgain) {
    TapSuitcase();
    for (const char* s : {"Sock 1", "Sock 2", "Sock 3"})
        Pack(s);
    // What a load brings back: the things in the socket, but every shape shown as it was saved.
    for (const Ref<Engine::SceneObject>& o : suitcase->smallContent)
        o->SetActive(true);
    // All four small shapes are on while only three things are in the socket, so "111000" can only
    // come from counting the contents anew.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(2);
    EXPECT_FALSE(suitcase->isOpen) << "a loaded suitcase is closed";
    EXPECT_EQ(Shapes(), "111000") << "each thing has its shape again";
    EXPECT_EQ(suitcase->Modules().size(), 3u);
    // The first tap opens the suitcase that the load left closed, and the second takes out the
    // thing packed last.
    TapSuitcase();
    TapSuitcase();
    EXPECT_FALSE(suitcase->Socket()->Contains(D("Sock 3"))) << "and comes out again";

    const auto boxes = suitcase->Owner().GetAll<Engine::BoxCollider2D>();
    // The checks below pick boxes by position: 1 is the touch box and 2 the trigger. Adding or
    // reordering colliders on the suitcase shifts these.
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(suitcase->triggerCollider, boxes[2]) << "the luggage check's trigger, not its touch box";
    // The suitcase is still open with two socks inside, so it is the carrying that shuts it. Hold
    // keeps the finger down until Release, which lets the checks see it in mid-carry.
    Hold(Case() + Vec2{0.8f, 0.3f}, Case() + Vec2{1.3f, 0.8f});
    EXPECT_FALSE(suitcase->isOpen) << "carried, it shuts";
    EXPECT_FALSE(suitcase->triggerCollider->Enabled()) << "carried, the luggage check does not see it";
    EXPECT_TRUE(boxes[1]->Enabled()) << "but the finger still holds it";
    Release();
    RunFor(1);
    EXPECT_TRUE(suitcase->triggerCollider->Enabled()) << "put down, it is seen again";
}

TEST_F(Containers, ACapsuleLeavesItsBoxesToTheSuitcaseWhileItIsPackedAndFitsThemOnceItIsOut) {
    Core::MWDraggableObject& capsule = D("Capsule");
    MWEBallWithToy& ball = *capsule.Get<MWEBallWithToy>();
    const Ref<Engine::BoxCollider2D> touch = capsule.Physics()->DraggableCollider().As<Engine::BoxCollider2D>();
    ASSERT_TRUE(touch);
    RunFor(0.3f); // it fits its boxes to its pictures once it is enabled
    // The size the capsule gives itself outside a suitcase, noted before packing as the measure
    // for the last check.
    const Vec2 fitted = touch->Size();
    const Vec2 given{0.5f, 0.4f}; // anything but its pictures' size
    TapSuitcase();
    Pack("Capsule");
    ASSERT_TRUE(suitcase->Socket()->Contains(capsule));
    // Packed, its boxes are the suitcase's business even when something has switched them on again.
    capsule.Physics()->DraggableCollider()->SetEnabled(true);
    capsule.Physics()->SupportCollider()->SetEnabled(true);
    touch->SetSize(given);
    ball.DoAfterLoad();
    EXPECT_EQ(touch->Size(), given) << "inside a suitcase";
    // The capsule is the only thing inside, so this tap takes it out and leaves the suitcase open.
    TapSuitcase();
    ASSERT_FALSE(suitcase->Socket()->Contains(capsule));
    // Set once more, so that the fitted size below must come from this call and not from anything
    // done on the way out.
    touch->SetSize(given);
    ball.DoAfterLoad();
    EXPECT_NEAR(touch->Size().x, fitted.x, 1e-3f) << "out again, it fits its pictures";
}

TEST_F(Containers, AGiftBoxSwallowsAThingAndThrowsItOutWhenOpened) {
    Core::MWDraggableObject& ball = D("Ball");
    const Vec2 lid = box->click->WorldPosition();
    Carry(ball.WorldPosition(), box->socket->WorldPosition());
    ASSERT_TRUE(box->socket->Contains(ball)) << "a closed box keeps the thing as it is";
    // Unlike the suitcase, the gift box shrinks the sprites and leaves the thing's own scale
    // alone, so that is where to look.
    EXPECT_EQ(ball.Sprites()->Scale().x, 1);

    Tap(lid);
    RunFor(0.6f);
    EXPECT_FALSE(box->socket->Contains(ball)) << "opening throws it out";
    // An open box also takes what is dropped into it, so the ball gets time to fall past the
    // socket before it is checked again.
    RunFor(1.5f);
    ASSERT_FALSE(box->socket->Contains(ball)) << "it fell past the open box";
    ASSERT_TRUE(box->IsOpen());

    Carry(ball.WorldPosition(), box->socket->WorldPosition());
    ASSERT_TRUE(box->socket->Contains(ball));
    // Taking the ball in has set the lid closing by itself. If this tap counted, it would open the
    // box and throw the ball out again.
    Tap(lid);
    EXPECT_TRUE(box->socket->Contains(ball)) << "the lid is closing and takes no tap";
    RunFor(1);
    EXPECT_NEAR(ball.Sprites()->Scale().x, 0.1f, 0.01f) << "shrunk into the box";
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(box->IsAnimating());
}

TEST_F(Containers, AGiftBoxWhoseInsideIsSwitchedOffKeepsAnsweringItsLid) {
    Core::MWDraggableObject& ball = D("Ball");
    const Vec2 lid = box->click->WorldPosition();
    Carry(ball.WorldPosition(), box->socket->WorldPosition());
    ASSERT_TRUE(box->socket->Contains(ball));
    // Switched off only after the ball is in, so the box opens with something to throw out but
    // cannot do it. It must still finish its opening, or the next tap on the lid would go
    // unanswered.
    box->socket->Owner().SetActive(false);
    Tap(lid);
    RunFor(1.5f);
    ASSERT_TRUE(box->IsOpen());
    EXPECT_FALSE(box->IsAnimating()) << "nothing could come out, and nothing is under way";
    Tap(lid);
    RunFor(1.5f);
    EXPECT_FALSE(box->IsOpen()) << "the lid still closes";
}

TEST_F(Containers, GiftBoxesAndSuitcasesKeepEachOtherOut) {
    // A closed suitcase packs nothing at all, so it has to be open for the refusal to say anything
    // about gift boxes.
    TapSuitcase();
    Carry(box->WorldPosition() + Vec2{0, 0.3f}, Inside());
    EXPECT_FALSE(suitcase->Socket()->Contains(*box->Get<Core::MWDraggableObject>()));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
