// The phone, the walkie-talkie, the newspaper and the balloon, used by touch beside a girl.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/phones/balloon.hpp"
#include "extensions/phones/binoculars.hpp"
#include "extensions/phones/bird.hpp"
#include "extensions/phones/newspaper.hpp"
#include "extensions/phones/phone.hpp"
#include "extensions/phones/walkie_talkie.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Moves each thing by touch, or puts it straight into a socket, then reads what changed: volume,
// picture, active look, socket content or animator state. Each test gets its own freshly built
// room, so nothing carries over from one to the next. Several things keep their looks as separate
// named objects that are switched on and off, which is why the tests look up names such as Rolled
// or Worn.
class Phones : public ThingsTest {
protected:
    Phones() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- {name: Phone, use: phones/phone, at: [0, -3], with: {id: 25401}}
- {name: Walkie, use: phones/walkie_talkie, at: [2, -3], with: {id: 25402}}
- {name: Newspaper, use: phones/newspaper, at: [4, -3], with: {id: 25403}}
- {name: Post, use: phones/balloon, at: [5.5, -3.4], with: {id: 25404, post: 25405}}
- {name: Bird, use: phones/bird, at: [-6, 2]}
- {name: Binoculars, use: phones/binoculars, at: [6, 0], with: {id: 25407}}
- {name: Cup, use: toys/draggable, at: [-5.5, -3], with: {id: 25406, picture: art/props/apple, tags: [{socketTag: {name: Default\CharLeftHand}}]}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    // Gives the picture name from the first sprite renderer found in or under the thing, which
    // must have one with a sprite set.
    std::string Look(const char* thing) {
        return Thing(thing).GetInChildren<Engine::SpriteRenderer>(true)->GetSprite()->Name();
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(Phones, ThePhoneRingsOnlyAtTheFaceAndShowsItsCallerWhileHeld) {
    auto& phone = *Thing("Phone").Get<MWEPhone>();
    ASSERT_TRUE(phone.Controller());
    EXPECT_TRUE(phone.Controller()->IsPlaying()) << "the loop runs quietly all along";
    // Silence is a volume of 0 on a source that keeps playing, so the volume tells ringing from
    // quiet and `IsPlaying` does not.
    EXPECT_EQ(phone.Controller()->Volume(), 0);
    const Vec2 face = girl->socketData.mask->WorldPosition();
    Hold(phone.WorldPosition(), face);
    HoldThingAt(phone, face + Vec2{0, 0.5f});
    RunFor(0.2f);
    EXPECT_TRUE(phone.isNotMuted);
    EXPECT_EQ(phone.Controller()->Volume(), 1);
    EXPECT_EQ(Look("Phone"), "phone_talking");
    // The finger is still down, so it is the distance that mutes the phone, not being let go.
    HoldThingAt(phone, face + Vec2{3, 0});
    RunFor(0.2f);
    EXPECT_EQ(phone.Controller()->Volume(), 0) << "away from the face it is quiet again";
    Release();
    EXPECT_EQ(Look("Phone"), "phone") << "put down";
}

TEST_F(Phones, TheWalkieTalkieLightsInAHandAndSpeaksWithTheGirlsVoice) {
    auto& walkie = *Thing("Walkie").Get<MWEWalkieTalkie>();
    const Vec2 mouth = girl->socketData.mouth->WorldPosition();
    // Brought to her mouth, it says one of the girl's words, once however often it passes within a second.
    Hold(walkie.WorldPosition(), mouth + Vec2{0, 0.8f});
    HoldThingAt(walkie, mouth + Vec2{0, 0.75f});
    RunFor(0.2f);
    ASSERT_TRUE(walkie.Voice());
    EXPECT_EQ(walkie.Character().Get(), girl);
    // Either of the two clips passes, so the test does not depend on which one is picked.
    const std::string said = walkie.Voice()->Source()->Clip()->Name();
    EXPECT_TRUE(said == "voice_high_1" || said == "voice_high_2") << said;
    EXPECT_TRUE(walkie.cooldown);
    // The cooldown was seen set just above, so 1.1 s later its one second is over, whenever during
    // the hold it began.
    RunFor(1.1f);
    EXPECT_FALSE(walkie.cooldown);
    Release();
    // In her hand it lights up; taken out, it goes dark.
    Bring(walkie, girl->socketData.rightHand->WorldPosition() + Vec2{0, 0.75f});
    ASSERT_TRUE(girl->socketData.rightHand->Contains(*walkie.Get<Core::MWDraggableObject>()));
    EXPECT_TRUE(walkie.onSprite->Enabled());
    Bring(walkie, {2, -2.9f});
    EXPECT_FALSE(walkie.onSprite->Enabled());
}

TEST_F(Phones, ANewspaperTuckedUnderTheArmShutsTheHands) {
    Core::MWDraggableObject& paper = *Thing("Newspaper").Get<Core::MWDraggableObject>();
    Core::MWDraggableObject& cup = *Thing("Cup").Get<Core::MWDraggableObject>();
    // The cup goes in first so that the newspaper has something to push out of the hand.
    ASSERT_TRUE(girl->socketData.leftHand->Receive(cup));
    ASSERT_TRUE(girl->socketData.accesory->Receive(paper));
    EXPECT_TRUE(Thing("Rolled").ActiveSelf());
    EXPECT_FALSE(Thing("Lying").ActiveSelf());
    EXPECT_FALSE(girl->socketData.leftHand->Contains(cup)) << "what she held drops";
    // The left hand is checked by its item limit, the right by its collider. Both must come back
    // when the paper leaves: a limit left at 0 would keep the hand shut.
    EXPECT_EQ(girl->socketData.leftHand->maxAcceptedItems, 0);
    EXPECT_FALSE(girl->socketData.rightHand->Get<Engine::Collider2D>()->Enabled());
    girl->socketData.accesory->Remove(paper);
    EXPECT_TRUE(Thing("Lying").ActiveSelf());
    EXPECT_EQ(girl->socketData.leftHand->maxAcceptedItems, 2);
    EXPECT_TRUE(girl->socketData.rightHand->Get<Engine::Collider2D>()->Enabled());
}

TEST_F(Phones, TheBalloonFliesBackToItsPostUnlessAnotherPlaceTakesIt) {
    Core::MWDraggableObject& balloon = *Thing("Balloon").Get<Core::MWDraggableObject>();
    const Ref<MWSocket> post = Thing("Knot").Get<MWSocket>();
    ASSERT_TRUE(post->Contains(balloon));
    Bring(balloon, {1, -3});
    EXPECT_TRUE(post->Contains(balloon)) << "let go on the floor, it is back at its post";
    Bring(balloon, girl->socketData.leftHand->WorldPosition());
    EXPECT_TRUE(girl->socketData.leftHand->Contains(balloon));
}

TEST_F(Phones, BinocularsOverTheEyesBlinkUntilTakenOff) {
    Core::MWDraggableObject& binoculars = *Thing("Binoculars").Get<Core::MWDraggableObject>();
    ASSERT_TRUE(girl->socketData.glasses->Receive(binoculars));
    Frames(30);
    EXPECT_TRUE(Thing("Worn").ActiveSelf());
    EXPECT_FALSE(Thing("Lenses").ActiveSelf());
    Engine::Animator& shine = *Thing("Worn").Get<Engine::Animator>();
    // With the 30 frames before it, half a second at 60 a second, this comes to about 4.6 s since
    // the socket took them.
    RunFor(4.1f);
    EXPECT_TRUE(shine.IsInState("Blinking")) << "four seconds after they are put on";
    // Taken off, the worn look goes and the blinking chain ends at its next call.
    const Vec2 on = binoculars.WorldPosition();
    // The finger stays down, so the looks below change on leaving the eyes, not on release.
    Hold(on, on + Vec2{3, 0});
    EXPECT_FALSE(Thing("Worn").ActiveSelf());
    EXPECT_TRUE(Thing("Lenses").ActiveSelf());
    Release();
    RunFor(5.5f);
    // The wait outlasts the four seconds before a blink, so a call pending at removal has come
    // due. The name must match the timed call's, since a name nothing uses would pass too.
    EXPECT_FALSE(Engine::IsInvoking(*binoculars.Get<MWEBinocular>(), "Blinking"));
    Bring(binoculars, girl->socketData.rightHand->WorldPosition() + Vec2{0, 0.35f});
    EXPECT_TRUE(Thing("Held").ActiveSelf()) << "held in a hand";
}

TEST_F(Phones, TheBirdFlapsForThreeSecondsFromTheLastTouch) {
    Engine::Animator& bird = *Find("Bird").Get<Engine::Animator>();
    EXPECT_TRUE(bird.IsInState("Rest"));
    Tap(At("Bird"));
    EXPECT_TRUE(bird.IsInState("Flap"));
    RunFor(2);
    Tap(At("Bird"));
    // Four seconds have now passed since the first touch but two since the second, so a timer
    // counted from the first would already have put the bird at rest. The 1.2 s below make it 3.2
    // s from the second touch.
    RunFor(2);
    EXPECT_TRUE(bird.IsInState("Flap")) << "three seconds from the second touch";
    RunFor(1.2f);
    EXPECT_TRUE(bird.IsInState("Rest"));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
