// Grandma's cassette player by touch: its own tape opens the door as it comes near, plays once it is in and stops
// when a finger takes it out; another player's tape falls out again.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/music_and_media/cassettes.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Cassettes : public ThingsTest {
protected:
    Cassettes() {
        Room(R"(
- {name: Player, use: music_and_media/cassette_player, at: [-4, -3.4], with: {slot: 26001, tape: /Tape}}
- {name: Tape, use: music_and_media/cassette, at: [-1.8, -3.1], with: {id: 26002, player: /Player/Slot}}
- {name: Other, use: music_and_media/cassette_player, at: [3, -3.4], with: {slot: 26003, tape: /Other tape}}
- {name: Other tape, use: music_and_media/cassette, at: [5.2, -3.1], with: {id: 26004, player: /Other/Slot}}
)");
        slot = Find("Player/Slot").Get<Core::MWSocket>().Get();
    }
    Engine::Animator& Animator(const char* part) {
        return *Find(std::string("Player/") + part).Get<Engine::Animator>();
    }
    Core::MWSocket* slot = nullptr;
};

TEST_F(Cassettes, ItsOwnTapeOpensTheDoorPlaysInsideAndStopsWhenTakenOut) {
    MWECassette& tape = *Thing("Tape").Get<MWECassette>();
    Core::MWDraggableObject& carried = *tape.Get<Core::MWDraggableObject>();
    // Held near the player, the door opens; let go over the slot, it goes in.
    const Vec2 at = slot->WorldPosition() + Vec2{0, 0.4f};
    Hold(tape.WorldPosition(), at);
    HoldThingAt(tape, at);
    RunFor(0.3f);
    EXPECT_TRUE(Animator("Door").IsInState("Open"));
    EXPECT_TRUE(tape.cassetteOpened);
    Release();
    ASSERT_TRUE(slot->Contains(carried));
    EXPECT_TRUE(Animator("Door").IsInState("Close")) << "the door shuts on it";
    EXPECT_TRUE(Animator("Speaker").IsInState("Play"));
    ASSERT_TRUE(tape.Music());
    EXPECT_TRUE(tape.Music()->IsPlaying());
    EXPECT_EQ(tape.GetInChildren<Engine::SpriteRenderer>(true)->GetSprite()->Name(), "cassette_inside");
    // Picked out by a finger, the music stops, the speaker is still and the tape looks like a tape again.
    Bring(tape, {-1, -3});
    EXPECT_FALSE(slot->Contains(carried));
    EXPECT_FALSE(tape.Music()->IsPlaying());
    EXPECT_TRUE(Animator("Speaker").IsInState("Default"));
    EXPECT_EQ(tape.GetInChildren<Engine::SpriteRenderer>(true)->GetSprite()->Name(), "cassette");
}

TEST_F(Cassettes, AnotherPlayersTapeFallsOut) {
    MWECassette& foreign = *Thing("Other tape").Get<MWECassette>();
    slot->Receive(*foreign.Get<Core::MWDraggableObject>());
    Frames(30);
    EXPECT_FALSE(slot->Contains(*foreign.Get<Core::MWDraggableObject>()));
    EXPECT_FALSE(Animator("Speaker").IsInState("Play"));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
