// The classroom's projector: the screen rolls down and the remote comes out when it is switched on; the remote's
// arrows page the slides round and its sound button plays the slide's call; a save finds it dark.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/school/classroom/projector.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Lays out a screen, a slide, a machine and a remote with three buttons, and drives them by taps
// at world positions. The fixture adds the animal calls after loading. A tap on the machine starts
// the screen rolling, and the slide is showing once the roll has ended and the remote has come
// out. The paging test waits for that to finish, while the save test breaks in halfway.
constexpr const char* Scene = R"(
- name: Cloth
  at: [-3, 3]
- {name: Slide, at: [-3, 1], SpriteRenderer: {sprite: "emoji:🐶"}}
- name: Projector
  at: [2, -2]
  children:
    - name: Machine
      layer: 8
      BoxCollider2D: {size: [1.6, 1.0], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCSchoolProjector: {animals: ["emoji:🐶", "emoji:🐱", "emoji:🐮"], whiteCanvas: /Cloth, onState: ./On, offState: ./Off, slide: "/Slide#SpriteRenderer", projectorController: ../Remote, leftArrow: "../Remote/Left#MWClickableObject", rightArrow: "../Remote/Right#MWClickableObject", soundClick: "../Remote/Sound#MWClickableObject", projectorRunning: sounds/hum}
      children:
        - {name: On, active: false}
        - {name: Off}
    - name: Remote
      at: [-1.56, -1.36]
      scale: [-1, 1, 1]
      children:
        - {name: Left, at: [0.3, 0], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - {name: Right, at: [-0.3, 0], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - {name: Sound, at: [0, -0.6], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

class ProjectorTest : public SchoolTest {
protected:
    ProjectorTest() {
        LoadRoom(Scene);
        projector = &Component<MWCSchoolProjector>("Machine");
        // Matched to the animals by index: slide 1 shows the second sprite and calls with the
        // second clip, so the two lists must keep the same order and length.
        projector->animalSounds = {Clip("woof"), Clip("miaow"), Clip("moo")};
        Frames(2);
    }
    // The roll is a stretch of the cloth's height: scale 1 is rolled up, ScreenDown is fully down.
    float ScreenY() { return Named("Cloth").GetTransform().LocalScale().y; }
    Vec2 Remote() {
        const Engine::Vec3 p = Named("Remote").GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    bool SlideShown() { return Named("Slide").Get<Engine::SpriteRenderer>()->Enabled(); }
    // A raw pointer, so comparing it with Animal asks for the very sprite in the projector's list,
    // not one that looks alike.
    const Engine::Sprite* Shown() { return Named("Slide").Get<Engine::SpriteRenderer>()->GetSprite().Get(); }
    const Engine::Sprite* Animal(int i) { return projector->animals[static_cast<std::size_t>(i)].Get(); }
    void Press(const char* button) {
        // Read at the moment of the press, since the remote moves. It is also mirrored by its
        // scale of -1, so Left, at local x 0.3, lies 0.3 to the left of the remote's centre.
        const Engine::Vec3 p = Named(button).GetTransform().Position();
        Tap({p.x, p.y});
    }
    void SwitchOn() {
        Tap({2, -2});
        // Outlasts the roll, which another test finds finished after 1.7 s; a tap on the machine
        // during the roll is not taken.
        RunFor(2.1f);
    }
    MWCSchoolProjector* projector = nullptr;
};

TEST_F(ProjectorTest, ItRollsTheScreenDownBringsTheRemoteOutAndShowsTheFirstSlide) {
    EXPECT_FALSE(SlideShown());
    Tap({2, -2});
    EXPECT_TRUE(projector->IsOn());
    EXPECT_TRUE(Named("On").ActiveSelf());
    EXPECT_FALSE(Named("Off").ActiveSelf());
    EXPECT_TRUE(Sounding(projector->projectorRunning));
    RunFor(0.7f);
    Tap({2, -2}); // not taken while the screen rolls
    EXPECT_TRUE(projector->IsOn());
    RunFor(1.0f);
    EXPECT_FALSE(projector->IsRolling());
    EXPECT_NEAR(ScreenY(), MWCSchoolProjector::ScreenDown, 1e-3f);
    EXPECT_TRUE(SlideShown());
    EXPECT_EQ(Shown(), Animal(0));
    RunFor(0.6f);
    EXPECT_NEAR(Remote().x, MWCSchoolProjector::RemoteSettled.x, 1e-3f);
    EXPECT_NEAR(Remote().y, MWCSchoolProjector::RemoteSettled.y, 1e-3f);
    // The remote is laid out mirrored, so bringing it out must keep the minus sign.
    EXPECT_NEAR(Named("Remote").GetTransform().LocalScale().x, -1, 1e-3f);

    Tap({2, -2});
    EXPECT_FALSE(SlideShown());
    EXPECT_FALSE(Sounding(projector->projectorRunning));
    RunFor(1.6f);
    EXPECT_NEAR(ScreenY(), 1, 1e-3f);
    EXPECT_NEAR(Remote().x, MWCSchoolProjector::RemoteAway.x, 1e-3f);
    EXPECT_FALSE(SlideShown());
    EXPECT_TRUE(Named("Off").ActiveSelf());
}

TEST_F(ProjectorTest, TheArrowsPageRoundAndTheSoundButtonPlaysTheSlidesCall) {
    SwitchOn();
    // With three slides the paging wraps at both ends: from 0, Left gives 2 and then 1; Right
    // gives 2, then 0, then 1. The sound check below relies on ending at 1.
    struct Step {
        const char* button;
        int slide;
    } steps[] = {{"Left", 2}, {"Left", 1}, {"Right", 2}, {"Right", 0}, {"Right", 1}};
    for (const Step& step : steps) {
        Press(step.button);
        EXPECT_EQ(projector->Slide(), step.slide) << step.button;
        EXPECT_EQ(Shown(), Animal(step.slide));
    }
    Press("Sound");
    EXPECT_TRUE(Sounding(projector->animalSounds[1]));
    Press("Right");
    Press("Sound");
    EXPECT_FALSE(Sounding(projector->animalSounds[1])) << "one call at a time";
    EXPECT_TRUE(Sounding(projector->animalSounds[2]));
}

TEST_F(ProjectorTest, ASaveLeavesItDarkAndSilentAndTheNextTapSwitchesItOn) {
    Tap({2, -2});
    RunFor(0.5f); // mid-roll
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // No frame is run between the save and these checks, so the whole reset has to happen inside
    // the raised call.
    EXPECT_FALSE(projector->IsOn());
    EXPECT_NEAR(ScreenY(), 1, 1e-4f);
    EXPECT_NEAR(Remote().x, MWCSchoolProjector::RemoteAway.x, 1e-4f);
    EXPECT_FALSE(SlideShown());
    EXPECT_FALSE(Sounding(projector->projectorRunning));
    EXPECT_TRUE(Named("Off").ActiveSelf());
    RunFor(2);
    EXPECT_NEAR(ScreenY(), 1, 1e-4f) << "the roll does not go on";
    EXPECT_FALSE(SlideShown());
    SwitchOn();
    EXPECT_TRUE(projector->IsOn());
    EXPECT_TRUE(SlideShown());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
