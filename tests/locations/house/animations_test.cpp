// Animations driven by taps and seats: the next animator state by tap, a seat's seated pose while it holds
// something, and the next sound by tap.
#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/living_room/seat.hpp"
#include "locations/house/next_animation_when_tapped.hpp"
#include "locations/house/next_sound_when_tapped.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Three states with one short clip each, named a, b and c.
constexpr const char* ThreeStates = R"(
  Animator:
    controller:
      name: Three
      defaultState: default
      states:
        - {name: default, clip: {name: default, length: 0.2, tracks: [{property: scale.x, keys: [{time: 0, value: 1}, {time: 0.2, value: 1}]}]}}
        - {name: a, clip: {name: a, length: 0.2, tracks: [{property: scale.x, keys: [{time: 0, value: 1}, {time: 0.2, value: 1.1}]}]}}
        - {name: b, clip: {name: b, length: 0.2, tracks: [{property: scale.x, keys: [{time: 0, value: 1}, {time: 0.2, value: 1.2}]}]}}
        - {name: c, clip: {name: c, length: 0.2, tracks: [{property: scale.x, keys: [{time: 0, value: 1}, {time: 0.2, value: 1.3}]}]}}
)";

// A tap moves the index on before it plays the state, and the index wraps at the end of the list.
// From the first entry, a, four taps therefore give b, c, a and b.
TEST_F(HouseTest, TapsRunTheNextStateStartingWithTheSecond) {
    // ThreeStates begins with a line break and is indented by two spaces, so appending it makes
    // the Animator one more component of Toy. The text before it must end inside Toy's entry, at
    // the same indentation.
    Room(std::string(R"(
- name: Toy
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeClickAnimator: {state: [a, b, c]})")
             .append(ThreeStates));
    auto& anim = Component<Engine::Animator>("Toy");
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        Tap({0, 0});
        seen += anim.StateName();
    }
    EXPECT_EQ(seen, "bcab");
}

// A room kept with the toy at its second state: it comes back showing that state's end, and the next tap goes on.
TEST_F(HouseTest, AKeptStateIsShownAgainWhenTheRoomComesBack) {
    // The same toy, with index 1 standing for what a kept room would hold.
    Room(std::string(R"(
- name: Toy
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeClickAnimator: {state: [a, b, c], index: 1})")
             .append(ThreeStates));
    Frames(2);
    auto& anim = Component<Engine::Animator>("Toy");
    EXPECT_EQ(anim.StateName(), "b");
    // Clip b grows the scale from 1 to 1.2 over 0.2 s. Reaching 1.2 after just two frames means
    // the pose was set to the clip's end, not played from its start.
    EXPECT_NEAR(Named("Toy").GetTransform().LocalScale().x, 1.2f, 1e-3f);
    Tap({0, 0});
    EXPECT_EQ(anim.StateName(), "c");
}

TEST_F(HouseTest, ASeatShowsItsPoseWhileItHoldsSomethingButNotInASave) {
    // The order of the pieces matters: ThreeStates attaches to the entry before it, so it must
    // follow Bench directly, and Ball then starts a new entry of its own.
    Room(std::string(R"(
- name: Bench
  at: [0, 0]
  use: toys/socket
  with: {id: 9701, tag: Living\Bench, size: [2, 1]}
  MWCHomeOnSitAnimation: {socket: ., animator: ., stateName: a})")
             .append(ThreeStates)
             .append(R"(
- {name: Ball, use: toys/draggable, at: [-4, -3.4],
   with: {id: 9702, picture: "emoji:⚽", tags: [{socketTag: {name: Living\Bench}}]}}
)"));
    auto& anim = Component<Engine::Animator>("Bench");
    Carry(Thing("Ball").WorldPosition(), {0, 0});
    // Stops the test if the ball never got into the seat, since the pose checks below would then
    // say nothing about sitting.
    ASSERT_TRUE(Thing("Ball").CurrentSocketParent());
    EXPECT_TRUE(anim.IsInState("a"));
    Carry(Thing("Ball").WorldPosition(), {-4, -3});
    EXPECT_TRUE(anim.IsInState("default"));
    // Seats the ball once more, so that the bench is in its seated pose when the save comes.
    Carry(Thing("Ball").WorldPosition(), {0, 0});
    EXPECT_TRUE(anim.IsInState("a"));
    // The ball is not taken out before this, so a return to the default state can come only from
    // the save moment and not from an emptied seat.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(anim.IsInState("default")) << "a save shows the seat at rest; the restore seats it again";
}

TEST_F(HouseTest, TapsPlayTheSoundsInTurn) {
    Room(R"(
- name: Drum
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
)");
    // Added in code because its clips are made by the test. The two frames that follow let the new
    // component start before it is tapped.
    auto& drum = Named("Drum").Add<MWCHomeClickSound>();
    drum.sounds = {Clip("boom"), Clip("tak"), Clip("tik")};
    Frames(2);
    std::string heard;
    for (int i = 0; i < 4; ++i) {
        Tap({0, 0});
        // Looks through the players of each clip after every tap. A clip without a pool gives null
        // and is skipped. If one tap started two sounds, both names would be added and the final
        // comparison would fail.
        for (const Ref<Engine::AudioClip>& c : drum.sounds)
            if (const auto* pool = sound->Pool(*c))
                for (const Ref<Core::MWAudioController>& a : *pool)
                    if (a && a->IsPlaying()) {
                        heard += c->Name() + " ";
                        // Silences the sound once it is noted; otherwise it could still be playing
                        // at the next tap and be counted twice.
                        a->Stop();
                    }
    }
    EXPECT_EQ(heard, "boom tak tik boom ");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
