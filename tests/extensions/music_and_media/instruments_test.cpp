// Instruments given to a doll by touch: the guitar plays in her hand and stops out of it, a drum she wears sounds
// while she holds sticks, and the flute points at her mouth from either hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/music_and_media/instrument.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Instruments : public ThingsTest {
protected:
    Instruments() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- {name: Guitar, use: music_and_media/guitar, at: [0, -3], with: {id: 25301, volume: 0.6}}
- {name: Banjo, use: music_and_media/guitar, at: [6, -3], with: {id: 25306, hands: Both}}
- {name: Drum, use: music_and_media/drum, at: [2, -3], with: {id: 25302}}
- {name: Sticks, use: music_and_media/drumsticks, at: [4, -3], with: {id: 25303}}
- {name: Sticks 2, use: music_and_media/drumsticks, at: [5, -3], with: {id: 25304}}
- {name: Flute, use: music_and_media/flute, at: [-6, -3], with: {id: 25305}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    Core::MWDraggableObject& Carried(const char* name) { return *Thing(name).Get<Core::MWDraggableObject>(); }
    // Carried so that its bottom, which is what senses a place, comes to the place.
    void Give(const char* name, const Ref<MWSocket>& place) {
        Core::MWDraggableObject& d = Carried(name);
        const float bottom = d.Physics()->SupportCollider()->GetBounds().Min().y - d.WorldPositionY();
        Bring(d, place->WorldPosition() - Vec2{0, bottom});
        ASSERT_TRUE(Holder(name)) << name;
    }
    // The socket that holds the thing now; the hands sit close, so a thing may go to either.
    Ref<MWSocket> Holder(const char* name) {
        const Ref<MWSocket> s = Carried(name).GetInParent<MWSocket>(true);
        return s && s->Contains(Carried(name)) ? s : nullptr;
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(Instruments, TheGuitarPlaysInAHandAndAfterASaveAtItsOwnVolume) {
    auto& guitar = *Thing("Guitar").Get<MWEInstrument>();
    ASSERT_TRUE(guitar.Controller());
    EXPECT_FALSE(guitar.Controller()->IsPlaying());
    Give("Guitar", girl->socketData.rightHand);
    EXPECT_TRUE(guitar.isPlaying);
    EXPECT_TRUE(guitar.Controller()->IsPlaying());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(guitar.Controller()->Volume(), 0) << "quiet while the room is saved";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_NEAR(guitar.Controller()->Volume(), 0.6f, 1e-5f) << "its own volume, not full";
    // Taken out of the hand and put down away from her (over her it would be worn), it stops.
    Bring(guitar, {4, -2.9f});
    EXPECT_FALSE(guitar.isPlaying);
    EXPECT_FALSE(guitar.Controller()->IsPlaying());
}

TEST_F(Instruments, AnInstrumentThatTakesBothHandsShutsThemUntilItGoes) {
    Give("Banjo", girl->socketData.accesory);
    EXPECT_FALSE(girl->socketData.leftHand->Get<Engine::Collider2D>()->Enabled());
    EXPECT_FALSE(girl->socketData.rightHand->Get<Engine::Collider2D>()->Enabled());
    Core::MWDraggableObject& sticks = Carried("Sticks");
    Bring(sticks, girl->socketData.leftHand->WorldPosition() + Vec2{0, 0.2f});
    EXPECT_FALSE(Holder("Sticks")) << "the other hand takes nothing";
    Holder("Banjo")->Remove(Carried("Banjo"));
    EXPECT_TRUE(girl->socketData.leftHand->Get<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(girl->socketData.rightHand->Get<Engine::Collider2D>()->Enabled());
}

TEST_F(Instruments, TheDrumSoundsWhileSticksAreInAHand) {
    auto& drum = *Thing("Drum").Get<MWEDrum>();
    Give("Drum", girl->socketData.accesory);
    EXPECT_FALSE(drum.isPlaying) << "no sticks yet";
    EXPECT_EQ(drum.Volume(), 0);
    Give("Sticks", girl->socketData.leftHand);
    EXPECT_TRUE(drum.isPlaying);
    EXPECT_EQ(drum.Volume(), 1);
    // Picked off the girl it stops, and stays quiet on the floor.
    const Vec2 on = Carried("Drum").WorldPosition();
    Hold(on, on + Vec2{2, 1});
    EXPECT_FALSE(drum.isPlaying);
    Release();
    EXPECT_FALSE(drum.isPlaying);
    // Worn again while she holds the sticks, it plays at once; the last pair taken away stops it.
    ASSERT_TRUE(girl->socketData.accesory->Receive(Carried("Drum")));
    EXPECT_TRUE(drum.isPlaying);
    Holder("Sticks")->Remove(Carried("Sticks"));
    EXPECT_FALSE(drum.isPlaying);
    EXPECT_EQ(drum.Volume(), 0);
}

TEST_F(Instruments, TheFlutePointsFromEitherHandAtTheMouth) {
    auto& flute = Carried("Flute");
    for (const Ref<MWSocket>& hand : {girl->socketData.leftHand, girl->socketData.rightHand}) {
        Give("Flute", hand);
        Frames(2);
        const Vec2 mouth = girl->socketData.mouth->WorldPosition(), at = hand->WorldPosition();
        const float expected = std::atan2(mouth.x - at.x, mouth.y - at.y) * 180 / std::numbers::pi_v<float>;
        EXPECT_NEAR(std::remainder(flute.LocalRotation() - expected, 360.f), 0, 0.1f) << hand->socketTag.name;
        EXPECT_NE(flute.LocalRotation(), 0);
        hand->Remove(flute);
        flute.BeginDrop();
        RunFor(1);
    }
    EXPECT_NEAR(flute.LocalRotation(), 0, 0.01f) << "it lies straight out of a hand";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
