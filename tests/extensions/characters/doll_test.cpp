// A doll played with real touches: lifted, seated, laid in bed, stood up, and handed a toy.
#include <gtest/gtest.h>

#include "core/objects/character_marks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Stands for a pet: whatever bears the pet mark.
class Kitten : public Core::MWBehaviour, public Core::IPetMark {};
MW_COMPONENT(Kitten, Core::MWBehaviour);

class Doll : public ExtensionsTest {
protected:
    Doll() {
        WakePoses();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- name: Chair
  at: [0, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- name: Bed
  at: [4, -2.4]
  layer: 8
  BoxCollider2D: {size: [1.6, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, GoToAnchorX: true, GoToAnchorY: true}
- name: Ball
  at: [-1, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharLeftHand}}]}
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:⚽"}}]}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    // Where a finger picks the doll up: its tummy.
    Vec2 Grip() const { return girl->WorldPosition() + Vec2{0, 1.4f}; }
    MWSocket& Socket(std::string_view path) { return *Find(path).Get<MWSocket>(); }

    MWECharacterController* girl = nullptr;
};

TEST_F(Doll, IsSeatedLaidInBedAndStoodUpAgain) {
    ASSERT_NE(girl, nullptr);
    const auto& look = girl->visualData;
    EXPECT_EQ(girl->charState(), CharState::Standing);
    EXPECT_EQ(look.bodyRenderer->GetSprite()->Name(), "body_stand");
    EXPECT_TRUE(look.AreEyesOpen());

    std::vector<CharState> poses;
    girl->OnStateChanged.Add(nullptr, [&](CharState s) { poses.push_back(s); });
    Carry(Grip(), Vec2{0, -2.6f} + Vec2{0, 1.4f});
    EXPECT_TRUE(Socket("Chair").Contains(*girl->DraggableObject()));
    EXPECT_EQ(girl->charState(), CharState::Sitting);
    EXPECT_EQ(look.bodyRenderer->GetSprite()->Name(), "body_sit");
    EXPECT_NEAR(girl->socketData.shoes->GetTransform().LocalPosition().y, 0.3f, 1e-4f) << "the pose table moved it";

    Carry(Grip(), Vec2{4, -2.4f} + Vec2{0, 1.4f});
    EXPECT_TRUE(Socket("Bed").Contains(*girl->DraggableObject()));
    EXPECT_EQ(girl->charState(), CharState::Sleeping);
    EXPECT_FALSE(look.bodyRenderer->Owner().ActiveSelf()) << "under the blanket";
    EXPECT_FALSE(look.hairRenderer2->Owner().ActiveSelf());
    EXPECT_FALSE(look.AreEyesOpen());
    RunFor(12);
    EXPECT_FALSE(look.AreEyesOpen()) << "a sleeper's blinks keep the eyes shut";

    // Lying down, only the head shows above the blanket: that is where a child takes it.
    const Engine::Vec3 head = look.headRenderer->GetTransform().Position();
    Carry({head.x, head.y}, {-3, 0});
    EXPECT_EQ(girl->charState(), CharState::Standing);
    EXPECT_TRUE(look.bodyRenderer->Owner().ActiveSelf());
    EXPECT_EQ(look.bodyRenderer->GetSprite()->Name(), "body_stand");
    EXPECT_TRUE(look.AreEyesOpen());
    EXPECT_NE(std::find(poses.begin(), poses.end(), CharState::Sleeping), poses.end());
}

// Held still over a seat or a bed with only its feet in it, a doll sits down once and stays seated: sitting down
// draws its feet up, and that must not take it out of the place that seated it. Let go, it takes the outline of the
// pose it is in.
TEST_F(Doll, HeldStillOverASeatOrABedKeepsOnePose) {
    std::vector<CharState> poses;
    girl->OnStateChanged.Add(nullptr, [&](CharState s) { poses.push_back(s); });
    const auto outlineHeight = [&] {
        const auto outline = girl->DraggableObject()->Get<Engine::PolygonCollider2D>();
        return outline ? outline->GetBounds().Size().y : 0.f;
    };
    for (const char* place : {"Chair", "Bed"}) {
        SCOPED_TRACE(place);
        const Engine::Bounds region = Find(place).Get<Engine::BoxCollider2D>()->GetBounds();
        const Vec2 from = Grip();
        const Vec2 to = Vec2{region.center.x, region.Max().y - 0.06f} + (from - girl->WorldPosition());
        // Up first, then across, so that it passes over no other place.
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        for (const Vec2 leg : {Vec2{from.x, to.y}, to})
            for (int i = 1; i <= 8; ++i) {
                const Vec2 start = leg == to ? Vec2{from.x, to.y} : from;
                TouchScript::Move(1, Pixel(start + (leg - start) * (static_cast<float>(i) / 8)));
                Frames(1);
            }
        poses.clear();
        Frames(30);
        EXPECT_TRUE(poses.empty()) << poses.size() << " changes of pose while held still";
        EXPECT_EQ(girl->charState(), CharState::Sitting);
        const float held = outlineHeight();
        TouchScript::Up(1, Pixel(to));
        Frames(40);
        EXPECT_TRUE(Socket(place).Contains(*girl->DraggableObject()));
        if (girl->charState() == CharState::Sitting) {
            EXPECT_LT(outlineHeight(), held) << "seated, it is touched by its seated outline";
        }
        // Back on the floor for the next place.
        Carry(Grip(), {-4, -2});
    }
}

TEST_F(Doll, HoldsABallInItsHandAndKeepsItThroughTheNight) {
    MWDraggableObject& ball = *Find("Ball").Get<MWDraggableObject>();
    const Engine::Vec3 hand = girl->socketData.leftHand->GetTransform().Position();
    // A carried thing rides half its height and a little more above the finger, and senses from its bottom.
    Carry(ball.WorldPosition(), Vec2{hand.x, hand.y} - Vec2{0, 0.2f});
    ASSERT_TRUE(girl->socketData.leftHand->Contains(ball));
    EXPECT_EQ(ball.Owner().HideFlags() & Engine::HideFlags::DontSaveInBuild, Engine::HideFlags::DontSaveInBuild)
        << "a held thing that does not travel is marked";

    // The doll goes to bed with it: hidden under the blanket, and back in the hand in the morning.
    Carry(Grip(), Vec2{4, -2.4f} + Vec2{0, 1.4f});
    ASSERT_EQ(girl->charState(), CharState::Sleeping);
    EXPECT_FALSE(ball.Owner().ActiveSelf());
    const Engine::Vec3 head = girl->visualData.headRenderer->GetTransform().Position();
    Carry({head.x, head.y}, {-3, 0});
    EXPECT_TRUE(ball.Owner().ActiveSelf());
    EXPECT_TRUE(girl->socketData.leftHand->Contains(ball));
}

// What the doll does by itself and on the finger's timing, without moving it.
TEST_F(Doll, BlinksAndTellsDoubleTapsAndLongHolds) {
    const auto& look = girl->visualData;
    int closed = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        closed += look.AreEyesOpen() ? 0 : 1;
    }
    // Open 5 to 9 s, shut 0.2 s: two to four blinks in 20 s, 12 frames each.
    EXPECT_GE(closed, 2 * 12);
    EXPECT_LE(closed, 4 * 13);

    girl->CloseCharacterEyes(true);
    RunFor(10);
    EXPECT_FALSE(look.AreEyesOpen()) << "locked shut";
    girl->OpenCharacterEyes(false);
    EXPECT_FALSE(look.AreEyesOpen()) << "the lock is stored after the attempt";
    RunFor(9.5f);
    EXPECT_TRUE(look.AreEyesOpen()) << "unlocked, the next blink opens them";

    int doubles = 0, holds = 0;
    girl->OnDoubleClickEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++doubles; });
    girl->OnHoldNotMovedEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++holds; });
    for (int i = 0; i < 3; ++i) {
        TouchScript::Down(1, Pixel(Grip()));
        Frames(3);
        TouchScript::Up(1, Pixel(Grip()));
        Frames(6);
    }
    EXPECT_EQ(doubles, 1) << "a third quick release starts afresh";
    TouchScript::Down(1, Pixel(Grip()));
    RunFor(2);
    TouchScript::Up(1, Pixel(Grip()));
    Frames(30);
    EXPECT_EQ(holds, 1) << "once per press";
}

TEST_F(Doll, SkinAndHairGoBackToWhatTheyWere) {
    const Engine::Color skin = girl->visualData.bodyRenderer->GetColor();
    const Engine::Color hair = girl->visualData.hairRenderer->GetColor();
    girl->ChangeSkinColor({0.2f, 0.9f, 0.2f, 1});
    girl->ChangeHairColor({0.9f, 0.2f, 0.9f, 1});
    girl->ChangeSkinColorBack();
    girl->ChangeBackHairColor();
    EXPECT_EQ(girl->visualData.bodyRenderer->GetColor(), skin) << "not the invisible (0, 0, 0, 0)";
    EXPECT_EQ(girl->visualData.headRenderer->GetColor(), skin);
    EXPECT_EQ(girl->visualData.hairRenderer->GetColor(), hair);
    EXPECT_EQ(MWECharacterController::GetGroupString(CharacterBodyType::Baby, CharacterGender::Female), "BabyFemale");
    EXPECT_THROW(MWECharacterController::GetGroupString(CharacterBodyType(7), CharacterGender::Male),
                 std::invalid_argument);
}

// Babies keep out of children's and babies' hands; other dolls do not.
TEST_F(Doll, ABabyEntersNoChildsSockets) {
    LoadScene(R"(
- {name: Baby, use: characters/doll, with: {name: Baby, body: Baby}, at: [-1, -3.4]}
- {name: Mum, use: characters/doll, with: {name: Mum, body: Adult}, at: [1, -3.4]}
)");
    Frames(2);
    auto& baby = *Find("Baby").Get<MWECharacterController>();
    auto& mum = *Find("Mum").Get<MWECharacterController>();
    EXPECT_TRUE(baby.ShouldIgnoreSocket(girl->socketData.rightHand));
    EXPECT_TRUE(baby.ShouldIgnoreSocket(baby.socketData.rightHand));
    EXPECT_FALSE(baby.ShouldIgnoreSocket(mum.socketData.rightHand));
    EXPECT_FALSE(girl->ShouldIgnoreSocket(mum.socketData.rightHand));
    EXPECT_FALSE(mum.ShouldIgnoreSocket(girl->socketData.rightHand));

    // A pet put into a baby's hand by code falls out again; a grown-up keeps it.
    LoadScene(R"(
- name: Kitten
  at: [3, 0]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.5, 0.5]}, {size: [0.5, 0.5], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharRightHand}}]}
  Kitten: {}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🐱"}}]}]
)");
    Frames(2);
    auto& kitten = *Find("Kitten").Get<MWDraggableObject>();
    baby.socketData.rightHand->Receive(kitten, false, true);
    Frames(2);
    EXPECT_FALSE(baby.socketData.rightHand->Contains(kitten));
    mum.socketData.rightHand->Receive(kitten, false, true);
    Frames(2);
    EXPECT_TRUE(mum.socketData.rightHand->Contains(kitten));
    EXPECT_LT(baby.visualData.headRenderer->GetTransform().Position().y,
              mum.visualData.headRenderer->GetTransform().Position().y)
        << "the pose table places each body";
}

TEST_F(Doll, ShampooBubblesLastNoLongerThanTheyBlow) {
    LoadScene(R"(
- name: Bubbles
  active: false
  ParticleSystem: {duration: 4, loop: false}
)");
    Ref<Engine::SceneObject> bubbles(&Find("Bubbles"));
    EXPECT_FALSE(girl->hasShampooPS());
    girl->addShampoo(bubbles, nullptr, 10);
    EXPECT_TRUE(girl->hasShampooPS());
    RunFor(3.8f);
    EXPECT_TRUE(girl->hasShampooPS());
    RunFor(0.4f);
    EXPECT_FALSE(girl->hasShampooPS()) << "gone with the bubbles' own 4 s, not the 10 asked for";
}

// Asleep, a doll snores: a girl with the girl's snore whatever her age, then a baby with the baby's; it stops when
// the doll gets up.
TEST_F(Doll, SnoresWithItsOwnSoundWhileAsleep) {
    auto* sound = new Core::MWSoundManager();
    sound->HandleAwake();
    auto* pool = new Core::MWPoolManager();
    auto clip = [](const char* name) {
        return Ref<Engine::AudioClip>(Engine::AudioClip::Create(name, 44100, 1, 44100));
    };
    pool->sleepAudioGeneral = clip("snore");
    pool->sleepAudioGirl = clip("snore_girl");
    pool->sleepAudioBaby = clip("snore_baby");
    pool->HandleAwake();
    LoadScene(R"(
- {name: Baby girl, use: characters/doll, with: {name: Baby girl, body: Baby, gender: Female}, at: [-1, -3.4]}
- {name: Baby boy, use: characters/doll, with: {name: Baby boy, body: Baby, gender: Male}, at: [1, -3.4]}
)");
    Frames(2);
    for (auto [name, snore] :
         {std::pair{"Girl", "snore_girl"}, {"Baby girl", "snore_girl"}, {"Baby boy", "snore_baby"}}) {
        SCOPED_TRACE(name);
        auto& doll = *Find(name).Get<MWECharacterController>();
        doll.ChangeState(CharState::Sleeping, false);
        Ref<Core::MWAudioController> snoring = doll.SleepAudioController();
        ASSERT_TRUE(snoring);
        EXPECT_EQ(snoring->Source()->Clip()->Name(), snore);
        EXPECT_TRUE(snoring->IsPlaying());
        EXPECT_TRUE(snoring->Loop());
        doll.ChangeToStanding();
        EXPECT_FALSE(snoring->IsPlaying());
    }
    Engine::DestroyImmediate(*pool);
    Engine::DestroyImmediate(*sound);
    Core::MWPoolManager::Instance = nullptr;
    Core::MWSoundManager::Instance = nullptr;
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
