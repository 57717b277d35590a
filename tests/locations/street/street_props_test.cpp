// The skate shop's and the library's props: lights that cycle, speakers that play from the start, the ramp that
// gives a refused board back its wheels, the book lift, the card holder and reader, the poster of the reading
// chair, and the music player that keeps one controller for every disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/toys/skateboard.hpp"
#include "locations/street/library/library_props.hpp"
#include "locations/street/skate_shop/ramp.hpp"
#include "locations/street/skate_shop/shop_props.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class StreetProps : public StreetTest {};

TEST_F(StreetProps, TheTrafficLightAndTheArrowSignCycle) {
    Room(R"(
- name: Light
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetTrafficLight: {lightSprite: ./Lamp, redColor: [1, 0, 0, 1], yellowColor: [1, 1, 0, 1], greenColor: [0, 1, 0, 1], redPos: [0, 0.5, 0], yellowPos: [0, 0, 0], greenPos: [0, -0.5, 0]}
  children:
    - {name: Lamp, SpriteRenderer: {color: [1, 1, 1, 0]}}
- name: Sign
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetArrowLight: {lightSprite: ./Bulb, poses: [[1, 0, 0], [2, 0, 0], [3, 0, 0]], waitTime: 0.5}
  children:
    - {name: Bulb, active: false}
)");
    auto& lamp = Component<Engine::SpriteRenderer>("Light/Lamp");
    const Color shown[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 0}};
    // The fourth tap puts the lamp out by giving it back the colour it starts with in the room
    // text, white with no alpha. Going dark moves nothing, so the height stays at the -0.5 of
    // green.
    const float heights[] = {0.5f, 0, -0.5f, -0.5f};
    for (int i = 0; i < 4; ++i) {
        Tap({-4, 0});
        EXPECT_EQ(lamp.GetColor(), shown[i]) << "tap " << i + 1;
        EXPECT_NEAR(lamp.GetTransform().Position().y, heights[i], 1e-4f);
    }
    Tap({-4, 0});
    EXPECT_EQ(lamp.GetColor(), shown[0]) << "four taps bring the light round to red again";

    // The sign's light runs along its places, rests one step after the last, and starts over.
    Engine::SceneObject& bulb = Find("Sign/Bulb");
    Tap({2, 0});
    EXPECT_TRUE(bulb.ActiveSelf());
    std::vector<float> seen;
    // The first place is noted before any time runs, since the tap itself lights the bulb there.
    // The other four follow at 0.5, 1, 1.5 and 2 seconds, one waitTime apart.
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            RunFor(0.5f);
        seen.push_back(bulb.GetTransform().Position().x);
    }
    // These are world positions, and they match the poses as written although the sign stands at x
    // = 2, so poses are not offsets from the sign. The second 3 is the rest of one step before the
    // round starts over.
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 3, 1}));
    // A room change stops it where it is, still lit; the next tap puts it out.
    camera->onRoomChanged.Raise(general->rooms[1]);
    // Three steps' worth of time: a light still running would go from 1 to 2 and 3 and then rest
    // at 3, so finding it at 1 shows that it stopped.
    RunFor(1.5f);
    EXPECT_EQ(bulb.GetTransform().Position().x, seen.back());
    EXPECT_TRUE(bulb.ActiveSelf());
    Tap({2, 0});
    EXPECT_FALSE(bulb.ActiveSelf());
}

// The first board is handed to the trick place directly, while the second is only moved onto the
// ramp, so it is the ramp that has to offer it and deal with the refusal.
TEST_F(StreetProps, ABoardTheRampRefusesKeepsRolling) {
    // The trick place already holds a board, and takes one only.
    Room(R"(
- name: Ramp
  at: [0, -2]
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWCStreetRamp: {animationGO: ./Rig/Trick}
  children:
    - name: Rig
      children:
        - {name: Trick, use: toys/socket, with: {id: 55901, tag: Street\Ramp, size: [2.5, 1]}}
- {name: First skateboard, use: street/shop_skateboard, at: [-5, 1], with: {id: 55902, deck_id: 55903}}
- {name: Second skateboard, use: street/shop_skateboard, at: [5, 1], with: {id: 55904, deck_id: 55905}}
)");
    auto& socket = Component<MWSocket>("Ramp/Rig/Trick");
    // The room text gives this place no position, yet it stands at local x 14.47 once the room is
    // built. The next line brings it to the ramp's own spot, (0, -2), where the second board is
    // put later.
    EXPECT_NEAR(socket.GetTransform().LocalPosition().x, 14.47f, 1e-4f);
    socket.GetTransform().SetLocalPosition({0, 0, 0});
    auto& first = Component<Extensions::MWESkateboard>("First skateboard");
    auto& second = Component<Extensions::MWESkateboard>("Second skateboard");
    ASSERT_TRUE(socket.Receive(*first.Get<MWDraggableObject>()));
    Frames(2);
    second.GetTransform().SetPosition({0, -2, 0});
    Frames(4);
    EXPECT_EQ(socket.DraggablesList().size(), 1u);
    EXPECT_TRUE(second.Enabled()) << "a refused board must not stay switched off";
    EXPECT_TRUE(first.Enabled()) << "a received board without a rider is switched on again";
}

// A board alone is taken up without a trick; a doll riding it throws off what she holds, and does one of the four
// tricks. Any room change throws the board off again, and the doll is touchable once more.
TEST_F(StreetProps, ARiderThrowsOffWhatSheHoldsAndDoesATrickAndARoomChangeThrowsTheBoardOff) {
    Room(R"(
- name: Ramp
  at: [0, -2]
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWCStreetRamp: {animationGO: ./Rig/Trick}
  children:
    - name: Rig
      children:
        - name: Trick
          layer: 8
          BoxCollider2D: {size: [2.5, 1], isTrigger: true}
          MWIdentifier: {ID: 60040}
          MWSocket: {socketTag: {name: Street\Ramp}, MoveToAnimation: false}
          MWCStreetRampAnimTrigger: {}
- {name: Red skateboard, use: street/shop_skateboard, at: [-5, 1], with: {id: 60041, deck_id: 60042}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
- {name: Juice, use: toys/draggable, at: [6, -3.4], with: {id: 60043, picture: "emoji:🧃", tags: [{socketTag: {name: Default\CharRightHand}}]}}
)");
    auto& trick = Component<MWSocket>("Ramp/Rig/Trick");
    auto& ramp = Component<MWCStreetRamp>("Ramp");
    auto& board = Thing("Red skateboard");
    // The board goes in alone first. An empty animName is the sign that no trick was chosen, and
    // this has to be looked at before a ride with the girl fills it in.
    board.GetTransform().SetPosition({0, -2, 0});
    Frames(4);
    ASSERT_TRUE(trick.Contains(board));
    EXPECT_TRUE(ramp.animName.empty()) << "no rider, no trick";
    trick.Remove(board);
    board.GetTransform().SetPosition({-5, 1, 0});
    Frames(4);

    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    auto& deck = Component<MWSocket>("Red skateboard/Deck");
    ASSERT_TRUE(deck.Receive(*girl.Get<MWDraggableObject>()));
    ASSERT_TRUE(girl.socketData.rightHand->Receive(Thing("Juice")));
    Frames(2);
    board.GetTransform().SetPosition({0, -2, 0}); // rolled into the ramp
    Frames(4);
    ASSERT_TRUE(trick.Contains(board));
    EXPECT_EQ(girl.socketData.rightHand->Count(), 0) << "what she held is thrown off";
    // Her polygon collider is off for as long as the board stays in the trick place. The last
    // check of this test sees it come on again, so whatever ends the stay has to restore it.
    EXPECT_FALSE(girl.Get<Engine::PolygonCollider2D>()->Enabled()) << "a rider on the ramp is not lifted";
    // The order matters as well as the names: randomAnim is the index into this list, so 2 has to
    // go with "Shake". As the pick may be any of the four, the name is first looked for in the
    // list and then matched with its index.
    const std::vector<std::string> tricks{"Backflip", "Normalflip", "Shake", "Stay"};
    EXPECT_NE(std::find(tricks.begin(), tricks.end(), ramp.animName), tricks.end()) << ramp.animName;
    EXPECT_EQ(ramp.animName, tricks[static_cast<std::size_t>(ramp.randomAnim)]);
    EXPECT_TRUE(board.Get<Extensions::MWESkateboard>()->Enabled());
    Frames(30);
    EXPECT_TRUE(deck.Contains(*girl.Get<MWDraggableObject>())) << "she rides on through the trick";

    camera->onRoomChanged.Raise(general->rooms[1]);
    Frames(2);
    EXPECT_EQ(trick.Count(), 0) << "a room change throws the board off";
    EXPECT_TRUE(girl.Get<Engine::PolygonCollider2D>()->Enabled());
}

// The trick place lets go of what rides it, set straight, each time it leaves the view and each time it comes back
// into it, and stands at its place on the ramp again.
TEST_F(StreetProps, TheTrickPlaceLetsGoOfItsRiderWhenItLeavesTheViewAndWhenItComesBack) {
    Room(R"(
- name: Ramp
  at: [0, -2]
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWCStreetRamp: {animationGO: ./Rig/Trick}
  children:
    - name: Rig
      at: [-14.47, 0.13]
      children:
        - name: Trick
          layer: 8
          BoxCollider2D: {size: [2.5, 1], isTrigger: true}
          MWIdentifier: {ID: 55906}
          MWSocket: {socketTag: {name: Street\Ramp}, MoveToAnimation: false}
          MWCStreetRampAnimTrigger: {}
          SpriteRenderer: {sprite: art/street/skate_shop/star}
- {name: Red skateboard, use: street/shop_skateboard, at: [-5, 1], with: {id: 55907, deck_id: 55908}}
)");
    // The rig's offset of (-14.47, 0.13) and the place's local rest position of (14.47, -0.13)
    // cancel out, so at rest the place stands on the ramp's origin.
    auto& trick = Component<MWSocket>("Ramp/Rig/Trick");
    auto& board = Thing("Red skateboard");
    auto& ramp = Named("Ramp").GetTransform();
    struct Case {
        Vec3 rampAt;
        const char* what;
    };
    // The order of the cases counts: the second starts with the ramp still at x = 60, where the
    // first left it, and so fills the place out of view before the ramp comes back.
    for (const Case c : {Case{{60, -2, 0}, "the ramp out of view"}, Case{{0, -2, 0}, "the ramp back in view"}}) {
        ASSERT_TRUE(trick.Receive(board)) << c.what;
        Frames(1);
        // The board is tilted by 40 degrees and the place lifted to 1.5 so that neither is at
        // rest. Without this, the checks for an angle of 0 and a height of -0.13 would pass even
        // if nothing were set straight.
        board.GetTransform().SetLocalEulerAngles({0, 0, 40});
        trick.GetTransform().SetLocalPosition({14.47f, 1.5f, 0}); // mid-flip
        ramp.SetPosition(c.rampAt);
        Frames(2);
        EXPECT_TRUE(trick.DraggablesList().empty()) << c.what;
        EXPECT_NEAR(board.GetTransform().EulerAngles().z, 0, 1e-3f) << c.what;
        EXPECT_NEAR(trick.GetTransform().LocalPosition().y, -0.13f, 1e-4f) << c.what;
        Frames(30);
    }
    // Put on while in view, it stays: only a change of view lets go.
    ASSERT_TRUE(trick.Receive(board));
    Frames(10);
    EXPECT_EQ(trick.DraggablesList().size(), 1u);
}

// The skate shop's bin throws back delivery boxes (by the word's exact case) and wigs, and keeps the rest.
TEST_F(StreetProps, TheBinThrowsBackDeliveryBoxesAndWigsOnly) {
    // All four things carry the bin's own tag, so the tag does not tell them apart; what is sent
    // back is decided by the two MWCStreetDiscard components.
    Room(R"(
- name: Bin
  use: toys/socket
  at: [0, -2]
  with: {id: 60010, tag: Street\Bin, size: [1.2, 1.4], capacity: -1}
  MWCStreetDiscardDeliveryBox: {}
  MWCStreetDiscardWigs: {}
- {name: Delivery_Box, use: toys/draggable, at: [-4, 1], with: {id: 60011, picture: "emoji:📦", tags: [{socketTag: {name: Street\Bin}}]}}
- {name: delivery_box, use: toys/draggable, at: [-2, 1], with: {id: 60012, picture: "emoji:📦", tags: [{socketTag: {name: Street\Bin}}]}}
- {name: Water bottle, use: toys/draggable, at: [2, 1], with: {id: 60013, picture: "emoji:📦", tags: [{socketTag: {name: Street\Bin}}]}}
- name: Curly wig
  use: wearables/curly_wig
  at: [4, 1]
  MWIdentifier: {ID: 60014}
  MWDraggableObject: {socketTags: [{socketTag: {name: Street\Bin}}]}
)");
    auto& bin = Component<MWSocket>("Bin");
    struct Case {
        const char* name;
        bool kept;
    };
    for (const Case c : {Case{"Delivery_Box", false}, Case{"delivery_box", true}, Case{"Curly wig", false},
                         Case{"Water bottle", true}}) {
        auto& thing = Thing(c.name);
        bin.Receive(thing);
        RunFor(0.5f);
        EXPECT_EQ(bin.Contains(thing), c.kept) << c.name;
    }
    EXPECT_EQ(bin.Count(), 2);
}

TEST_F(StreetProps, TheSpeakersPlayFromTheStartAndATapSilencesThem) {
    Room(R"(
- name: Speakers
  layer: 8
  BoxCollider2D: {size: [4, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children:
    - {name: Left, at: [-1.5, 0]}
    - {name: Right, at: [1.5, 0]}
)");
    // The component is added in code rather than in the room text, so that its sound is set before
    // the first frames run and it starts to play with no tap.
    auto& speakers = Named("Speakers").Add<MWCStreetSpeakers>();
    speakers.sound = Clip("song");
    Frames(2);
    auto playing = [&] {
        int n = 0;
        for (const Ref<MWAudioController>& ac : Named("Speakers").GetAllInChildren<MWAudioController>(true))
            n += ac->IsPlaying();
        return n;
    };
    EXPECT_EQ(playing(), 2);
    Tap({0, 0});
    EXPECT_EQ(playing(), 0);
    // isOn stays true while both speakers are silent, so it cannot be read as "now playing"; only
    // the count of playing controllers tells that.
    EXPECT_TRUE(speakers.isOn);
    Tap({0, 0});
    EXPECT_EQ(playing(), 2);
}

TEST_F(StreetProps, TheNearestBookRisesAndTheShelfWaitsForIt) {
    Room(R"(
- name: Shelf
  layer: 8
  BoxCollider2D: {size: [6, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetBookLift: {height: 0.5, time: 0.2, waitTime: 1, books: [./A, ./B, ./C]}
  children:
    - {name: A, at: [-2, 0]}
    - {name: B, at: [0, 0]}
    - {name: C, at: [2, 0]}
)");
    auto& lift = Component<MWCStreetBookLift>("Shelf");
    // From x = -0.4 the books at -2, 0 and 2 are 1.6, 0.4 and 2.4 away along the shelf, which
    // gives index 1.
    EXPECT_EQ(lift.NearestBook({-0.4f, 0.5f}), 1);
    EXPECT_EQ(lift.NearestBook({-1, 0}), 0) << "a tie goes to the book listed first";
    EXPECT_EQ(lift.NearestBook({5, 0}), 2);
    // 1.4 lies 0.6 from C and 1.4 from B, so C rises. After 0.4 seconds it has finished the rise,
    // which takes 0.2, and is still within its wait of 1 second at the top.
    Tap({1.4f, 0});
    RunFor(0.4f);
    EXPECT_NEAR(Find("Shelf/C").GetTransform().Position().y, 0.5f, 1e-3f);
    // Switching off the shelf's collider keeps taps out while a book is up. It must come on again
    // at the end, or the shelf would take no further tap.
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Shelf").Enabled());
    Tap({-2, 0}); // not taken while a book is up
    // 1.4 seconds have now run since the first tap, as much as a rise of 0.2, a wait of 1 and a
    // fall of 0.2 need. Book A at height 0 shows that the tap on it was neither taken nor kept for
    // later.
    RunFor(1);
    EXPECT_NEAR(Find("Shelf/A").GetTransform().Position().y, 0, 1e-3f);
    EXPECT_NEAR(Find("Shelf/C").GetTransform().Position().y, 0, 1e-3f);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Shelf").Enabled());
}

TEST_F(StreetProps, OnlyLibraryCardsStandInTheHolderAndLightTheReaderGreen) {
    Room(R"(
- {name: Holder, use: toys/socket, at: [-3, 0], with: {id: 55911, tag: Street\Card, size: [1.5, 1], capacity: 2, places: 2}, MWCStreetCardHolder: {}}
- {name: Library card, use: street/library_card, at: [0, 2], with: {id: 55912}}
- {name: Bookmark, use: toys/draggable, at: [2, 2], with: {id: 55913, picture: "emoji:🔖", tags: [{socketTag: {name: Street\Card}}]}}
- name: Reader
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Street\Reader}}
  MWCStreetCardReader: {greenLight: ./Green, redLight: ./Red}
  children:
    - {name: Green, active: false, SpriteRenderer: {}}
    - {name: Red, active: false, SpriteRenderer: {}}
)");
    auto& holder = Component<MWSocket>("Holder");
    auto& card = Thing("Library card");
    // The bookmark carries the holder's tag too, so its refusal comes from the card holder and not
    // from a tag that fails to match.
    auto& mark = Thing("Bookmark");
    // The bookmark has two pictures, both shown, where a card keeps its loose and its held look: it is refused, and
    // the holder leaves both as they are.
    Engine::Transform& markLooks = *mark.GetTransform().Child(0);
    Make("Tassel", &markLooks.Owner());
    ASSERT_EQ(markLooks.ChildCount(), 2);
    holder.Receive(mark);
    Frames(2);
    EXPECT_TRUE(holder.DraggablesList().empty());
    EXPECT_TRUE(markLooks.Child(0)->Owner().ActiveSelf()) << "a refused thing keeps its look";
    EXPECT_TRUE(markLooks.Child(1)->Owner().ActiveSelf()) << "and its second picture";
    // The card changes its look as part of being received, with no frame in between. After
    // RemoveAll a frame is run before the looks are checked.
    EXPECT_TRUE(holder.Receive(card));
    EXPECT_TRUE(Named("Standing").ActiveSelf());
    EXPECT_FALSE(Named("Loose").ActiveSelf());
    holder.RemoveAll();
    Frames(1);
    EXPECT_FALSE(Named("Standing").ActiveSelf());
    EXPECT_TRUE(Named("Loose").ActiveSelf());

    auto& reader = Component<MWCStreetCardReader>("Reader");
    struct Case {
        const char* name;
        bool green;
    };
    // LightLamp is handed the answer ready-made: a name with "Library card" in it gives true,
    // which turns green on and leaves red off, and the bookmark gives false, the other way round.
    for (const Case c : {Case{"Library card", true}, Case{"Bookmark", false}}) {
        reader.LightLamp(std::string(c.name).find("Library card") != std::string::npos);
        EXPECT_EQ(Find("Reader/Green").ActiveSelf(), c.green) << c.name;
        EXPECT_EQ(Find("Reader/Red").ActiveSelf(), !c.green) << c.name;
        RunFor(1.1f);
        EXPECT_FALSE(Find("Reader/Green").ActiveSelf() || Find("Reader/Red").ActiveSelf());
    }
}

TEST_F(StreetProps, TheMusicPlayerPlaysEveryDiskOnOneController) {
    Room(R"(
- {name: Player, use: toys/socket, with: {id: 55921, tag: Street\Disk, size: [2, 1]}, MWCStreetMuicPlayer: {}}
- {name: Pink disk, use: toys/draggable, at: [-3, 2], with: {id: 55922, picture: "emoji:💿", tags: [{socketTag: {name: Street\Disk}}]}, children: [{name: Music, AudioSource: {}}]}
- {name: Blue disk, use: toys/draggable, at: [3, 2], with: {id: 55923, picture: "emoji:💿", tags: [{socketTag: {name: Street\Disk}}]}, children: [{name: Music, AudioSource: {}}]}
)");
    Component<Engine::AudioSource>("Pink disk/Music").SetClip(Clip("pink"));
    Component<Engine::AudioSource>("Blue disk/Music").SetClip(Clip("blue"));
    auto& player = Component<MWCStreetMuicPlayer>("Player");
    auto& socket = Component<MWSocket>("Player");
    ASSERT_TRUE(socket.Receive(Thing("Pink disk")));
    RunFor(0.8f);
    ASSERT_TRUE(player.diskEntered);
    ASSERT_TRUE(player.musicOnDisk);
    Ref<MWAudioController> first = player.Controller();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(player.musicOnDisk->Name(), "pink");
    socket.RemoveAll();
    Frames(1);
    EXPECT_FALSE(first->IsPlaying());
    // With i at 0, 1 and 2 the disks go in as Blue, Pink, Blue. After the Pink one above, each
    // disk thus follows a different one, and both come round a second time.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(socket.Receive(Thing(i % 2 ? "Pink disk" : "Blue disk")));
        RunFor(0.8f);
        EXPECT_EQ(player.Controller(), first) << "each disk borrows no controller of its own";
        socket.RemoveAll();
        Frames(1);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
