// Behaviours that react to the carried thing they sit on, and to the socket they sit on, under real touches.
#include <gtest/gtest.h>

#include "core/clicking/mw_interactive.hpp"
#include "core/drag/drag_fixture.hpp"
#include "core/sockets/mw_response.hpp"

namespace Mirrowen::Core::Testing {

// Notes the hooks of a carried thing it is called with.
class ThingHooks : public MWInteractive {
public:
    Strings* log = nullptr;

protected:
    void Note(const char* what) {
        if (log)
            log->push_back(what);
    }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { Note("down"); }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { Note("up"); }
    void OnTapped(Ref<MWBehaviour>, Vec2) override { Note("tapped"); }
    void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket>) override { Note("socket enter"); }
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) override { Note("socket exit"); }
    void OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket>) override { Note("socket up"); }
    void OnBeforeSocketReceive(Ref<MWBehaviour>, Ref<MWSocket>) override { Note("before receive"); }
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) override { Note("received"); }
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) override { Note("removed"); }
};
MW_COMPONENT(ThingHooks, MWInteractive);

// Notes what its socket receives and lets go of; refuses everything when told to.
class SocketHooks : public MWResponse {
public:
    Strings* log = nullptr;
    bool refuse = false;
    Vec2 raise; // moves the thing's own place for the socket's tag before the socket places it

protected:
    void Note(const char* what) {
        if (log)
            log->push_back(what);
    }
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> d) override {
        Note("before receive");
        if (refuse)
            sender.As<MWSocket>()->RemoveOnBeforeRecieveObject(*d);
        for (MWSocketTag& tag : d->socketTags)
            tag.offset = tag.offset + raise;
    }
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) override { Note("received"); }
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) override { Note("removed"); }
};
MW_COMPONENT(SocketHooks, MWResponse);

namespace {

struct Reacting : DragTest {
    Strings thing, socket;
    MWSocket* bowl = nullptr;
    SocketHooks* bowlHooks = nullptr;
    ThingHooks* appleHooks = nullptr;
    MWDraggableObject* apple = nullptr;

    Reacting() {
        bowl = &Socket({-3, 2}, "Kitchen\\Bowl", 1);
        bowlHooks = &bowl->Owner().Add<SocketHooks>();
        bowlHooks->log = &socket;
        apple = &Toy("Apple", {0, 0.4f}, {"Kitchen\\Bowl"}, [&](Engine::SceneObject& o, MWDraggableObject&) {
            appleHooks = &o.Add<ThingHooks>();
            appleHooks->log = &thing;
            Ref<MWBehaviour> early;
            appleHooks->FillInteractiveObject(early);
            EXPECT_FALSE(early) << "nothing is bound before the behaviour is created";
        });
        RunFor(0.5f);
    }
};

TEST_F(Reacting, ABehaviourOnAThingHearsItsTapAndEveryStepOfADragIntoASocket) {
    EXPECT_EQ(appleHooks->GetObject<MWDraggableObject>().Get(), apple);
    EXPECT_THROW(appleHooks->GetObject<MWClickableObject>(), std::invalid_argument) << "bound to a carried thing";
    EXPECT_EQ(bowlHooks->GetObject<MWSocket>().Get(), bowl);

    // Its tap hook makes the apple wait to tell a tap from a drag.
    TouchScript::Down(1, Pixel({0, 0.4f}));
    Frames(3);
    TouchScript::Up(1, Pixel({0, 0.4f}));
    Frames(1);
    EXPECT_EQ(thing, (Strings{"tapped"}));

    thing.clear();
    Place(1, *apple, {-3, 1.6f});
    Frames(30);
    ASSERT_TRUE(bowl->Contains(*apple));
    EXPECT_EQ(thing, (Strings{"down", "socket enter", "socket up", "socket exit", "before receive", "up", "received"}));
    EXPECT_EQ(socket, (Strings{"before receive", "received"}));

    // Disabled, it hears nothing until an event is replayed to it.
    thing.clear();
    appleHooks->SetEnabled(false);
    Place(1, *apple, {2, 1});
    EXPECT_TRUE(thing.empty());
    EXPECT_EQ(socket.back(), "removed") << "the socket's behaviour is still enabled";
    appleHooks->ForceOnRemovedFromSocket(Ref<MWBehaviour>(apple), Ref<MWSocket>(bowl), true);
    EXPECT_EQ(thing, (Strings{"removed"}));
}

TEST_F(Reacting, ASocketBehaviourThatTakesTheThingOutBeforeTheReceiveMakesTheSocketRefuseIt) {
    bowlHooks->refuse = true;
    Place(1, *apple, {-3, 1.6f});
    Frames(60);
    EXPECT_FALSE(bowl->Contains(*apple));
    EXPECT_EQ(socket, (Strings{"before receive"}));
    EXPECT_LT(apple->WorldPositionY(), 0.6f) << "it fell instead";
    EXPECT_EQ(std::count(thing.begin(), thing.end(), "received"), 0);
}

// A seat that fits each rider moves the rider's own place for its tag as it arrives: that place counts at once.
TEST_F(Reacting, ASocketBehaviourThatMovesTheThingsPlaceBeforeTheReceivePlacesItThere) {
    Place(1, *apple, {-3, 1.6f});
    Frames(30);
    ASSERT_TRUE(bowl->Contains(*apple));
    const Engine::Vec3 plain = apple->GetTransform().LocalPosition();
    Place(1, *apple, {2, 1});
    Frames(30);
    bowlHooks->raise = {0, 0.5f};
    Place(1, *apple, {-3, 1.6f});
    Frames(30);
    ASSERT_TRUE(bowl->Contains(*apple));
    EXPECT_NEAR(apple->GetTransform().LocalPosition().y, plain.y + 0.5f, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Core::Testing
