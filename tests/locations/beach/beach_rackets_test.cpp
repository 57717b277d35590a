// The beach rackets under real touches: a racket put in a doll's hand gets a ball, the second racket in another
// doll's hand sends the ball over, a pick-up takes every ball away, and a racket put down while the other is held
// gives the held one its ball back.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beach/beach/beach_rackets.hpp"
#include "sand_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The text comes back as one list entry ending in a newline, so several rackets can be joined with
// plain +. Both hand tags are listed, which lets the racket fit a left or a right hand, and the
// Ball child starts inactive because it serves as the pattern that MWCBeachRacket refers to.
std::string Racket(const char* name, float x, int id) {
    // Wrapping the first literal in std::string is what makes the following + signs join text,
    // since two bare literals cannot be added. std::to_string writes a float with six decimals, so
    // -5.5 becomes -5.500000.
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🏏\", size: [0.6, 0.9], tags: [{socketTag: {name: Default\\CharRightHand}}, "
           "{socketTag: {name: Default\\CharLeftHand}}]}, MWCBeachRacket: {ball: ./Ball}, children: [{name: Ball, "
           "active: false, SpriteRenderer: {sprite: \"emoji:🟡\"}}]}\n";
}

class BeachRacketsTest : public SandTest {
protected:
    // The dolls stand at x -3 and 3 with the rackets outside them at -5.5 and 5.5, so no racket
    // starts in a hand. Two frames pass before a test looks at anything.
    BeachRacketsTest() {
        Room(std::string(R"(
- {name: Nina, use: characters/girl, at: [-3, -3.4], MWIdentifier: {ID: 950}}
- {name: Leo, use: characters/boy, at: [3, -3.4], MWIdentifier: {ID: 951}}
)") + Racket("Wooden", -5.5f, 952) +
             Racket("Painted", 5.5f, 953));
        Frames(2);
    }
    // Give aims at this hand and Balls counts under it, so the two agree only as long as both go
    // through the right hand.
    Ref<MWSocket> Hand(const char* doll) {
        return Component<Extensions::MWECharacterController>(doll).socketData.rightHand;
    }
    // The hand's place is read afresh on each call, because a doll may have been moved since the
    // last one.
    void Give(const char* racket, const char* doll) {
        const Vec3 hand = Hand(doll)->GetTransform().Position();
        Carry(Thing(racket).WorldPosition(), {hand.x, hand.y});
    }
    // Counts direct children of the two right hands by name. A ball already marked for destruction
    // can still hang there, so it is left out; each match adds 1 to n.
    int Balls() {
        int n = 0;
        for (const char* doll : {"Nina", "Leo"})
            for (Engine::Transform* child : Hand(doll)->GetTransform().Children())
                n += child->Owner().Name() == MWCBeachRacket::BALL_NAME && !child->Owner().IsDestroyPending();
        return n;
    }
    // Gives an empty reference when the racket has no ball, so the tests check it before they
    // dereference it.
    Ref<Engine::SceneObject> BallOf(const char* racket) { return Component<MWCBeachRacket>(racket).spawnedBall; }
};

TEST_F(BeachRacketsTest, ARacketInAHandGetsABallThatGoesOverToTheOtherHand) {
    Give("Wooden", "Nina");
    ASSERT_TRUE(Thing("Wooden").CurrentSocketParent() == Hand("Nina"));
    ASSERT_TRUE(BallOf("Wooden"));
    // This reference is good until the next pick-up, which takes the ball away; nothing below
    // Give("Painted", "Leo") may use it.
    Engine::SceneObject& ball = *BallOf("Wooden");
    EXPECT_TRUE(ball.ActiveSelf());
    // The ball hangs from the hand and not from the racket, and with a single racket held that is
    // the holder's own hand.
    EXPECT_EQ(&ball.GetTransform().Parent()->Owner(), &Hand("Nina")->Owner());
    EXPECT_NEAR(ball.GetTransform().LocalPosition().x, 0, 1e-4);
    ASSERT_TRUE(Thing("Wooden").Get<Engine::SortingGroup>()) << "a held thing is drawn as a group";
    EXPECT_EQ(ball.Get<Engine::SortingGroup>()->SortingOrder(),
              Thing("Wooden").Get<Engine::SortingGroup>()->SortingOrder() + 1)
        << "just above the racket";
    EXPECT_EQ(Balls(), 1);

    // Picking up the second racket first clears the ball of Wooden; the drop into Leo's hand then
    // makes a new one that belongs to Painted.
    Give("Painted", "Leo");
    EXPECT_FALSE(BallOf("Wooden")) << "the pick-up took it away";
    ASSERT_TRUE(BallOf("Painted"));
    Engine::Transform& over = BallOf("Painted")->GetTransform();
    EXPECT_EQ(&over.Parent()->Owner(), &Hand("Nina")->Owner()) << "it goes over to Nina";
    const Vec3 leo = Hand("Leo")->GetTransform().Position();
    // Parent and place differ on purpose: the ball is a child of Nina's hand but starts at Leo's,
    // so the world position is compared. The dolls stand 6 apart, far more than the 0.01 allowed.
    EXPECT_NEAR(over.Position().x, leo.x, 0.01f) << "from where Leo holds it";
    EXPECT_EQ(Balls(), 1);
}

TEST_F(BeachRacketsTest, PickingUpADollOrARacketTakesEveryBallAway) {
    Give("Wooden", "Nina");
    Give("Painted", "Leo");
    ASSERT_EQ(Balls(), 1);
    // The finger goes down on Leo and does not drag, so the press alone has to clear the balls.
    Press(Component<Extensions::MWECharacterController>("Leo").WorldPosition() + Vec2{0, 1.2f});
    Frames(2);
    EXPECT_EQ(Balls(), 0);
    Release();
    // Leo gets a second to settle after the release, since the next Give reads the position of his
    // hand.
    RunFor(1);
    Give("Painted", "Leo");
    ASSERT_EQ(Balls(), 1);
    Press(Thing("Wooden").WorldPosition());
    DragTo(Thing("Wooden").WorldPosition() + Vec2{0.5f, 1});
    // The finger is still down here, so it is the pick-up that is checked and not what a later
    // drop would do.
    EXPECT_EQ(Balls(), 0);
}

// The racket put down on the sand while the other is held: the held racket gets the ball, not the one that lies there.
TEST_F(BeachRacketsTest, ARacketPutDownGivesTheHeldOneItsBall) {
    Give("Wooden", "Nina");
    Give("Painted", "Leo");
    // The target is 2.5 to the right of where Leo stands, out of his hand, so the racket ends up
    // without a socket.
    Carry(Thing("Painted").WorldPosition(), {5.5f, -3});
    EXPECT_FALSE(Thing("Painted").HaveASocketParent());
    EXPECT_FALSE(BallOf("Painted"));
    ASSERT_TRUE(BallOf("Wooden"));
    EXPECT_EQ(&BallOf("Wooden")->GetTransform().Parent()->Owner(), &Hand("Nina")->Owner());
    EXPECT_EQ(Balls(), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
