// The magic potion with real touches: a doll that drinks it to the last sip vanishes and a frog drops out in its
// place; the doll comes back where the frog is after two minutes, or at once before the room is saved.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/potion.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Potion : public ExtensionsTest {
protected:
    Potion() {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Boy, use: characters/boy, at: [4, -3.4]}
- {name: Potion, use: food/potion, at: [0, -3.4], with: {id: 22902}}
- {name: Ball, use: toys/draggable, at: [-6, -3.4], with: {id: 22903, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharLeftHand}}]}}
- {name: Backpack parachute, use: toys/draggable, at: [6, -3.4], with: {id: 22904, picture: "emoji:🪂", tags: [{socketTag: {name: Default\CharAccessory}}]}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        potion = Find("Potion").Get<MWEPotion>().Get();
    }
    // A finger takes the potion by its middle and holds it at the doll's mouth for a while.
    void DrinkAt(MWECharacterController& doll, float seconds) {
        MWDraggableObject& d = *potion->Get<MWDraggableObject>();
        const Vec2 grip{0, 0.85f};
        const Vec2 from = d.WorldPosition() + grip;
        const Vec2 to = doll.socketData.mouth->WorldPosition() - Vec2{0, 0.1f};
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        Vec2 finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to + grip - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - d.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
        RunFor(seconds);
        TouchScript::Up(1, Pixel(finger));
        Frames(10);
    }

    MWECharacterController* girl = nullptr;
    MWEPotion* potion = nullptr;
};

TEST_F(Potion, TheLastSipTurnsTheDollIntoAFrogUntilTheRoomIsSaved) {
    const float feet = girl->Get<Core::MWPhysics>()->getLowestPoint().y;
    MWSocket& hand = *girl->socketData.leftHand;
    MWDraggableObject& ball = *Find("Ball").Get<MWDraggableObject>();
    ASSERT_TRUE(hand.Receive(ball));
    Frames(5);

    DrinkAt(*girl, 3);
    EXPECT_EQ(potion->hiddenCharacter.Get(), girl);
    EXPECT_FALSE(girl->Owner().ActiveSelf()) << "the doll is gone";
    EXPECT_FALSE(hand.Contains(ball)) << "what it held fell first";
    MWDraggableObject& frog = *potion->objectToSpawn;
    EXPECT_TRUE(frog.Owner().ActiveInHierarchy()) << "the frog is out";
    EXPECT_EQ(frog.GetTransform().Parent()->Owner().Name(), "Floor") << "and let go on the floor";
    EXPECT_FALSE(potion->Get<MWDraggableObject>()->Sprites()->Owner().ActiveSelf()) << "the empty potion is not seen";

    // The frog is carried away; then the room is saved: the doll is back where the frog is, first.
    Carry(frog.WorldPosition() + Vec2{0, 0.5f}, {2, -3});
    const float frogX = frog.WorldPositionX();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(60);
    EXPECT_TRUE(girl->Owner().ActiveSelf());
    EXPECT_NEAR(girl->WorldPositionX(), frogX, 0.05f);
    EXPECT_NEAR(girl->Get<Core::MWPhysics>()->getLowestPoint().y, feet, 0.05f) << "standing on the floor";
    EXPECT_FALSE(frog.Owner().ActiveSelf()) << "the frog is back inside";
    EXPECT_EQ(potion->hiddenCharacter.Get(), nullptr);

    // Nothing is left to happen when the two minutes are up.
    const Vec2 at = girl->WorldPosition();
    RunFor(MWEPotion::SpellTime);
    EXPECT_TRUE(girl->Owner().ActiveSelf());
    EXPECT_NEAR(girl->WorldPositionX(), at.x, 0.01f);
}

TEST_F(Potion, TheSpellWearsOffAfterTwoMinutesForTheDollThatDrankEvenIfAnotherWasAimedAtSince) {
    DrinkAt(*girl, 3);
    ASSERT_EQ(potion->hiddenCharacter.Get(), girl);
    // A counter-spell is not needed yet, and aiming elsewhere changes nothing.
    potion->characterToHide = Find("Boy").Get<MWECharacterController>();
    RunFor(MWEPotion::SpellTime - 5); // the last sip was taken a second or two before the finger let go
    EXPECT_FALSE(girl->Owner().ActiveSelf());
    RunFor(5);
    EXPECT_TRUE(girl->Owner().ActiveSelf()) << "the girl is back";
    EXPECT_TRUE(Find("Boy").ActiveSelf());
    EXPECT_EQ(potion->hiddenCharacter.Get(), nullptr);
}

TEST_F(Potion, ADollWithAParachuteOnIsNotTransformedAndAPotionDrunkByNobodyGetsASipBack) {
    ASSERT_TRUE(girl->socketData.accesory);
    ASSERT_TRUE(girl->socketData.accesory->Receive(*Find("Backpack parachute").Get<MWDraggableObject>()));
    Frames(5);
    DrinkAt(*girl, 3);
    EXPECT_TRUE(girl->Owner().ActiveSelf());
    EXPECT_EQ(potion->hiddenCharacter.Get(), nullptr);

    MWEFoodItem& drink = *potion->Get<MWEFoodItem>();
    potion->characterToHide = {};
    drink.OnConsumed.Raise(Ref<MWBehaviour>(&drink));
    EXPECT_EQ(drink.currentState, 0) << "one sip left again";
    potion->FixReEnableCharacter(); // nobody is transformed: nothing happens
    EXPECT_TRUE(girl->Owner().ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
