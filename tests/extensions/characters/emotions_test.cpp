// A doll's face played with real touches: a double tap opens the panel of emotions beside the doll, a tap on a
// picture gives the doll that face, and the panel closes by itself or when the doll falls asleep.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Plays touches on a doll in the kitchen and checks the panel's state, the number of the chosen
// emotion and the sprites that follow from it. The constructor loads the room, keeps plain
// pointers to the girl and her face, and turns the view to them. Tests then pass world positions
// through Pixel to TouchScript, so opening and picking go the way a finger does. Frames steps
// through the touches, while RunFor lets seconds pass for the panel to open, close or time out.
class Faces : public ExtensionsTest {
protected:
    Faces() {
        WakePoses();
        // In the kitchen: the first room, where the game starts, opens no panel.
        Room(R"(
- name: Kitchen floor
  layer: 9
  at: [30, -3.4]
  BoxCollider2D: {size: [20, 0.6], offset: [0, -0.3]}
  MWPlacementCollider: {}
- {name: Girl, use: characters/girl, at: [26, -3.4]}
- name: Bed
  at: [34, -2.4]
  layer: 8
  BoxCollider2D: {size: [1.6, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, GoToAnchorX: true, GoToAnchorY: true}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        face = girl->GetInChildren<MWEEmotions>(true).Get();
        // The things of this room stand between x 26 and 34, so the view must be on the kitchen
        // before touches at their places can land.
        camera->GoToRoom("Kitchen", 0.5f, 0);
        Frames(2);
    }
    // Touch spot on the standing doll, 1.4 above her origin: from (26, -3.4) it gives (26, -2).
    Vec2 Grip() const { return girl->WorldPosition() + Vec2{0, 1.4f}; }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
    // The second touch goes down eight frames after the first: two held, two after the release and
    // four more here. Grip is read again, so the second tap follows her if she moved.
    void DoubleTap() {
        Tap(Grip());
        Frames(4);
        Tap(Grip());
    }
    // Read the place only once the panel has stopped moving, as it is taken at the moment of the
    // call. The slot must name a child of the panel that has a Picture, because the result is used
    // at once.
    Vec2 Picture(std::string_view slot) {
        const Engine::Vec3 p = girl->GetTransform()
                                   .Find(std::string("Sprites/Head/Face/Panel/") + std::string(slot) + "/Picture")
                                   ->Position();
        return {p.x, p.y};
    }
    // Asks the panel object itself, not the face's IsActive, so a test can tell what is shown from
    // what the face reports.
    bool PanelShows() { return face->emotionsObjects.objectUI->ActiveSelf(); }

    MWECharacterController* girl = nullptr;
    MWEEmotions* face = nullptr;
};

TEST_F(Faces, ADoubleTapOpensThePanelAndATapOnAPictureGivesThatFace) {
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->LastEmotion(), MWEEmotions::defaultEmotion) << "found from the mouth it shows";
    DoubleTap();
    RunFor(1);
    ASSERT_TRUE(face->IsActive());
    EXPECT_TRUE(PanelShows());
    EXPECT_FALSE(face->Animating());
    EXPECT_GT(Picture("Sad").x, girl->WorldPositionX()) << "it opens toward the middle of the screen";

    Tap(Picture("Sad"));
    EXPECT_EQ(face->LastEmotion(), 3);
    EXPECT_EQ(face->interior->GetSprite()->Name(), "mouth_sad");
    EXPECT_EQ(face->eyebrowsRenderer->GetSprite()->Name(), "eyebrows_sad");
    EXPECT_TRUE(face->cry->Enabled()) << "tears";
    RunFor(0.5f);
    EXPECT_FALSE(PanelShows()) << "a pick closes it";

    // A laugh laughs with the eyes too; a grump frowns without tears.
    const struct {
        const char* slot;
        int emotion;
        const char* eyebrows;
        bool laughing, tears;
    } picks[] = {{"Laugh", 0, "eyebrows_normal", true, false}, {"Angry", 4, "eyebrows_angry", false, false}};
    for (const auto& pick : picks) {
        // The pick before this one closes the panel, and the next double tap should meet it
        // closed.
        RunFor(0.7f);
        DoubleTap();
        RunFor(1);
        Tap(Picture(pick.slot));
        EXPECT_EQ(face->LastEmotion(), pick.emotion) << pick.slot;
        EXPECT_EQ(face->eyebrowsRenderer->GetSprite()->Name(), pick.eyebrows) << pick.slot;
        // The order of the picks matters: Laugh after Sad shows that tears stop, and Angry after
        // Laugh shows that the laughing eyes do too.
        EXPECT_EQ(girl->visualData.IsLaughing(), pick.laughing) << pick.slot;
        EXPECT_EQ(face->cry->Enabled(), pick.tears) << pick.slot;
    }
}

TEST_F(Faces, ThePanelClosesByItselfAndWhenTheDollGoesToSleep) {
    DoubleTap();
    RunFor(1);
    ASSERT_TRUE(face->IsActive());
    // Together with the second above this makes 3.5 s since the double tap, past the 3 s limit.
    RunFor(2.5f);
    EXPECT_FALSE(face->IsActive()) << "3 s after it was asked for";
    EXPECT_FALSE(PanelShows());

    face->UpdateFace(4);
    RunFor(1);
    DoubleTap();
    RunFor(0.5f);
    ASSERT_TRUE(face->IsActive());
    girl->ChangeState(CharState::Sleeping, false);
    // Only about 0.8 s have passed since the double tap, so it is sleep that closes the panel and
    // not its 3 s limit.
    RunFor(0.3f);
    EXPECT_FALSE(PanelShows());
    EXPECT_EQ(face->LastEmotion(), MWEEmotions::defaultEmotion) << "asleep, the face rests";

    // In bed, it opens nothing.
    girl->ChangeState(CharState::Standing, false);
    Carry(Grip(), Vec2{34, -2.4f} + Vec2{0, 1.4f});
    ASSERT_EQ(girl->charState(), CharState::Sleeping);
    RunFor(1);
    // Lying down, she is no longer upright under Grip, so the taps aim at the head where it is
    // drawn now.
    const Engine::Vec3 head = girl->visualData.headRenderer->GetTransform().Position();
    Tap({head.x, head.y});
    Frames(4);
    Tap({head.x, head.y});
    RunFor(1);
    EXPECT_FALSE(face->IsActive());
}

TEST_F(Faces, AFingerAwayFromTheOpenPanelClosesItAndOneOnItDoesNot) {
    DoubleTap();
    RunFor(1);
    ASSERT_TRUE(face->IsActive());
    TouchScript::Down(1, Pixel(Picture("Sad") + Vec2{0, 0.05f}));
    Frames(3);
    EXPECT_TRUE(face->IsActive()) << "a finger held on the panel is picking";
    TouchScript::Up(1, Pixel(Picture("Sad") + Vec2{0, 0.05f}));
    RunFor(1);
    DoubleTap();
    RunFor(1);
    ASSERT_TRUE(face->IsActive());
    TouchScript::Down(1, Pixel(girl->WorldPosition() + Vec2{-4, 3}));
    Frames(3);
    TouchScript::Up(1, Pixel(girl->WorldPosition() + Vec2{-4, 3}));
    // This ends about 2 s after the double tap, so the 3 s limit cannot be what closed the panel.
    RunFor(1);
    EXPECT_FALSE(face->IsActive());
    EXPECT_FALSE(PanelShows());
}

// The face's frame call rests while the panel is closed, and the panel's pictures are put above the dragged things
// in the frames it shows, also after a rest and however it was opened.
TEST_F(Faces, ThePanelsPicturesGoAboveDraggedThingsWheneverItOpens) {
    const auto pictures = [&] {
        std::vector<Engine::SpriteRenderer*> found;
        for (const Ref<Engine::SpriteRenderer>& r :
             face->emotionsObjects.objectUI->GetAllInChildren<Engine::SpriteRenderer>(true))
            found.push_back(r.Get());
        return found;
    };
    // An empty list would count as sorted, which is why the test first asserts that there are
    // pictures.
    const auto sortedAbove = [&] {
        for (Engine::SpriteRenderer* r : pictures())
            if (r->SortingOrder() < 32766)
                return false;
        return true;
    };
    // Resets the orders, so a high value found later must have been written after this call.
    const auto lower = [&] {
        for (Engine::SpriteRenderer* r : pictures())
            r->SetSortingOrder(0);
    };
    ASSERT_FALSE(pictures().empty());
    EXPECT_TRUE(Engine::World::Current().IsResting(*face, Engine::World::HookList::Frame));
    for (const bool byHand : {false, true}) {
        lower();
        if (byHand)
            face->SetIsActive(true);
        else
            DoubleTap();
        Frames(1);
        ASSERT_TRUE(face->IsActive()) << byHand;
        EXPECT_TRUE(sortedAbove()) << byHand;
        lower();
        Frames(1);
        EXPECT_TRUE(sortedAbove()) << byHand << ": in every frame it shows";
        face->SetIsActive(false);
        // Longer than the 3 s limit, so a countdown begun at the opening has run out before the
        // rest is checked.
        RunFor(3.5f);
        EXPECT_TRUE(Engine::World::Current().IsResting(*face, Engine::World::HookList::Frame)) << byHand;
        lower();
        Frames(2);
        EXPECT_FALSE(sortedAbove()) << byHand << ": closed, the call leaves them";
    }
}

TEST_F(Faces, NoPanelInTheStartRoom) {
    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(2);
    // The girl is still in the kitchen, out of this view, so the touch is handed straight to the
    // face.
    face->HandleBegin(Ref<Core::MWBehaviour>(girl), false, {0, 0});
    RunFor(1);
    EXPECT_FALSE(face->IsActive());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
