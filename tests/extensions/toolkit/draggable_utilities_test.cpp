// The add-ons of carried things, by real touches on a doll: poses per socket and per pose of the doll, sockets
// refused, worn items hidden while a thing is held, long-idle things tidied away, filters between sockets and
// things, and the finder that steps through its pictures over a doll.
#include <gtest/gtest.h>

#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/sockets/labels.hpp"
#include "extensions/toolkit/detector.hpp"
#include "extensions/toolkit/hides_what_the_doll_wears.hpp"
#include "extensions/toolkit/let_go_at_room_change.hpp"
#include "extensions/toolkit/pose_in_sockets.hpp"
#include "extensions/toolkit/socket_filters.hpp"
#include "extensions/toolkit/tidies_the_floor.hpp"

namespace Mirrowen::Extensions {

// Refuses every tidy-up while `keep` is set.
class KeepingFilter : public Engine::Behaviour, public IAutoDestroyFilter {
public:
    // On from the start, so a thing given this filter is kept until a test clears the flag.
    bool keep = true;
    // The thing asked about plays no part: the answer depends on the flag alone, and true means
    // that it may be tidied away.
    bool CanDestroy(Core::MWDraggableObject&) override { return !keep; }

private:
    MW_REFLECTED(KeepingFilter);
};
MW_COMPONENT(KeepingFilter, Engine::Behaviour, keep);

namespace Testing {
namespace {

// A thing that senses sockets under the finger, so that carrying it to a hand puts it there.
std::string UtilityThing(const std::string& name, Vec2 at, const std::string& extra, int id) {
    // The extra text is appended at the level of the thing's components, so it must be indented by
    // two spaces and end with a line break, or the next entry of the scene would run into it.
    return "- name: " + name + "\n  use: toys/draggable\n  at: [" + std::to_string(at.x) + ", " + std::to_string(at.y) +
           "]\n  with: {id: " + std::to_string(id) +
           ", size: [0.6, 0.6], picture: \"emoji:🔦\", tags: [{socketTag: {name: Default\\CharRightHand}}, "
           "{socketTag: {name: Default\\CharLeftHand}}, {socketTag: {name: Default\\CharHat}}]}\n"
           "  MWDraggableObject: {checkSensitiveFrom: MousePos}\n" +
           extra;
}

// Shared ground for the tests with a doll. The girl pointer is null until Doll() has loaded the
// room, and the hand helpers read through it, so Doll() comes first in a test.
class Utilities : public ExtensionsTest {
protected:
    // The things are appended as further root entries after the girl, so their text has to start
    // at the first column.
    void Doll(const std::string& things) {
        WakePoses();
        Room("- {name: Girl, use: characters/girl, at: [-4, -3.4]}\n" + things);
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    // Looks up by path, not by name alone: tests take the reference while the thing still lies at
    // the root, and keep it once the thing is in a hand.
    MWDraggableObject& D(const std::string& name) { return *Find(name).Get<MWDraggableObject>(); }
    // Read from the socket at every call, so the point follows the hand when the doll moves or
    // changes its pose.
    Vec2 RightHand() const { return girl->socketData.rightHand->WorldPosition(); }
    Vec2 LeftHand() const { return girl->socketData.leftHand->WorldPosition(); }

    MWECharacterController* girl = nullptr;
};

TEST_F(Utilities, TheTransformerPosesAThingPerSocketAndPoseAndPutsItBack) {
    // The order of the modules matters, because the first one that fits is used. The sitting
    // module stands ahead of the plain ones for the same hand; behind them it would never get its
    // turn. The module with rotation 99 is there to show that a later match is ignored.
    Doll(UtilityThing("Torch", {2, -3.1f}, R"(  MWEDraggableTransformer:
    transformators:
      - {socketTag: {name: Default\CharRightHand}, checkCharacterState: true, characterState: Sitting, rotation: 40, scale: 0.8}
      - {socketTag: {name: Default\CharRightHand}, rotation: 10, position: [0.1, 0]}
      - {socketTag: {name: Default\CharRightHand}, rotation: 99}
      - {socketTag: {name: Default\CharLeftHand}, ignoreThisSocket: true}
)",
                      20001));
    MWDraggableObject& torch = D("Torch");
    Core::MWSprites& sprites = *torch.Sprites();

    Carry(torch.WorldPosition(), RightHand());
    ASSERT_TRUE(girl->socketData.rightHand->Contains(torch));
    EXPECT_NEAR(sprites.LocalRotation(), 10, 0.01f) << "the sitting module is skipped; of the rest the first wins";
    EXPECT_NEAR(sprites.LocalPositionX(), 0.1f, 1e-4f);

    // The torch stays in the hand throughout, so the module has to be chosen anew on the change of
    // pose and not only when a socket receives the thing.
    girl->ChangeToSit();
    Frames(2);
    EXPECT_NEAR(sprites.LocalRotation(), 40, 0.01f) << "sitting down brings the sitting module";
    EXPECT_NEAR(sprites.Scale().x, 0.8f, 1e-4f);

    // Waking up again in the hand (the holder was switched off and on) keeps the first record of the pose.
    torch.Owner().SetActive(false);
    // Were the pose recorded again at this point, the record would hold rotation 40 and scale 0.8,
    // and the checks for 0 and 1 after leaving the hand would fail.
    torch.Owner().SetActive(true);
    Frames(2);

    Carry(RightHand(), {3, 0});
    EXPECT_FALSE(girl->socketData.rightHand->Contains(torch));
    EXPECT_NEAR(sprites.LocalRotation(), 0, 0.01f) << "the pose it had before the hand";
    EXPECT_NEAR(sprites.Scale().x, 1, 1e-4f);
    EXPECT_NEAR(sprites.LocalPositionX(), 0, 1e-4f) << "a socket that glides its items in restores (0, 0)";

    // The torch carries the tag of the left hand, so the refusal comes from ignoreThisSocket and
    // not from a missing tag.
    Carry(torch.WorldPosition(), LeftHand());
    EXPECT_FALSE(girl->socketData.leftHand->Contains(torch)) << "the left hand is refused";
}

TEST_F(Utilities, TheContentManagerHidesTheHatWhileHeldAndOnTheShelfAsAsked) {
    Doll(UtilityThing("Helmet", {2, -3.1f},
                      "  MWEDraggableContentManager: {hideTags: 8, socketTags: [{name: Default\\CharRightHand}], "
                      "showHiddenObjectsInMenu: true}\n",
                      20002) +
         UtilityThing("Cap", {4, -3.1f}, "", 20003));
    MWDraggableObject& helmet = D("Helmet");
    MWDraggableObject& cap = D("Cap");
    // The cap goes straight into the socket without a touch; only the helmet needs to be carried
    // for this test.
    ASSERT_TRUE(girl->socketData.hat->Receive(cap));
    Frames(10);
    // Asks whether the hat socket's object is active, parents included. Hiding switches objects
    // off and leaves the cap in its socket, as the later Contains check confirms.
    auto hatShows = [&] { return girl->socketData.hat->Owner().ActiveInHierarchy(); };

    Carry(helmet.WorldPosition(), RightHand());
    ASSERT_TRUE(girl->socketData.rightHand->Contains(helmet));
    EXPECT_FALSE(hatShows());
    // The event is raised by hand in place of a real move to the shelf, so the handler is tested
    // without the doll going anywhere.
    girl->OnBecameInvisible.Raise(Ref<MWBehaviour>(girl));
    EXPECT_TRUE(hatShows()) << "on the shelf the hat shows";
    girl->OnBecameVisible.Raise(Ref<MWBehaviour>(girl));
    EXPECT_FALSE(hatShows()) << "back in the room it hides again";

    Carry(RightHand(), {3, 0});
    EXPECT_TRUE(hatShows());
    EXPECT_TRUE(girl->socketData.hat->Contains(cap));
    // Both events are raised again after the helmet has left the hand. A subscription left over
    // from the hold would hide the hat at the second one.
    girl->OnBecameInvisible.Raise(Ref<MWBehaviour>(girl));
    girl->OnBecameVisible.Raise(Ref<MWBehaviour>(girl));
    EXPECT_TRUE(hatShows()) << "the helmet no longer hears this doll";
}

TEST_F(Utilities, ThingsOfThisGameLeftLyingAreTidiedAwayUnlessAFilterKeepsThem) {
    // Without a share item the fromThisGame flag is not read, as there is nowhere to write an
    // origin.
    struct Case {
        const char* what;
        bool shareItem, fromThisGame, filtered, expectTidied;
    };
    // The position in this table is also the number of the ball and of its counter, so the fourth
    // row, the filtered one, is balls[3] further down.
    const Case cases[] = {
        {"made here", true, true, false, true},
        {"from another app", true, false, false, false},
        {"not shareable", false, false, false, false},
        {"kept by a filter", true, true, true, false},
    };
    std::string things;
    for (int i = 0; i < 4; ++i)
        things += UtilityThing("Ball" + std::to_string(i), {static_cast<float>(i) * 1.5f, -3.1f},
                               "  MWEDraggableAutoDestroy: {destroyDelay: 5}\n", 20010 + i);
    Doll(things);
    std::vector<MWDraggableObject*> balls;
    std::vector<int> tidied(4, 0);
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        MWDraggableObject& ball = D("Ball" + std::to_string(i));
        balls.push_back(&ball);
        // The origin is what tells the first two cases apart: the name of this game's save folder
        // against some other text.
        if (c.shareItem)
            ball.Owner().Add<Core::MWShareItem>().shareInformations.originGame =
                c.fromThisGame ? Core::SaveFolderNameBehaviour::SaveFolderName() : "another";
        if (c.filtered)
            ball.Owner().Add<KeepingFilter>();
        // The index is captured by value, because the handler runs long after this pass of the
        // loop has ended.
        ball.OnDestroyEvent.Add(nullptr, [&tidied, i](Ref<MWBehaviour>) { ++tidied[static_cast<std::size_t>(i)]; });
    }
    // Each is picked up and let go high up, and falls to the floor, one after another.
    for (MWDraggableObject* ball : balls)
        Carry(ball->WorldPosition(), ball->WorldPosition() + Vec2{0, 3});
    // The balls were let go one after another, so their waits began at different times. This check
    // falls before even the first ball's 5 seconds are over.
    RunFor(0.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tidied[static_cast<std::size_t>(i)], 0) << cases[i].what << ": too soon";
    // 0.5 + 4.5 = 5 seconds after the last ball was let go, so the waits of all four have run out
    // by now.
    RunFor(4.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tidied[static_cast<std::size_t>(i)], cases[i].expectTidied ? 1 : 0) << cases[i].what;
    // A refusal does not end the matter for good: with the flag cleared, another wait of 5 seconds
    // must be enough without anyone touching the ball.
    balls[3]->Get<KeepingFilter>()->keep = false;
    RunFor(5);
    EXPECT_EQ(tidied[3], 1) << "the filter is asked again after the same delay";
}

TEST_F(Utilities, APickUpStartsTheWaitAfresh) {
    Doll(UtilityThing("Ball", {2, 0}, "  MWEDraggableAutoDestroy: {destroyDelay: 5}\n", 20004));
    MWDraggableObject& ball = D("Ball");
    ball.Owner().Add<Core::MWShareItem>().shareInformations.originGame =
        Core::SaveFolderNameBehaviour::SaveFolderName();
    int tidied = 0;
    ball.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++tidied; });
    Carry(ball.WorldPosition(), {2, 1});
    // The times are chosen around the delay of 5: 3.5 s here and 2.5 s after the touch make 6 s
    // since the first drop, but only about 2.5 s since the touch. A wait that was not restarted
    // would therefore show up as a count of 1.
    RunFor(3.5f);
    const float before = ball.Get<MWEDraggableAutoDestroy>()->LastUsed();
    // The finger goes down and up without moving; a mere touch has to count as a use of the thing.
    TouchScript::Down(1, Pixel(ball.WorldPosition()));
    Frames(2);
    TouchScript::Up(1, Pixel(ball.WorldPosition()));
    Frames(2);
    EXPECT_GT(ball.Get<MWEDraggableAutoDestroy>()->LastUsed(), before);
    RunFor(2.5f);
    EXPECT_EQ(tidied, 0) << "the first wait was cancelled by the pick-up";
}

// Put away by something else and brought out again, a thing keeps no wait of its earlier stay on the floor: that
// wait would take it out of its pool twice, or out of play again long before it had lain idle for the delay.
TEST_F(Utilities, AThingPutAwayAndBroughtBackKeepsNoOldWait) {
    Doll(UtilityThing("Ball", {2, 0}, "  MWEDraggableAutoDestroy: {destroyDelay: 5}\n", 20009));
    MWDraggableObject& ball = D("Ball");
    ball.Owner().Add<Core::MWShareItem>().shareInformations.originGame =
        Core::SaveFolderNameBehaviour::SaveFolderName();
    int tidied = 0;
    ball.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++tidied; });
    Carry(ball.WorldPosition(), ball.WorldPosition() + Vec2{0, 3});
    RunFor(2);
    // Raises the destroy event once by itself, so the count is 1 from here on and a second tidy-up
    // would make it 2.
    ball.DestroyMe();
    ASSERT_EQ(tidied, 1);
    ball.Owner().SetActive(true);
    // Placed on the floor directly, since a carry would be a pick-up and start a wait of its own.
    ball.SetWorldPosition({2, -3.1f});
    // 2 + 4 = 6 seconds since the first drop, enough for the old wait to run out, but only 4 since
    // the ball came back, too few for a new wait of 5.
    RunFor(4);
    EXPECT_EQ(tidied, 1) << "the wait of its first stay ended when it was put away";
}

TEST_F(Utilities, AllowFiltersSortThingsByTagAndHolderValues) {
    Doll(R"(
- name: Basket
  at: [2, -2.5]
  layer: 8
  BoxCollider2D: {size: [1.6, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharHat}, maxAcceptedItems: -1}
  MWEAllowDraggable: {useString: true, stringVal: [red], useTag: true, tagName: [vip], ignoreTag: false}
)" + UtilityThing("RedBall", {-1, -3.1f}, "  MWEDataHolder: {strings: Red}\n", 20005) +
         UtilityThing("BlueBall", {0, -3.1f}, "  MWEDataHolder: {strings: blue}\n", 20006) +
         UtilityThing("PlainBall", {1, -3.1f}, "", 20007) +
         UtilityThing("VipBall", {3, -3.1f}, "  MWEDataHolder: {strings: blue}\n", 20008));
    // The filter lists the tag as vip, so the match must ignore case. The ball's holder says blue,
    // which is not on the list, so without the tag it would be turned away like BlueBall.
    Find("VipBall").SetTag("VIP");
    MWSocket& basket = *Find("Basket").Get<MWSocket>();
    // A listed tag only skips the holder tests; a holder string is matched in lower case; no holder, no veto.
    const std::pair<const char*, bool> cases[] = {
        {"RedBall", true}, {"BlueBall", false}, {"PlainBall", true}, {"VipBall", true}};
    for (const auto& [name, taken] : cases) {
        // Adds the ball's name to a failure message, which would otherwise look the same for the
        // four passes.
        SCOPED_TRACE(name);
        MWDraggableObject& ball = D(name);
        Carry(ball.WorldPosition(), {2, -2.5f});
        EXPECT_EQ(basket.Contains(ball), taken);
    }
}

TEST_F(Utilities, TheFinderStepsThroughItsPicturesOverADollAndStartsAgainFromThePool) {
    Doll(UtilityThing("Finder", {2, -3.1f}, R"(  MWEGameObjectDetector:
    states: ["emoji:🔍", "emoji:🔎", "emoji:💡"]
    changeSpritesInterval: 1
    detectPets: false
    layerName: 256
    offset: [0, 0.6]
)",
                      20009));
    MWDraggableObject& finder = D("Finder");
    // Reads the sprite afresh at each call, so the name is that of the picture shown at that
    // moment.
    auto picture = [&] { return finder.GetInChildren<Engine::SpriteRenderer>(true)->GetSprite()->Name(); };
    const std::string first = picture();
    std::vector<std::string> seen{first};
    TouchScript::Down(1, Pixel(finder.WorldPosition()));
    Frames(1);
    // A little to the left of the doll's middle, so that the doll is on the finder's right and the
    // check of the mirrored scale has a definite side.
    const Vec2 over = girl->WorldPosition() + Vec2{-0.3f, 0.6f};
    for (int i = 1; i <= 8; ++i) {
        // The way is measured from where the finder is at that moment, so the steps are uneven,
        // but the last one, with 8/8, puts the finger exactly on the target.
        TouchScript::Move(1, Pixel(finder.WorldPosition() + (over - finder.WorldPosition()) * (i / 8.f)));
        Frames(1);
    }
    // 150 frames are the 2.5 seconds of the message below. With an interval of 1 second the
    // picture changes twice in that time, and a third change would need 3 seconds. Only changes
    // are recorded, so the first picture and two steps make three entries.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        if (picture() != seen.back())
            seen.push_back(picture());
    }
    EXPECT_EQ(seen.size(), 3u) << "two steps in 2.5 s, a second apart";
    EXPECT_LT(finder.GetTransform().LocalScale().x, 0) << "it faces the doll, which is on its right";
    TouchScript::Move(1, Pixel({4, 2}));
    Frames(2);
    // Two intervals long, so stepping that went on would have changed the picture by now.
    RunFor(2);
    EXPECT_EQ(picture(), seen.back()) << "away from the doll the stepping stops";
    TouchScript::Up(1, Pixel({4, 2}));
    Frames(30);
    // Going back to the pool has to reset both the counter and the picture, or the finder would
    // come out again in the middle of its steps.
    finder.DestroyMe();
    Frames(2);
    EXPECT_EQ(finder.Get<MWEGameObjectDetector>()->state, 0);
    EXPECT_EQ(picture(), first);
}

} // namespace
} // namespace Testing
} // namespace Mirrowen::Extensions

namespace Mirrowen::Extensions::Testing {
namespace {

// Builds on the doll's room and adds a finger that keeps holding, for tests of what lets go of
// things at a room change, passes touches on, hangs things up or ends them.
class RoomsAndLifetimes : public Utilities {
protected:
    // A finger holds the thing still; true while some finger still holds something.
    void Hold(MWDraggableObject& d) {
        // Finger 1 stays down when this returns, so the test that calls it has to lift the finger
        // itself.
        TouchScript::Down(1, Pixel(d.WorldPosition()));
        Frames(1);
        TouchScript::Move(1, Pixel(d.WorldPosition() + Vec2{0, 1}));
        Frames(20);
    }
    bool Held() const { return camera->GetNumberOfInputs() > 0; }
};

TEST_F(RoomsAndLifetimes, EnteringTheDropperRoomFromTheNamedRoomLetsGoOfEverything) {
    // With useOnlyFrom set, both ends of the move count. Hall to Kitchen has the wrong start and
    // Kitchen to Attic the wrong end, so the ball stays held; only Attic to Kitchen drops it.
    Doll(R"(
- name: Dropper
  MWEAllObjectsDropper: {roomInfo: {RoomName: Kitchen}, onlyFrom: {RoomName: Attic}, useOnlyFrom: true}
)" + UtilityThing("Ball", {2, -3.1f}, "", 20020));
    Frames(2);
    Hold(D("Ball"));
    ASSERT_TRUE(Held());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(3);
    EXPECT_TRUE(Held()) << "coming from the hall";
    camera->GoToRoom("Attic", 0.5f, 0);
    Frames(3);
    EXPECT_TRUE(Held());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(3);
    EXPECT_FALSE(Held()) << "coming from the attic";
    // The hold has ended but the finger is still down, so it is lifted to finish the touch. Where
    // it is lifted makes no difference, as it holds nothing.
    TouchScript::Up(1, {10, 10});
    Frames(2);
}

TEST_F(RoomsAndLifetimes, ADropperVetoesItsRoomsAndWithIgnoreAllLetsGoAtEveryChange) {
    Doll(UtilityThing("Ball", {2, -3.1f}, "  MWEDraggableDropper: {roomInfos: [{RoomName: Attic}]}\n", 20021) +
         UtilityThing("Kite", {4, -3.1f}, "  MWEDraggableDropper: {ignoreAll: true}\n", 20022));
    MWDraggableObject& ball = D("Ball");
    MWDraggableObject& kite = D("Kite");
    Core::RoomInformations attic, kitchen;
    attic.RoomName = "Attic";
    kitchen.RoomName = "Kitchen";
    // True means that the dropper objects to the room: the ball does so for the room on its list
    // only, while the kite, which lists none, objects through ignoreAll.
    EXPECT_TRUE(ball.roomIgnoreInterogations.Invoke(attic));
    EXPECT_FALSE(ball.roomIgnoreInterogations.Invoke(kitchen));
    EXPECT_TRUE(kite.roomIgnoreInterogations.Invoke(kitchen));

    Hold(ball);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(3);
    EXPECT_TRUE(Held()) << "the ball is not let go";
    TouchScript::Up(1, {10, 10});
    Frames(30);
    // Back to another room first, so that the next move to the Kitchen is a real change for the
    // kite.
    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(3);
    Hold(kite);
    ASSERT_TRUE(Held());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(3);
    EXPECT_FALSE(Held()) << "the kite is";
    TouchScript::Up(1, {10, 10});
    Frames(2);
}

TEST_F(RoomsAndLifetimes, AHandlePassesItsTouchesOnAndWithoutATargetNothing) {
    // The loose handle has neither a target nor anything in the socket of its Hook, so it has
    // nothing to pass a touch to.
    Doll(R"(
- name: Pram
  use: toys/draggable
  at: [2, -3.1]
  with: {id: 20023, picture: "emoji:🛒"}
- name: Handle
  at: [-1, -2]
  layer: 8
  BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
  MWClickableObject: {}
  MWEForwardDraggableEvents: {simulationTarget: /Pram}
- name: Loose handle
  at: [5, -2]
  layer: 8
  BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
  MWClickableObject: {}
  MWEForwardDraggableEvents: {}
  children:
    - {name: Hook, MWSocket: {socketTag: {name: Default\CharHat}}, BoxCollider2D: {size: [0.2, 0.2], isTrigger: true}}
)");
    MWDraggableObject& pram = D("Pram");
    std::vector<std::string> heard;
    // The sender's name is recorded and not the pram's, which shows that the forwarded event still
    // names the object that was touched.
    pram.OnPointerDown.Add(nullptr, [&](Ref<MWBehaviour> sender, Vec2) { heard.push_back(sender->Owner().Name()); });
    pram.OnPointerUp.Add(nullptr, [&](Ref<MWBehaviour> sender, Vec2) { heard.push_back(sender->Owner().Name()); });
    // The first point is the handle, the second the loose handle. Only the first may leave
    // entries, one for the press and one for the release.
    for (Vec2 at : {Vec2{-1, -2}, Vec2{5, -2}}) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Handle", "Handle"})) << "press and release, from the handle only";
}

// Without a target set, a carried stick passes its touches to whichever thing sits in its socket at the time.
TEST_F(RoomsAndLifetimes, AStickPassesItsTouchesToWhatSitsOnIt) {
    // The clown starts in the socket as a child of Top, while the frog lies on the floor with the
    // same tag, so that it can take the clown's place later.
    Doll(R"(
- name: Stick
  use: toys/draggable
  at: [2, -2.5]
  with: {id: 20025, picture: "emoji:🥢", size: [0.6, 1.2]}
  MWEForwardDraggableEvents: {}
  children:
    - name: Top
      use: toys/socket
      at: [0, 1.2]
      with: {id: 20026, tag: Toys\Top, size: [1, 1]}
      children:
        - {name: Clown, use: toys/draggable, with: {id: 20027, picture: "emoji:🤡", size: [0.8, 0.8], tags: [{socketTag: {name: Toys\Top}}]}}
- {name: Frog, use: toys/draggable, at: [5, -3.1], with: {id: 20028, picture: "emoji:🐸", size: [0.8, 0.8], tags: [{socketTag: {name: Toys\Top}}]}}
)");
    MWDraggableObject& stick = D("Stick");
    MWDraggableObject& clown = D("Stick/Top/Clown");
    MWDraggableObject& frog = D("Frog");
    MWSocket& top = *Find("Stick/Top").Get<MWSocket>();
    std::vector<std::string> heard;
    for (MWDraggableObject* d : {&clown, &frog})
        d->OnPointerDown.Add(nullptr, [&heard, d](Ref<MWBehaviour> sender, Vec2) {
            heard.push_back(d->Owner().Name() + " from " + sender->Owner().Name());
        });
    auto pressStick = [&] {
        TouchScript::Down(1, Pixel(stick.WorldPosition()));
        Frames(20);
        TouchScript::Up(1, Pixel(stick.WorldPosition()));
        Frames(2);
    };
    ASSERT_EQ(top.FirstChild().Get(), &clown);
    pressStick();
    EXPECT_EQ(heard, (std::vector<std::string>{"Clown from Stick"}));
    // The clown is taken off first to clear the socket for the frog.
    Carry(clown.WorldPosition(), {-1, -3});
    Carry(frog.WorldPosition(), top.WorldPosition());
    ASSERT_EQ(top.FirstChild().Get(), &frog);
    // Carrying the clown and the frog presses them directly, which also reaches the handlers, so
    // those entries are dropped before the stick is pressed again.
    heard.clear();
    pressStick();
    EXPECT_EQ(heard, (std::vector<std::string>{"Frog from Stick"})) << "the one sitting there now";
}

TEST_F(RoomsAndLifetimes, ThePickerHangsWhatItTouchesInItsSocket) {
    // The hover tag sits on Mouth, two levels below the object with the rigid body. The picker
    // must climb from what it touches to the whole fish, which is no draggable object itself.
    Doll(R"(
- name: Tongs
  at: [2, -3.1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWEObjectPicker: {checkSensitiveFrom: MousePos, hoverTags: [{hoverTag: {name: Toys\Pick}}]}
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🥢"}}]}
    - {name: Grip, at: [0, -0.3], MWSocket: {socketTag: {name: Toys\Grip}}, BoxCollider2D: {size: [0.2, 0.2], isTrigger: true}}
- name: Fish
  at: [-1, 1]
  Rigidbody2D: {bodyType: Dynamic, gravityScale: 0}
  children:
    - name: Body
      children:
        - {name: Mouth, layer: 8, MWHovering: {hoverTag: {name: Toys\Pick}}, BoxCollider2D: {size: [1, 1], isTrigger: true}}
)");
    MWDraggableObject& tongs = D("Tongs");
    Engine::SceneObject& fish = Find("Fish");
    Carry(tongs.WorldPosition(), {-1, 1});
    Engine::Transform* grip = tongs.GetTransform().Find("Grip");
    ASSERT_EQ(fish.GetTransform().Parent(), grip) << "the fish hangs from the grip";
    // The body starts out dynamic. It has to become kinematic to follow the grip, as a dynamic
    // body would go on being moved by physics.
    EXPECT_TRUE(fish.Get<Engine::Rigidbody2D>()->IsKinematic());
    EXPECT_NEAR(fish.GetTransform().Position().x, grip->Position().x, 1e-4f);
    // The fish is only made a child of the grip, so the socket's own list stays empty and code
    // that asks the socket will not find it.
    EXPECT_EQ(grip->Owner().Get<MWSocket>()->Count(), 0) << "hung, not received";
}

TEST_F(RoomsAndLifetimes, HeldBackObjectsWakeOnlyOnceTheGameHasStartedAndOneOffsAreDestroyed) {
    LoadScene(R"(
- {name: Sprinkler, active: true}
- name: Waker
  MWEDisableUntilGameStarts: {targets: [/Sprinkler]}
- name: Balloon
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}
  MWPhysics: {}
  MWDraggableObject: {}
  MWEDestroyGameObject: {}
)");
    // No frame has run since the scene was loaded, and the sprinkler is written as active, so it
    // must have been switched off during loading.
    EXPECT_FALSE(Find("Sprinkler").ActiveSelf()) << "held back from its creation";
    Frames(3);
    EXPECT_TRUE(Find("Sprinkler").ActiveSelf());

    // The reference turns false once its object is gone, which a plain pointer could not show. An
    // object put back into a pool would still exist and keep it true.
    Ref<Engine::SceneObject> balloon(&Find("Balloon"));
    balloon->Get<MWDraggableObject>()->DestroyMe();
    Frames(2);
    EXPECT_FALSE(balloon) << "destroyed, not pooled";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
