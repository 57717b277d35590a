// The toy helicopter under real frames and touches: put down, its pad shows; the pad's buttons fly it inside the
// view and the room; a touch elsewhere, a landing, a save or a load bring it back to rest, stood upright.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/camera.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/vehicles/helicopter.hpp"
#include "extensions/vehicles/remote_control_pad.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Helicopter : public LocationKitTest {
protected:
    // The shipped helicopter on the floor at x, with its settings, and a box socket that takes it at x 5.
    MWEHelicopter& Make(float x, const std::string& settings = "") {
        Room(R"(
- name: Box
  layer: 8
  at: [5, -2.6]
  BoxCollider2D: {size: [2.4, 1.6], isTrigger: true}
  MWIdentifier: {ID: 27101}
  MWSocket: {socketTag: {name: Toys\Box}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
- name: Helicopter
  use: vehicles/helicopter
  at: [)" + std::to_string(x) +
             R"(, -2.7]
  with: {id: 27102, pad_id: 27103, tags: [{socketTag: {name: Toys\Box}}]}
  MWEHelicopter: {)" +
             settings + "}\n");
        Frames(3);
        heli = &*Find("Helicopter").Get<MWEHelicopter>();
        toy = &*Find("Helicopter").Get<Core::MWDraggableObject>();
        return *heli;
    }
    Vec2 Button(const char* name) const {
        return heli->Controller()
            ->Owner()
            .GetTransform()
            .Find(name)
            ->Owner()
            .Get<Core::MWClickableObject>()
            ->WorldPosition();
    }
    // A finger on a pad button for a number of frames.
    void Press(const char* name, int frames) {
        const Vec2 at = Button(name);
        TouchScript::Down(2, Pixel(at));
        Frames(frames);
        TouchScript::Up(2, Pixel(at));
        Frames(1);
    }
    // Carried up and let go above `to`, so that it falls there.
    void PutDown(Vec2 to) {
        Carry(toy->WorldPosition(), to + Vec2{0, 1.5f});
        RunFor(1);
    }
    bool PadShown() const { return heli->Controller()->Owner().ActiveSelf(); }
    float Top() const { return view->WorldRect().Max().y; }

    MWEHelicopter* heli = nullptr;
    Core::MWDraggableObject* toy = nullptr;
};

TEST_F(Helicopter, PutDownOnTheFloorItShowsItsPadButFliesOnlyWhenAButtonIsPressed) {
    Make(-2);
    EXPECT_FALSE(PadShown());
    int turnedOn = 0;
    heli->OnHelicopterTurnOn.Add(nullptr, [&] { ++turnedOn; });
    PutDown({0, -2.5f});
    ASSERT_TRUE(PadShown());
    EXPECT_EQ(turnedOn, 1);
    EXPECT_EQ(heli->Controller()->GetTransform().Parent(), camera->CameraTransform()) << "the pad stays on screen";
    EXPECT_FALSE(heli->Flying());
    const float rest = toy->WorldPositionY();
    RunFor(1);
    EXPECT_NEAR(toy->WorldPositionY(), rest, 0.01f);

    Press("Up", 20);
    EXPECT_TRUE(heli->Flying());
    EXPECT_EQ(toy->GetTransform().Parent(), nullptr) << "a flying helicopter belongs to no surface";
    EXPECT_TRUE(toy->Physics()->Kinematic());
    EXPECT_EQ(toy->SortingOrder(), 32000);
    EXPECT_NEAR(toy->WorldPositionY(), rest + 20 * 0.05f, 0.06f);
}

TEST_F(Helicopter, PutIntoASocketItShowsNoPad) {
    Make(-2);
    Carry(toy->WorldPosition(), {5, -2.6f});
    ASSERT_TRUE(toy->CurrentSocketParent());
    EXPECT_FALSE(PadShown());
}

TEST_F(Helicopter, UpStopsBelowTheViewsTopAndDownAboveItsBottom) {
    Make(0);
    PutDown({0, -2.5f});
    const Engine::Bounds box = toy->Get<Engine::BoxCollider2D>()->GetBounds();
    Press("Up", 200);
    // Each step is taken while the top still lies above, so the last may pass it by less than a step.
    EXPECT_LE(toy->WorldPositionY() + box.extents.y + 0.1f, Top() + 0.05f);
    EXPECT_GT(toy->WorldPositionY() + box.extents.y + 0.1f, Top() - 0.01f);
    Press("Down", 300);
    EXPECT_GE(toy->WorldPositionY() - box.extents.y - 0.1f, view->WorldRect().y - 0.05f);
    EXPECT_LT(toy->WorldPositionY() - box.extents.y - 0.1f, view->WorldRect().y + 0.01f);
    EXPECT_TRUE(heli->Flying());
}

TEST_F(Helicopter, SidewaysItTurnsAndFliesUntilTheViewsEdgeWhereTheCameraSlidesInstead) {
    Make(0);
    PutDown({0, -2.5f});
    Press("Right", 10);
    EXPECT_LT(toy->Sprites()->Scale().x, 0) << "faces right";
    EXPECT_NEAR(toy->WorldPositionX(), 10 * 0.05f, 0.06f);
    Press("Left", 4);
    EXPECT_GT(toy->Sprites()->Scale().x, 0) << "faces left";
    EXPECT_NEAR(toy->WorldPositionX(), 6 * 0.05f, 0.06f);

    // The view reaches x 6.83: near it the helicopter holds still and the camera moves on to the right.
    const float half = toy->Get<Engine::BoxCollider2D>()->GetBounds().extents.x;
    toy->SetWorldPositionX(6.83f - 1 - half + 0.01f);
    const float x = toy->WorldPositionX(), cameraX = CameraX();
    Press("Right", 30);
    EXPECT_GT(CameraX(), cameraX);
    EXPECT_LT(toy->WorldPositionX(), x + 30 * 0.05f) << "it moved less than it flew";
}

TEST_F(Helicopter, ATouchElsewhereSwitchesItOffAndItFallsButATouchOnThePadDoesNot) {
    Make(0);
    PutDown({0, -2.5f});
    Press("Up", 40);
    const Vec2 pad = heli->Controller()->WorldPosition();
    Tap(pad + Vec2{0.05f, 0.05f}); // between the buttons
    EXPECT_TRUE(heli->Flying());
    EXPECT_TRUE(PadShown());

    Tap({-4, 2});
    EXPECT_FALSE(heli->Flying());
    EXPECT_FALSE(PadShown());
    EXPECT_EQ(heli->Controller()->GetTransform().Parent(), &toy->GetTransform()) << "the pad goes home";
    RunFor(2);
    EXPECT_LT(toy->WorldPositionY(), -2.4f) << "it fell to the floor";
    Press("Up", 10);
    EXPECT_FALSE(heli->Flying()) << "the hidden pad flies nothing";
}

TEST_F(Helicopter, TiltedItRightsItselfTheShorterWay) {
    struct Case {
        int frames; // of a hold on left (positive tilt) or right
        bool left;
        float within; // degrees: the turn back to level passes no more than this
    };
    Make(0, "horizontalControl: Rotation");
    for (const Case c : {Case{6, true, 15}, Case{6, false, 15}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        PutDown({c.left ? 1.f : -1.f, -2.5f});
        Press("Up", 30);
        Press(c.left ? "Left" : "Right", c.frames);
        const float tilt = std::remainder(toy->WorldRotation(), 360.f);
        EXPECT_NEAR(std::abs(tilt), c.frames * 100 / 60.f, 100 / 60.f + 0.01f) << "100 degrees a second";
        EXPECT_EQ(tilt > 0, c.left);
        EXPECT_FALSE(toy->Sprites()->Scale().x < 0) << "tilting does not turn the picture";
        Tap({-4, 2});
        float widest = std::abs(tilt);
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            widest = std::max(widest, std::abs(std::remainder(toy->WorldRotation(), 360.f)));
        }
        EXPECT_NEAR(std::remainder(toy->WorldRotation(), 360.f), 0, 0.01f);
        EXPECT_LE(widest, c.within) << "it turned the long way round";
    }
}

TEST_F(Helicopter, InLandingModeDownLetsItSinkSlowlyToTheFloor) {
    Make(0, "downwardsControl: Land");
    PutDown({0, -2.5f});
    Press("Up", 80);
    const float from = toy->WorldPositionY();
    Press("Down", 1);
    EXPECT_FALSE(heli->Flying());
    EXPECT_TRUE(heli->Landing());
    RunFor(0.5f);
    // Held back every physics step, it sinks about 1.6 units a second instead of falling 4 units in this time.
    EXPECT_GT(toy->WorldPositionY(), from - 1) << "it fell freely";
    RunFor(6);
    EXPECT_FALSE(heli->Landing()) << "the landing ends on the floor";
    EXPECT_LT(toy->WorldPositionY(), -2.4f);
}

TEST_F(Helicopter, ASaveLaysItDownWhereItFlies) {
    Make(0);
    PutDown({0, -2.5f});
    Press("Up", 30);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(heli->Flying());
    EXPECT_FALSE(PadShown());
    EXPECT_NE(toy->GetTransform().Parent(), nullptr) << "back in the room";
    EXPECT_FALSE(toy->Physics()->Kinematic());
    RunFor(2);
    EXPECT_LT(toy->WorldPositionY(), -2.4f);
}

TEST_F(Helicopter, InTheMainMenuThePadHidesAndComesBackWhileItStillFlies) {
    Make(0);
    PutDown({0, -2.5f});
    Press("Up", 10);
    heli->HandleRoomChanged(CameraTest::Room("MainMenuRoom", 0, 1));
    EXPECT_FALSE(PadShown());
    heli->HandleRoomChanged(CameraTest::Room("Hall", -10, 10));
    EXPECT_TRUE(PadShown());
}

TEST_F(Helicopter, TheRelativeClimbKeepsItsMarginsFromTheViewsEdges) {
    Make(0, "upwardsControl: Relative");
    PutDown({0, -2.5f});
    const float h = toy->Get<Engine::BoxCollider2D>()->GetBounds().extents.y;
    Press("Up", 300);
    EXPECT_NEAR(toy->WorldPositionY(), Top() - 2 - h, 0.06f) << "twice the margin below the top";
    // Sunk below the margin's height, the next climb puts it back at twice the margin.
    toy->SetWorldPositionY(-2.5f);
    toy->SetWorldPositionX(0);
    Press("Up", 2);
    EXPECT_NEAR(toy->WorldPositionY(), 2 + h, 0.01f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
