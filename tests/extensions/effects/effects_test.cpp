// Effects under real frames and touches: a tissue that fades away by tap or by socket, the particle creator with
// its scale and colours, a tap burst, a puff where a thing disappears, effects that remove themselves, a random
// variant, a lipstick on a doll, and a flip-top board.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/effects/ball_bounce_sounds.hpp"
#include "extensions/effects/burst_when_tapped.hpp"
#include "extensions/effects/effect_removes_itself.hpp"
#include "extensions/effects/fades_away.hpp"
#include "extensions/effects/flip_top_board.hpp"
#include "extensions/effects/lipstick_and_hair_dye.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/effects/particle_scaler.hpp"
#include "extensions/effects/particle_sorting.hpp"
#include "extensions/effects/puff_when_gone.hpp"
#include "extensions/effects/random_variant.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Plays each effect in a room built from text and compares colours, counts of objects and
// lifetimes at chosen moments. Tap, Press, BringTo and the fixture's Carry supply the touches,
// while Alpha reads how far a fade has come. Most waits are set just before and just after a time
// given in the room text, so a change to such a time needs the waits changed with it. Handlers on
// OnDestroyEvent count the things that go, because a thing may return to a pool and still exist.
class Effects : public ExtensionsTest {
protected:
    MWDraggableObject& D(const std::string& name) { return *Find(name).Get<MWDraggableObject>(); }
    // Three frames in all, short beside the 20 that Press holds, for things that answer a tap and
    // need no lifting.
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    // A press long enough to lift the thing, as a child's finger does.
    void Press(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(20);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    // Takes the thing and brings the thing itself to `to`, making up for the lag of the lift, then lets go.
    void BringTo(MWDraggableObject& d, Vec2 to) {
        // The finger starts on the thing itself, so that the press takes hold of it.
        Vec2 finger = d.WorldPosition();
        TouchScript::Down(1, Pixel(finger));
        Frames(1);
        for (int pass = 0; pass < 3; ++pass) {
            // Each pass moves the finger by what the thing still lacks. If the thing has to go 6
            // to the right and trails by 0.5, the finger goes to 6 and the thing reaches 5.5; the
            // next pass then takes the finger to 6.5.
            const Vec2 from = finger, target = finger + (to - d.WorldPosition());
            for (int i = 1; i <= 6; ++i) {
                // Six equal steps make a drag through the points between and not a single jump.
                finger = from + (target - from) * (i / 6.f);
                TouchScript::Move(1, Pixel(finger));
                Frames(1);
            }
            // Lets the thing catch up before the next pass measures the gap; measured too soon,
            // the gap would be too large and the finger would overshoot.
            Frames(3);
        }
        Frames(10);
        TouchScript::Up(1, Pixel(finger));
        Frames(30);
    }
    static float Alpha(MWDraggableObject& d) { return d.Sprites()->MainSprite()->GetColor().a; }
};

// Three sets of times meet here: the tissue's own wait of 0.5 s and fade of 2 s, the bin's fade of
// 1 s with no wait, and the shelf, which allows no fade. The waits in the three tissue tests are
// worked out from these numbers.
constexpr const char* Tissues = R"(
- name: Bin
  at: [3, -2]
  layer: 8
  BoxCollider2D: {size: [1.4, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Miscs\Bin}, maxAcceptedItems: -1}
- name: Shelf
  at: [-3, -2]
  layer: 8
  BoxCollider2D: {size: [1.4, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Miscs\Shelf}, maxAcceptedItems: -1}
- name: Tissue
  use: toys/draggable
  at: [0, -3]
  with: {id: 20201, size: [0.6, 0.6], picture: "emoji:🧻", tags: [{socketTag: {name: Miscs\Bin}}, {socketTag: {name: Miscs\Shelf}}]}
  MWDraggableObject: {checkSensitiveFrom: MousePos}
  MWEFadeObject:
    fadeOnClick: true
    fadeDelayTime: 0.5
    fadeTime: 2
    inSocketFade:
      - {tag: {name: Miscs\Bin}, fadeDelayTime: 0, fadeTime: 1}
      - {tag: {name: Miscs\Shelf}, noFade: true}
)";

TEST_F(Effects, ATappedTissueFadesAwayAndComesBackWhole) {
    Room(Tissues);
    MWDraggableObject& tissue = D("Tissue");
    int pooled = 0;
    tissue.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++pooled; });
    Press(tissue.WorldPosition());
    const float pressed = Engine::Time();
    // Steps by single frames to catch the first one with any fading. The limit of 2 s ends the
    // loop if no fade begins, and the check below then fails.
    while (Alpha(tissue) == 1 && Engine::Time() < pressed + 2)
        Frames(1);
    // Time is read only after Press has held for 20 frames, about a third of a second at 60 frames
    // a second. The wide tolerance accepts a wait that was counted from the touch as well as one
    // counted from the release.
    EXPECT_NEAR(Engine::Time() - pressed, 0.5f, 0.35f) << "it waits first";
    RunFor(1);
    // One second into a fade of two.
    EXPECT_NEAR(Alpha(tissue), 0.5f, 0.03f) << "half way";
    // 1 + 1.1 s is just past the full 2 s, so the fade must have ended.
    RunFor(1.1f);
    EXPECT_EQ(pooled, 1);
    EXPECT_FALSE(tissue.Get<MWEFadeObject>()->isFading);
    EXPECT_FLOAT_EQ(Alpha(tissue), 1) << "back in the pool it is whole again";
}

TEST_F(Effects, SocketRulesFadeFromTheirOwnStartOrStopTheFade) {
    Room(Tissues);
    MWDraggableObject& tissue = D("Tissue");
    MWEFadeObject& fade = *tissue.Get<MWEFadeObject>();
    // Into the bin: no wait, and a length of 1 against the component's 2, so it starts at half opacity.
    Carry(tissue.WorldPosition(), {3, -2});
    ASSERT_TRUE(Find("Bin").Get<MWSocket>()->Contains(tissue));
    EXPECT_TRUE(fade.isFading);
    // At most a half, because the frames at the end of the carry may have taken it lower already.
    EXPECT_LE(Alpha(tissue), 0.5f);
}

TEST_F(Effects, TheShelfStopsAFadeAndKeepsItsTintAndAnInterruptedFadeCanRunAgain) {
    Room(Tissues);
    MWDraggableObject& tissue = D("Tissue");
    MWEFadeObject& fade = *tissue.Get<MWEFadeObject>();
    Press(tissue.WorldPosition());
    // Half a second of waiting and about half a second of fading: the tissue is paler but far from
    // gone when it is picked up.
    RunFor(1);
    ASSERT_TRUE(fade.isFading);
    ASSERT_LT(Alpha(tissue), 1);
    // Carried to the shelf, it is let go there mid-fade.
    Carry(tissue.WorldPosition(), {-3, -2});
    ASSERT_TRUE(Find("Shelf").Get<MWSocket>()->Contains(tissue));
    EXPECT_FALSE(fade.isFading);
    const float kept = Alpha(tissue);
    // Longer than the whole fade of 2 s, so a fade that was still running would show.
    RunFor(3);
    EXPECT_FLOAT_EQ(Alpha(tissue), kept) << "the shelf keeps it as it was";

    int pooled = 0;
    tissue.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++pooled; });
    // The press that takes it off the shelf starts a new fade; switching the fader off ends it.
    Carry(tissue.WorldPosition(), {0, 1});
    ASSERT_TRUE(fade.isFading);
    fade.SetEnabled(false);
    EXPECT_FALSE(fade.isFading) << "switching it off ends the fade";
    fade.SetEnabled(true);
    RunFor(3);
    // Three seconds would cover the wait and the fade, 0.5 + 2 s. No event in that time shows that
    // switching the fader on again does not resume the old fade.
    EXPECT_EQ(pooled, 0);
    Press(tissue.WorldPosition());
    RunFor(3);
    EXPECT_EQ(pooled, 1) << "and it can fade again";
}

TEST_F(Effects, TheParticleCreatorScalesAndColoursItsEffectAndScalesCompound) {
    Room(R"(
- name: Sparkle
  active: false
  ParticleScaler: {}
  ParticleSystem: {playOnAwake: false, startSize: {min: 1, max: 1}, startSpeed: {min: 2, max: 2}, startColor: "#FF0000"}
  children:
    - {name: Glitter, ParticleSystem: {playOnAwake: false, startColor: "#00FF00"}}
    - {name: Dust, ParticleSystem: {playOnAwake: false, startColor: "#00FF00"}}
- name: Wand
  MWEInstantiateParticleSystem: {particlePrefab: /Sparkle, particleScale: 2, playOnAwake: true}
- name: Star wand
  MWEInstantiateParticleSystem:
    particlePrefab: /Sparkle
    color: "#0000FF"
    applyToChildren: true
    childrenColors: ["#FFFF00", "#00000000"]
)");
    MWEInstantiateParticleSystem& wand = *Find("Wand").Get<MWEInstantiateParticleSystem>();
    Ref<Engine::ParticleSystem> ps = wand.ParticleSystem();
    ASSERT_TRUE(ps);
    EXPECT_TRUE(ps->IsPlaying());
    // The template's size of 1 times the wand's scale of 2; the speed goes from 2 to 4 in the same
    // way.
    EXPECT_FLOAT_EQ(ps->startSize.max, 2);
    EXPECT_FLOAT_EQ(ps->startSpeed.min, 4);
    EXPECT_FLOAT_EQ(ps->GetTransform().LocalScale().x, 2);
    EXPECT_EQ(ps->startColor, (Engine::Color{1, 0, 0, 1})) << "no colour given: the template's";
    EXPECT_NE(ps->Owner().HideFlags() & Engine::HideFlags::DontSave, 0u) << "never saved";

    Ref<Engine::ParticleSystem> star = Find("Star wand").Get<MWEInstantiateParticleSystem>()->ParticleSystem();
    // This wand does not ask for playOnAwake, so its effect is made but stays still.
    EXPECT_FALSE(star->IsPlaying());
    // The main system comes first and the children follow in order, so entry 0 of childrenColors
    // belongs to systems[1]. Passing true takes in inactive ones too.
    const auto systems = star->Owner().GetAllInChildren<Engine::ParticleSystem>(true);
    ASSERT_EQ(systems.size(), 3u);
    EXPECT_EQ(systems[0]->startColor, (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(systems[1]->startColor, (Engine::Color{1, 1, 0, 1})) << "its own entry";
    // The second entry is fully transparent, which counts as no colour given.
    EXPECT_EQ(systems[2]->startColor, (Engine::Color{0, 0, 1, 1})) << "an empty entry takes the main colour";

    ParticleScaler& scaler = *ps->Get<ParticleScaler>();
    scaler.Scale(2);
    // The wand has already applied a factor of 2, and the scaler compares a new factor with the
    // last one.
    EXPECT_FLOAT_EQ(ps->startSize.max, 2) << "the same factor again changes nothing";
    scaler.Scale(3);
    // A different factor multiplies the present size, 2 * 3 = 6, and does not start again from the
    // template's 1.
    EXPECT_FLOAT_EQ(ps->startSize.max, 6) << "factors compound";
}

TEST_F(Effects, ATapMakesABurstThatGoesAndAVanishingThingLeavesAPuff) {
    Room(R"(
- name: Burst
  active: false
  ParticleSystem: {playOnAwake: false, loop: false, duration: 0.3}
- name: Drum
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {}
  MWEOnClickParticleSystem: {ps: /Burst}
- name: Bubble
  at: [3, 0]
  MWEDestroyEffect: {effectGO: /Burst, effectDuration: 0.4}
- name: Soap
  at: [4, 0]
  MWEDestroyEffect: {effectGO: /Burst, effectDuration: 0.4}
)");
    Engine::SceneObject& drum = Find("Drum");
    Vec2 made;
    Ref<Engine::SceneObject> effect;
    drum.Get<MWEOnClickParticleSystem>()->OnCreateParticleSystem.Add(nullptr, [&](Ref<Engine::SceneObject> e, Vec2 at) {
        effect = e;
        made = at;
    });
    // Off the drum's centre by 0.2 on purpose: with a tolerance of 0.02 the checks can tell the
    // finger's place from the drum's.
    Tap({-2.8f, 0.1f});
    ASSERT_EQ(drum.GetTransform().ChildCount(), 1);
    EXPECT_EQ(effect.Get(), &drum.GetTransform().Child(0)->Owner()) << "the event hands over the effect itself";
    EXPECT_NEAR(made.x, -2.8f, 0.02f);
    EXPECT_NEAR(drum.GetTransform().Child(0)->Position().x, -2.8f, 0.02f) << "where the finger was";
    // The burst lasts 0.3 s, so 0.4 s is enough for it to remove itself.
    RunFor(0.4f);
    EXPECT_EQ(drum.GetTransform().ChildCount(), 0) << "gone once played";

    // Counts the puffs among the scenes' root objects by the start of their name, so a copy with
    // something added to its name still counts. The template is left out because it is inactive,
    // and so are puffs about to be destroyed. The drum's bursts hang under the drum and are not
    // roots.
    auto puffs = [&] {
        int n = 0;
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* r : s->Roots())
                n += r->Name().rfind("Burst", 0) == 0 && r->ActiveSelf() && !r->IsDestroyPending();
        return n;
    };
    Find("Soap").Get<MWEDestroyEffect>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(puffs(), 0) << "switching the component off makes no puff";
    // Switching off the whole object counts as vanishing, unlike switching off the component alone
    // just before.
    Find("Bubble").SetActive(false);
    Frames(1);
    EXPECT_EQ(puffs(), 1);
    RunFor(0.5f);
    EXPECT_EQ(puffs(), 0) << "the puff goes after its time";
}

TEST_F(Effects, AnEffectOnADollGoesWhenDoneOrSoonAfterTheDollFallsAsleep) {
    WakePoses();
    Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- name: Zzz
  active: false
  DestroyParticle: {}
  ParticleSystem: {playOnAwake: true, loop: true, duration: 5}
)");
    MWECharacterController& girl = *Find("Girl").Get<MWECharacterController>();
    auto hang = [&] {
        // The template is inactive and so is its copy, which is why the copy has to be switched
        // on. The caller gets a Ref, which turns false once the effect is destroyed.
        Engine::SceneObject* e = Engine::SceneObject::Instantiate(Find("Zzz"), &girl.socketData.hat->GetTransform());
        e->SetActive(true);
        return Ref<Engine::SceneObject>(e);
    };
    Ref<Engine::SceneObject> first = hang();
    // Just short of the duration of 5 s; the further second goes past it. The system loops, so it
    // would not end by itself.
    RunFor(4.5f);
    EXPECT_TRUE(first);
    RunFor(1);
    EXPECT_FALSE(first) << "gone after its longest duration";
    Ref<Engine::SceneObject> second = hang();
    Frames(2);
    girl.ChangeState(CharState::Sleeping, true);
    RunFor(0.3f);
    EXPECT_TRUE(second);
    // Falling asleep first stops new particles; the effect stays a little longer so that those in
    // the air can finish.
    EXPECT_FALSE(second->Get<Engine::ParticleSystem>()->emission);
    // 0.3 + 0.4 = 0.7 s since the doll fell asleep, beyond the half second.
    RunFor(0.4f);
    EXPECT_FALSE(second) << "half a second after falling asleep";
}

TEST_F(Effects, ARandomVariantShowsAndTheBoardFlipsAndTheLipstickColours) {
    WakePoses();
    Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- name: Box
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {}
  MWEEnableRandomObject: {enableChild: {_target: ./Toys}}
  children:
    - {name: Toys, children: [{name: Duck}, {name: Car}, {name: Ball}]}
- name: Board
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {}
  MWEActionBoard: {topSprite: ./Top}
  children: [{name: Top, SpriteRenderer: {sprite: "emoji:📋"}}]
- {name: Lipstick, use: toolkit/lipstick, at: [2, -3.1], with: {colour: "#C2185B"}}
)");
    Engine::Transform& toys = Find("Box/Toys").GetTransform();
    // Variants are hidden by moving them away, not by switching them off, so the one at height 0
    // is the one that shows.
    auto shown = [&] {
        int n = 0;
        for (Engine::Transform* t : toys.Children())
            n += t->LocalPosition().y == 0;
        return n;
    };
    EXPECT_EQ(shown(), 1) << "one variant, the rest far above";
    // The choice is random, so several taps are tried; the test asks for exactly one variant each
    // time and not for a particular one.
    for (int i = 0; i < 5; ++i) {
        Tap({0, 2});
        EXPECT_EQ(shown(), 1);
    }

    Engine::Transform& top = Find("Board/Top").GetTransform();
    Tap({3, 2});
    // A turn of -10.5 degrees reads as 349.5, since the angle comes back between 0 and 360.
    EXPECT_NEAR(top.LocalEulerAngles().z, 360 - 10.5f, 0.01f);
    EXPECT_TRUE(Find("Board").Get<MWEActionBoard>()->isOpen);
    Tap({3, 2});
    EXPECT_NEAR(top.LocalEulerAngles().z, 0, 0.01f);

    MWECharacterController& girl = *Find("Girl").Get<MWECharacterController>();
    MWDraggableObject& lipstick = D("Lipstick");
    // Aims a little above the mouth; BringTo places the lipstick itself there, not merely the
    // finger.
    BringTo(lipstick, girl.socketData.mouth->WorldPosition() + Vec2{0, 0.2f});
    EXPECT_TRUE(girl.visualData.isLipsColorChanged);
    const Engine::Color lips = girl.GetInChildren<MWEEmotions>(true)->exterior->GetColor();
    // The lipstick's colour is #C2185B, so red is 194 / 255, about 0.76, and green 24 / 255, about
    // 0.09.
    EXPECT_NEAR(lips.r, 0xC2 / 255.f, 0.01f);
    EXPECT_NEAR(lips.g, 0x18 / 255.f, 0.01f);
}

TEST_F(Effects, ACountdownTakesALooseThingAwayButNotOneInASocket) {
    Room(R"(
- name: Tray
  at: [3, -2]
  layer: 8
  BoxCollider2D: {size: [1.4, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Miscs\Tray}}
- name: Loose bubble
  use: toys/draggable
  at: [-2, -3]
  with: {id: 20220, size: [0.6, 0.6], picture: "emoji:🫧"}
  MWEDestroyEffect: {countdown: 10}
- name: Kept bubble
  use: toys/draggable
  at: [0, -3]
  with: {id: 20221, size: [0.6, 0.6], picture: "emoji:🫧", tags: [{socketTag: {name: Miscs\Tray}}]}
  MWEDestroyEffect: {countdown: 10}
)");
    MWDraggableObject& loose = D("Loose bubble");
    MWDraggableObject& kept = D("Kept bubble");
    // Put into the tray directly, without a touch, so it is in its socket before any time is
    // counted.
    ASSERT_TRUE(Find("Tray").Get<MWSocket>()->Receive(kept));
    int gone = 0;
    loose.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++gone; });
    // Adding 10 for this one tells the two apart in a single number: 1 means only the loose bubble
    // went, 10 only the kept one and 11 both.
    kept.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { gone += 10; });
    RunFor(9.5f);
    EXPECT_EQ(gone, 0);
    // 9.5 + 1 = 10.5 s, just past the countdown of 10.
    RunFor(1);
    EXPECT_EQ(gone, 1) << "the loose one goes at 10 s; the one in the tray stays";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
