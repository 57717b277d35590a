// The back key through the chain of handlers, pressed as a hand does, under real frames.
#include <gtest/gtest.h>

#include "core/camera/camera_fixture.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/device/device.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Menus::Testing {

// A pop-up's handler: takes the key only while its pop-up shows.
class PopupHandlerDouble : public BackButtonHandlerBase {
public:
    // The pop-up showing by default; a press clears it, and the test sets it back by hand.
    bool shown = true;
    int presses = 0;
    bool HandlesBack() const override { return shown; }
    // Hiding on the press makes HandlesBack answer false from then on, so one double takes one key
    // press until shown is set again.
    void HandleBackButton() override {
        ++presses;
        shown = false;
    }

protected:
    // The doubles share this order, so between two of them only the time of adding decides: the
    // later one is asked first.
    int BackOrder() const override { return 100; }
    bool WhileEnabledOnly() const override { return true; }
};
MW_COMPONENT(PopupHandlerDouble, Core::MWBehaviour);

// The same, in the chain from start until destroyed: nothing takes it out by hand.
class KeptHandlerDouble : public PopupHandlerDouble {
protected:
    // Disabling such a handler does not take it out of the chain, so only its destruction can.
    bool WhileEnabledOnly() const override { return false; }
};
MW_COMPONENT(KeptHandlerDouble, PopupHandlerDouble);

namespace {

using Engine::TouchScript;

// Builds three rooms, Hall, Kitchen and Attic, with a room handler on the same chain as the
// pop-ups. Each test first picks a room from which a step back would be seen.
struct BackKey : Core::Testing::CameraTest {
    BackKey() {
        StartGame();
        for (const char* name : {"Hall", "Kitchen", "Attic"}) {
            auto& o = Make(std::string(name) + "Room");
            // The room is added to an inactive object and switched on once both names are set, so
            // it never runs half filled.
            o.SetActive(false);
            auto& room = o.Add<Core::MWRoom>();
            room.RoomTag.RoomName = name;
            // Attic leads to Kitchen and Kitchen to Hall. Hall names itself, which leaves no room
            // to walk back to from there.
            room.PreviousRoom.RoomName = name == std::string("Attic") ? "Kitchen" : "Hall";
            o.SetActive(true);
        }
        Make("Rooms").Add<RoomBackButtonHandler>();
        Frames(2);
    }
    ~BackKey() override {
        // The chain may not exist, hence the null check. Destroying it keeps one test's handlers
        // out of the next.
        if (BackButtonHandler* chain = BackButtonHandler::Existing())
            Engine::DestroyImmediate(chain->Owner());
        // Drops the platform, and with it the quit request that one of the tests leaves on it.
        Engine::Platform::Set(nullptr);
    }
    void Press() {
        TouchScript::Back();
        Frames(2);
    }
    std::string Room() const { return camera->CurrentRoom()->RoomName; }
};

TEST_F(BackKey, TheTopmostShownPopupTakesTheKeyThenTheRoomsWalkBack) {
    // Two steps from the start room, so there is still a room to walk to after the pop-ups are
    // done.
    camera->GoToRoom("Attic", 0.5f, 0);
    Frames(1);
    auto& first = Make("First").Add<PopupHandlerDouble>();
    auto& second = Make("Second").Add<PopupHandlerDouble>();
    Frames(1);
    Press();
    EXPECT_EQ(second.presses, 1) << "added later, of the same order";
    EXPECT_EQ(first.presses, 0);
    Press();
    EXPECT_EQ(first.presses, 1) << "the hidden one declines";
    EXPECT_EQ(Room(), "Attic");
    Press();
    EXPECT_EQ(Room(), "Kitchen") << "both pop-ups hidden: one room back";
    first.Owner().SetActive(false);
    // Shown again but disabled: the handler would accept the key if asked, so an unchanged count
    // proves that it was not asked.
    first.shown = true;
    Press();
    EXPECT_EQ(first.presses, 1) << "a disabled pop-up has left the chain";
    EXPECT_EQ(Room(), "Hall");
}

TEST_F(BackKey, AShownPopupIsClosedFirstAndAHiddenOneLetsTheRoomsWalk) {
    camera->GoToRoom("Kitchen", 0.5f, 0);
    auto& panel = Make("Message");
    auto& popup = panel.Add<UIPopup>();
    // The handler sits on an object of its own and reaches the pop-up only through its Popup
    // reference.
    auto& handler = Make("Message back").Add<UIPopupBackHandler>();
    handler.Popup = Ref<UIPopup>(&popup);
    Frames(1);
    Press();
    EXPECT_FALSE(popup.Active());
    EXPECT_EQ(Room(), "Kitchen");
    Press();
    EXPECT_EQ(Room(), "Hall");
}

TEST_F(BackKey, InTheStartRoomItSavesThroughThePauseAndQuits) {
    ASSERT_EQ(Room(), "Hall");
    int pauses = 0;
    game->unfocused.Add(nullptr, [&](Ref<Core::MWBehaviour>) { ++pauses; });
    Press();
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(Engine::Platform::Current().QuitRequested());
}

TEST_F(BackKey, AnObjectThatGoesOnTheKeyIsDestroyedAndLeavesTheChain) {
    camera->GoToRoom("Kitchen", 0.5f, 0);
    auto& note = Make("Note");
    note.Add<DestroyOnBackButton>();
    // The reference reads null once the object is destroyed, where the plain one would dangle.
    const Ref<Engine::SceneObject> ref(&note);
    Frames(1);
    // Counted after a frame, when the note's handler has joined the chain.
    const std::size_t before = BackButtonHandler::Handler().Count();
    Press();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Room(), "Kitchen") << "one press, one handler";
    EXPECT_EQ(BackButtonHandler::Handler().Count(), before - 1);
}

TEST_F(BackKey, ADestroyedHandlerIsPassedOverAndTheNextOneTakesTheKey) {
    camera->GoToRoom("Kitchen", 0.5f, 0);
    auto& below = Make("Below").Add<PopupHandlerDouble>();
    // Added last with the same order, so it would be asked before the one below if it were still
    // there.
    auto& above = Make("Above").Add<KeptHandlerDouble>();
    Frames(1);
    const std::size_t before = BackButtonHandler::Handler().Count();
    Engine::DestroyImmediate(above.Owner());
    EXPECT_EQ(BackButtonHandler::Handler().Count(), before - 1);
    Press();
    EXPECT_EQ(below.presses, 1) << "the destroyed one, added later, is skipped";
    // The handler below hid itself on the first press, so this one reaches the rooms.
    Press();
    EXPECT_EQ(Room(), "Hall");
}

} // namespace
} // namespace Mirrowen::Menus::Testing
