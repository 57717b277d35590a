// The baby and bear store's machines: the wardrobe that tries outfits on a bear and keeps them with ok, the costume
// machine whose last costumes wait for their gifts, the costume gifts themselves, and the outline of a held bear.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/bear_store/bear_wardrobe.hpp"
#include "locations/mall/bear_store/costume_gift.hpp"
#include "locations/mall/bear_store/costume_machine.hpp"
#include "locations/mall/shared/bear_outline.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The order is that of the wardrobe's `set` and so of its buttons: Right goes from Shirt (1) to
// Coat (2) and then to Bikini (3). Each name is also the name of a layer below the teddy's Bear
// and of a picture below Screen.
const char* const Clothes[] = {"Dress", "Shirt", "Coat", "Bikini"};

// A machine's room: its buttons pressed and its teddies seated in the seat.
class MachineTest : public LocationTest {
protected:
    // The tap lands on the button's place in the world, so the press goes through touch input and
    // not through a call on the machine.
    void Press(const std::string& button) {
        const Vec3 at = Named(button).GetTransform().Position();
        Tap({at.x, at.y});
    }
    // A failed ASSERT in a helper leaves only the helper, so the test itself runs on with an empty
    // seat. The 0.6 seconds pass before a test looks at the teddy or the machine.
    void SeatTeddy(const std::string& teddy) {
        ASSERT_TRUE(Component<MWSocket>("Seat").Receive(Thing(teddy)));
        RunFor(0.6f);
    }
    void TakeOut(const std::string& teddy) {
        ASSERT_TRUE(Component<MWSocket>("Seat").Remove(Thing(teddy)));
        Frames(2);
    }
    // A picture of a teddy, by its path below the teddy.
    Engine::SceneObject& Layer(const std::string& teddy, const std::string& path) {
        // "Bear/Coat" is looked up as Sprites/Bear/Coat, while the costume machine's layers lie
        // directly below Sprites, as in Sprites/Cap.
        Engine::Transform* layer = Named(teddy).GetTransform().Find("Sprites/" + path);
        // A wrong path ends the test with the missing layer's name instead of going on with a null
        // pointer.
        if (!layer)
            throw std::runtime_error("no layer " + path);
        return layer->Owner();
    }
};

// A wardrobe of the teddy's four clothes, its seat in the middle, its buttons and screen above; two teddies wait on
// the floor. `ok` is the line of the ok button's reference, or nothing.
std::string Wardrobe(const std::string& ok) {
    // The ok line is spliced between the component's other fields. An empty string leaves a blank
    // line there, which YAML ignores, and the wardrobe then has no ok button, though the Ok object
    // still stands in the room.
    return R"(
- name: Wardrobe
  MWCMallBearMachine:
    rLeft: {_target: "/Left#MWClickableObject"}
    rRight: {_target: "/Right#MWClickableObject"}
)" + ok + R"(
    socket: /Seat
    ips: /Sparkles
    sound: sounds/magic
    dummy: {_target: "/Seat/Empty#SpriteRenderer"}
    set:
      - {image: {_target: /Screen/Dress}, cloth: "emoji:👗"}
      - {image: {_target: /Screen/Shirt}, cloth: "emoji:👕"}
      - {image: {_target: /Screen/Coat}, cloth: "emoji:🧥"}
      - {image: {_target: /Screen/Bikini}, cloth: "emoji:👙"}
- {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}
- {name: Seat, use: toys/socket, at: [0, 0], with: {id: 90001, tag: Mall\BearSeat, size: [1.6, 1.6]}, children: [{name: Empty, SpriteRenderer: {sprite: "emoji:🪑"}}]}
- {name: Left, use: toys/tappable, at: [-3, 2.5], with: {picture: "emoji:⬅️"}}
- {name: Right, use: toys/tappable, at: [3, 2.5], with: {picture: "emoji:➡️"}}
- {name: Ok, use: toys/tappable, at: [0, 2.5], with: {picture: "emoji:🆗"}}
- name: Screen
  at: [0, -2]
  children:
    - {name: Dress, SpriteRenderer: {sprite: "emoji:👗"}}
    - {name: Shirt, SpriteRenderer: {sprite: "emoji:👕"}}
    - {name: Coat, SpriteRenderer: {sprite: "emoji:🧥"}}
    - {name: Bikini, SpriteRenderer: {sprite: "emoji:👙"}}
- {name: Teddy, use: mall/teddy_bear, at: [-5, -2.7], with: {id: 90002}}
- {name: Bare teddy, use: mall/teddy_bear, at: [5, -2.7], with: {id: 90003}}
)";
}
// The four leading spaces belong to the value: they make rOk a field of MWCMallBearMachine, level
// with rLeft and rRight.
const std::string OkButton = R"(    rOk: {_target: "/Ok#MWClickableObject"})";

// The outfit is read in two separate places, the teddy's layers and the screen's pictures, so a
// change that reaches only one of them fails a test.
class WardrobeTest : public MachineTest {
protected:
    MWCMallBearMachine& Machine() { return Component<MWCMallBearMachine>("Wardrobe"); }
    // The clothes the teddy shows, by name, and the outfit pictures the screen shows.
    std::string Wears(const std::string& teddy) {
        // Every cloth that is on gets listed. If a step left the old one on, the result would be
        // "Shirt Coat", and the comparison with a single name would fail.
        std::string shown;
        for (const char* cloth : Clothes)
            if (Layer(teddy, std::string("Bear/") + cloth).ActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + cloth;
        return shown;
    }
    // Built like Wears, from the pictures' own active flags. An empty string means that no picture
    // is on, which is what an empty wardrobe shows.
    std::string Screen() {
        std::string shown;
        for (const char* cloth : Clothes)
            if (Named("Screen/" + std::string(cloth)).ActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + cloth;
        return shown;
    }
    // This only switches a layer on and leaves the others as they are, so it suits a teddy that is
    // still bare. Call it before SeatTeddy, because the wardrobe takes up the outfit of the teddy
    // it receives.
    void Dress(const std::string& teddy, const char* cloth) {
        Layer(teddy, std::string("Bear/") + cloth).SetActive(true);
    }
    // The renderer's switch is read here, not the object's active flag.
    bool EmptySeatShown() { return Named("Seat/Empty").Get<Engine::SpriteRenderer>()->Enabled(); }
    // A bare teddy after a dressed one: the wardrobe must not remember the first one's outfit as the second's.
    void BareAfterDressed(bool withOk) {
        // Both kinds of wardrobe go through the same steps, and only the last check depends on ok.
        Room(Wardrobe(withOk ? OkButton : ""));
        Dress("Teddy", "Coat");
        SeatTeddy("Teddy");
        TakeOut("Teddy");
        SeatTeddy("Bare teddy");
        EXPECT_EQ(Wears("Bare teddy"), "");
        EXPECT_EQ(Screen(), "Coat") << "the outfit last shown waits for a button";
        Press("Right");
        // The step counts from the outfit on the screen, not from the bare teddy: Coat is 2, so
        // Right gives Bikini, 3.
        EXPECT_EQ(Wears("Bare teddy"), "Bikini");
        TakeOut("Bare teddy");
        // Nobody pressed ok, so with an ok button the Bikini was only tried on and the teddy gets
        // back what it came in with, which is nothing. Without the button the step itself has kept
        // it.
        EXPECT_EQ(Wears("Bare teddy"), withOk ? "" : "Bikini");
    }
};

TEST_F(WardrobeTest, WithOkAStepIsATryOnThatATeddyTakenOutGivesBack) {
    Room(Wardrobe(OkButton));
    EXPECT_EQ(Screen(), "");
    EXPECT_TRUE(EmptySeatShown());
    // Shirt is 1, so the two presses below pass Coat and end on Bikini, the last of the four.
    Dress("Teddy", "Shirt");
    SeatTeddy("Teddy");
    EXPECT_FALSE(EmptySeatShown());
    EXPECT_EQ(Screen(), "Shirt");
    Press("Right");
    Press("Right");
    EXPECT_EQ(Wears("Teddy"), "Bikini");
    EXPECT_EQ(Screen(), "Bikini");
    EXPECT_FALSE(Playing(Machine().sound)) << "a try-on is silent";
    // The teddy leaves without ok, so both steps are undone at once and it returns to the Shirt it
    // came in with, not to the Coat in between.
    TakeOut("Teddy");
    EXPECT_EQ(Wears("Teddy"), "Shirt");
    EXPECT_EQ(Screen(), "");
    EXPECT_TRUE(EmptySeatShown());
    // Kept with ok, it leaves in the new outfit; the buttons of an empty wardrobe do nothing.
    SeatTeddy("Teddy");
    // The teddy came back in its Shirt, so the same two steps lead to Bikini again. This time ok
    // makes that the outfit it leaves in.
    Press("Right");
    Press("Right");
    Press("Ok");
    EXPECT_TRUE(Playing(Machine().sound));
    TakeOut("Teddy");
    EXPECT_EQ(Wears("Teddy"), "Bikini");
    Press("Left");
    EXPECT_EQ(Wears("Teddy"), "Bikini");
    EXPECT_EQ(Screen(), "");
}

TEST_F(WardrobeTest, TheButtonsGoRoundFromTheLastOutfitToTheFirstAndBack) {
    Room(Wardrobe(""));
    Dress("Teddy", "Dress");
    SeatTeddy("Teddy");
    // Dress is 0, so Left wraps round to 3, the Bikini, and the Right that follows wraps from 3
    // back to 0.
    Press("Left");
    EXPECT_EQ(Wears("Teddy"), "Bikini");
    EXPECT_EQ(Screen(), "Bikini");
    EXPECT_TRUE(Playing(Machine().sound)) << "without ok every step is kept, with its sound";
    EXPECT_TRUE(Machine().ips->ParticleSystem()->IsPlaying());
    Press("Right");
    EXPECT_EQ(Wears("Teddy"), "Dress");
    EXPECT_EQ(Screen(), "Dress");
    // Without ok a teddy keeps what it wears.
    Press("Right");
    // The last press moved from Dress to Shirt, and taking the teddy out does not undo it.
    TakeOut("Teddy");
    EXPECT_EQ(Wears("Teddy"), "Shirt");
}

TEST_F(WardrobeTest, ABareTeddyAfterADressedOneStaysBare) {
    BareAfterDressed(false);
}

TEST_F(WardrobeTest, WithOkABareTeddyAfterADressedOneLeavesBareToo) {
    BareAfterDressed(true);
}

// --- The costume machine.

const char* const Costumes[] = {"Bare", "Crown", "Top hat", "Graduate cap", "Rescue helmet", "Sun hat", "Cap", "Bow"};

// The costumes, the names in Costumes and the screens appended at the end share one order. Index 5
// is the sun hat in all three, so a new costume must go into the same place in each.
std::string CostumeMachine() {
    std::string yaml = R"(
- name: Machine
  MWCMallBearMachineFixed:
    rScreensParent: {_target: /Screens}
    rLeftButton: {_target: "/Left#MWClickableObject"}
    rRightButton: {_target: "/Right#MWClickableObject"}
    socket: /Seat
    psInst: /Sparkles
    sound: sounds/magic
    costumes:
      - {costumeSprite: "emoji:🧸"}
      - {costumeSprite: "emoji:👑"}
      - {costumeSprite: "emoji:🎩"}
      - {costumeSprite: "emoji:🎓"}
      - {costumeSprite: "emoji:⛑️"}
      - {costumeSprite: "emoji:👒"}
      - {costumeSprite: "emoji:🧢"}
      - {costumeSprite: "emoji:🎀"}
- {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}
- {name: Seat, use: toys/socket, at: [0, 0], with: {id: 90011, tag: Mall\BearSeat, size: [1.6, 1.6]}}
- {name: Left, use: toys/tappable, at: [-3, 2.5], with: {picture: "emoji:⬅️"}}
- {name: Right, use: toys/tappable, at: [3, 2.5], with: {picture: "emoji:➡️"}}
- {name: Teddy, use: mall/teddy_bear, at: [-5, -2.7], with: {id: 90012}}
- name: Screens
  at: [0, -2]
  children:
)";
    // Only the Bare screen starts active. Comparing the pointers is enough here, because the loop
    // variable is a copy of a pointer from the same array.
    for (const char* costume : Costumes)
        yaml += std::string("    - {name: ") + costume +
                " screen, active: " + (costume == Costumes[0] ? "true" : "false") + ", SpriteRenderer: {}}\n";
    return yaml;
}

class CostumeMachineTest : public MachineTest {
protected:
    MWCMallBearMachineFixed& Machine() { return Component<MWCMallBearMachineFixed>("Machine"); }
    // The costume layers the teddy shows, and the screens that are lit.
    std::string Wears() {
        std::string shown;
        // Counting starts at 1 because Bare has no layer of its own: it is the state in which the
        // other seven are all off.
        for (int i = 1; i < 8; ++i)
            if (Layer("Teddy", Costumes[i]).ActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + Costumes[i];
        return shown.empty() ? "Bare" : shown;
    }
    std::string Screen() {
        std::string shown;
        for (const char* costume : Costumes)
            if (Named(std::string(costume) + " screen").ActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + costume;
        return shown;
    }
};

TEST_F(CostumeMachineTest, TheLastFourCostumesWaitForTheirGiftsAndTheButtonsPassThem) {
    Room(CostumeMachine());
    // The YAML says nothing about locks, so the split is the machine's own: 0 to 3 are open and 4
    // to 7 are locked.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Machine().costumes[static_cast<std::size_t>(i)].IsUnlocked(), i < 4) << Costumes[i];
    EXPECT_EQ(Screen(), "Bare") << "the first screen waits for a bear";
    Press("Right");
    EXPECT_EQ(Screen(), "Bare") << "an empty machine does nothing";
    SeatTeddy("Teddy");
    // Three presses lead from Bare (0) over Crown and Top hat to Graduate cap (3), the last open
    // costume.
    Press("Right");
    Press("Right");
    Press("Right");
    EXPECT_EQ(Wears(), "Graduate cap");
    EXPECT_EQ(Screen(), "Graduate cap");
    // Without this pause, a sound still running from the earlier presses could satisfy the Playing
    // check below.
    RunFor(1.2f);
    // Over the four locked ones, one change and one sound.
    Press("Right");
    // From 3 the machine passes 4, 5, 6 and 7 and wraps to 0 in a single press. Left then passes
    // the same four the other way, from 0 back to 3.
    EXPECT_EQ(Wears(), "Bare");
    EXPECT_EQ(Screen(), "Bare");
    EXPECT_TRUE(Playing(Machine().sound));
    Press("Left");
    EXPECT_EQ(Wears(), "Graduate cap");
    // The sun hat's gift unlocks it: right from the cap goes to it.
    Machine().costumes[5].Unlock();
    // Only 5 is open now, so the step from 3 passes the locked 4 and stops there.
    Press("Right");
    EXPECT_EQ(Wears(), "Sun hat");
    EXPECT_EQ(Screen(), "Sun hat");
    // Taken out, the teddy keeps it; the machine shows its first screen again.
    TakeOut("Teddy");
    EXPECT_EQ(Wears(), "Sun hat");
    EXPECT_EQ(Screen(), "Bare");
}

// Locks hold back the buttons, not a costume the teddy already wears. The Cap is 6 and is taken up
// as it is. Right then passes the locked 7 and wraps to Bare, so the buttons would not lead back
// to the Cap.
TEST_F(CostumeMachineTest, ATeddyInALockedCostumeKeepsItAndTheScreenShowsIt) {
    Room(CostumeMachine());
    Layer("Teddy", "Cap").SetActive(true);
    SeatTeddy("Teddy");
    EXPECT_EQ(Machine().costumeIndex, 6);
    EXPECT_EQ(Screen(), "Cap");
    EXPECT_EQ(Wears(), "Cap");
    Press("Right");
    EXPECT_EQ(Wears(), "Bare");
}

// --- The costume gifts.

class CostumeGiftTest : public CostumeMachineTest {
protected:
    void SetUp() override {
        // The gift names no costume index. Its picture has the same sprite as costume 5, the sun
        // hat, and that is the one the tests expect to open.
        Room(CostumeMachine() + R"(
- {name: Landing, at: [4, 1]}
- {name: Arrow, active: false, SpriteRenderer: {sprite: "emoji:✨"}}
- name: Sun hat gift
  active: false
  at: [-4, 3]
  MWGiftItem: {type: Nothing, RoomTag: {RoomName: Kitchen}, particleSystemPrefab: templates/recipes/sparkles}
  MWCMallGiftCostume: {parent: /Landing, machine: /Machine, image: {_target: /Arrow}, room: {RoomName: Kitchen}, location: 0.5, vibrateImageLocalPosition: [0.8, 0]}
  children:
    - {name: Picture, SpriteRenderer: {sprite: "emoji:👒"}}
)");
        // Each room change adds a name and a space, so "Kitchen " stands for exactly one change
        // and an empty string for none.
        camera->onRoomChanged.Add(nullptr,
                                  [this](const Core::RoomInformations& room) { rooms += room.RoomName + " "; });
    }
    Features::MWGiftItem& Gift() { return Component<Features::MWGiftItem>("Sun hat gift"); }
    // Blinking is read from the renderer's switch. Once the gift is gone, Named throws, so this
    // must not be called after that.
    bool PictureShown() { return Named("Sun hat gift/Picture").Get<Engine::SpriteRenderer>()->Enabled(); }
    std::string rooms;
};

TEST_F(CostumeGiftTest, ChosenByTheChildItUnlocksItsCostumeShowsTheStoreAndBlinksUntilItGoes) {
    Gift().Unlock(1, {-4, 3, 0});
    Frames(1);
    EXPECT_TRUE(Machine().costumes[5].IsUnlocked());
    // The neighbouring locked costume shows that the gift opens its own one and not everything up
    // to it.
    EXPECT_FALSE(Machine().costumes[4].IsUnlocked());
    EXPECT_EQ(rooms, "Kitchen ");
    // The gift has moved from its own x of -4 to Landing's x of 4.
    EXPECT_NEAR(Named("Sun hat gift").GetTransform().Position().x, 4, 1e-4);
    bool onTop = false;
    // The burst is not reached through a known name, so the roots of every scene are searched for
    // a playing particle system. One with a renderer at the expected order is enough.
    for (Engine::Scene* s : world.Scenes())
        for (Engine::SceneObject* root : s->Roots())
            if (Ref<Engine::ParticleSystem> burst = root->Get<Engine::ParticleSystem>(); burst && burst->IsPlaying())
                if (Ref<Engine::Renderer> r = root->GetInChildren<Engine::Renderer>(true))
                    onTop = onTop || r->SortingOrder() == 32767;
    EXPECT_TRUE(onTop) << "its sparkles are drawn over everything";
    // The gift starts with one child, Picture, so a count of 2 means that one was added.
    EXPECT_EQ(Named("Sun hat gift").GetTransform().ChildCount(), 2) << "the picture beside it";
    // The samples lie half a second apart, from 0.5 to 3.5 seconds: hidden first, then shown and
    // hidden in turn. After the further 0.6 seconds, at about 4.1, the gift must be gone.
    const bool blinks[] = {false, true, false, true, false, true, false};
    for (bool shown : blinks) {
        RunFor(0.5f);
        EXPECT_EQ(PictureShown(), shown);
    }
    RunFor(0.6f);
    // Named throws when it finds no such object, and that is how the tests check that something is
    // gone.
    EXPECT_THROW(Named("Sun hat gift"), std::runtime_error);
}

TEST_F(CostumeGiftTest, ASaveDuringTheBlinkingRemovesIt) {
    Gift().Unlock(1, {-4, 3, 0});
    RunFor(1);
    // One second in, the gift would still be blinking, as the test above finds it up to 3.5
    // seconds. Its absence a frame later is therefore due to the save.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(1);
    EXPECT_THROW(Named("Sun hat gift"), std::runtime_error);
}

TEST_F(CostumeGiftTest, ARestoredGiftUnlocksItsCostumeQuietly) {
    // The costume opens as with Unlock, but the camera listener must stay silent.
    Gift().InstantUnlock();
    Frames(1);
    EXPECT_TRUE(Machine().costumes[5].IsUnlocked());
    EXPECT_EQ(rooms, "") << "no camera move for a restored gift";
}

// --- The outline of a held teddy.

TEST_F(LocationTest, TheOutlineShowsFromTheFirstPressOnAListedTeddyUntilEveryFingerLetsGo) {
    Room(R"(
- name: Outlines
  MWCMallDummy:
    dummy: /Outline
    bearsAndPreviews:
      - {bear: {_target: "/Teddy#MWDraggableObject"}, previewSprite: "emoji:🐻"}
      - {bear: {_target: "/Pink teddy#MWDraggableObject"}, previewSprite: "emoji:🐼"}
- name: Outline
  at: [0, 1]
  children: [{name: Picture, SpriteRenderer: {}}]
- {name: Teddy, use: mall/teddy_bear, at: [-3, -2.7], with: {id: 90021}}
- {name: Pink teddy, use: mall/teddy_bear, at: [3, -2.7], with: {id: 90022}}
)");
    Engine::SceneObject& outline = Named("Outline");
    // The YAML leaves the outline active, so it is the component that hides it before the first
    // press.
    EXPECT_FALSE(outline.ActiveSelf());
    // Both places are read before any touch, so each finger goes up at the same point where it
    // went down, even if its teddy has moved since.
    const Vec2 first = Thing("Teddy").WorldPosition(), second = Thing("Pink teddy").WorldPosition();
    TouchScript::Down(1, Pixel(first + Vec2{0, 0.5f}));
    Frames(2);
    EXPECT_TRUE(outline.ActiveSelf());
    EXPECT_EQ(Named("Outline/Picture").Get<Engine::SpriteRenderer>()->GetSprite()->Name(), "emoji:🐻");
    // The second teddy has a preview of its own, but the picture belongs to the first press and
    // stays 🐻 while a finger is still down.
    TouchScript::Down(2, Pixel(second + Vec2{0, 0.5f}));
    Frames(2);
    EXPECT_EQ(Named("Outline/Picture").Get<Engine::SpriteRenderer>()->GetSprite()->Name(), "emoji:🐻");
    // The finger that chose the picture lifts first, which shows that the outline depends on any
    // finger still holding and not on that one.
    TouchScript::Up(1, Pixel(first + Vec2{0, 0.5f}));
    Frames(2);
    EXPECT_TRUE(outline.ActiveSelf()) << "one finger still holds a teddy";
    TouchScript::Up(2, Pixel(second + Vec2{0, 0.5f}));
    Frames(2);
    EXPECT_FALSE(outline.ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
