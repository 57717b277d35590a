// Contacts and triggers reach both objects after the step, survive handlers that destroy and reparent, and respect
// ignored pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/object/transform.hpp"
#include "physics_fixture.hpp"

namespace Mirrowen::Engine::PhysicsTesting {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, BeginStayExitReachBothSides) {
    auto& floor = Floor();
    auto& floorLog = floor.Owner().Add<ContactLog>();
    Rigidbody2D& box = Body("Box", {0, 1});
    auto& boxLog = box.Owner().Add<ContactLog>();
    int raised = 0;
    box.Get<BoxCollider2D>()->OnCollisionEnter.Add(&box.Owner(), [&](const Collision2D&) { ++raised; });
    RunFor(1.5f);
    EXPECT_EQ(boxLog.Count("enter:Floor"), 1);
    EXPECT_EQ(floorLog.Count("enter:Box"), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_GT(boxLog.Count("stay:Floor"), 10);
    EXPECT_TRUE(box.Get<BoxCollider2D>()->IsTouching(floor));
    EXPECT_TRUE(box.Get<BoxCollider2D>()->IsTouchingLayers());
    // Once the box sleeps the stays stop, yet the contact lasts.
    RunFor(1);
    ASSERT_TRUE(box.IsSleeping());
    const int stays = boxLog.Count("stay:Floor");
    RunFor(1);
    EXPECT_EQ(boxLog.Count("stay:Floor"), stays);
    EXPECT_TRUE(box.Get<BoxCollider2D>()->IsTouching(floor));

    // Disabling a collider ends its contacts.
    floor.SetEnabled(false);
    EXPECT_FALSE(box.Get<BoxCollider2D>()->IsTouching(floor));
    Frames(2);
    EXPECT_EQ(boxLog.Count("exit:Floor"), 1);
    EXPECT_EQ(floorLog.Count("exit:Box"), 1);
}

// Hears only some of the hooks, each counted; a class made from it hears the collision's stay as well.
class SomeHooks : public Behaviour {
public:
    int stays = 0, exits = 0, triggerStays = 0;

protected:
    void WhenCollisionExit(const Collision2D&) override { ++exits; }
    void WhenTriggerStay(Collider2D&) override { ++triggerStays; }
};
MW_COMPONENT(SomeHooks, Behaviour);
class MoreHooks : public SomeHooks {
protected:
    void WhenCollisionStay(const Collision2D&) override { ++stays; }
};
MW_COMPONENT(MoreHooks, SomeHooks);

// A class is left out of the hooks it does not override, each hook for itself and each class for itself: what it
// does override it hears all along, and so does a class made from it that overrides more.
TEST_F(Contacts, AHookNotOverriddenLeavesTheOthersHeard) {
    auto& floor = Floor();
    auto& zone = Static<CircleCollider2D>("Zone", {0, 1});
    zone.SetIsTrigger(true);
    zone.SetRadius(2);
    Rigidbody2D& box = Body("Box", {0, 1});
    auto& some = box.Owner().Add<SomeHooks>();
    auto& more = box.Owner().Add<MoreHooks>();
    auto& log = box.Owner().Add<ContactLog>();
    RunFor(0.5f);
    ASSERT_GT(log.Count("stay:Floor"), 3);
    EXPECT_EQ(some.stays, 0);
    EXPECT_EQ(more.stays, log.Count("stay:Floor"));
    EXPECT_EQ(some.triggerStays, log.Count("trigger-stay:Zone"));
    EXPECT_EQ(more.triggerStays, log.Count("trigger-stay:Zone"));
    EXPECT_GT(some.triggerStays, 3);
    floor.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log.Count("exit:Floor"), 1);
    EXPECT_EQ(some.exits, 1);
    EXPECT_EQ(more.exits, 1);
}

TEST_F(Contacts, ReachTheBodysObjectFromAChildCollider) {
    Floor();
    auto& root = Make("Cart");
    root.GetTransform().SetPosition({0, 1, 0});
    root.Add<Rigidbody2D>();
    auto& wheel = Make("Wheel", &root);
    wheel.Add<CircleCollider2D>().SetRadius(0.25f);
    auto& rootLog = root.Add<ContactLog>();
    auto& wheelLog = wheel.Add<ContactLog>();
    RunFor(1);
    EXPECT_EQ(rootLog.Count("enter:Floor"), 1);
    EXPECT_EQ(wheelLog.Count("enter:Floor"), 1);
}

// What hears a collider's contacts is kept from step to step: each change of who should hear them is heard at once.
TEST_F(Contacts, TheReceiversOfAContactFollowEveryChangeOfWhoHearsIt) {
    enum class Change { Nothing, ListenerOnTheBody, ListenerOnTheCollider, ToAnotherBody, BodyListenerGone };
    for (const Change change : {Change::Nothing, Change::ListenerOnTheBody, Change::ListenerOnTheCollider,
                                Change::ToAnotherBody, Change::BodyListenerGone}) {
        SCOPED_TRACE(static_cast<int>(change));
        Floor();
        auto cart = [&](const char* name, float x) -> SceneObject& {
            auto& root = Make(name);
            root.GetTransform().SetPosition({x, 0.27f, 0});
            root.Add<Rigidbody2D>();
            return root;
        };
        SceneObject& first = cart("First", -2);
        SceneObject& second = cart("Second", 2); // floating, with nothing of its own to touch
        second.Get<Rigidbody2D>()->SetGravityScale(0);
        auto& wheel = Make("Wheel", &first);
        wheel.Add<CircleCollider2D>().SetRadius(0.25f);
        auto& firstLog = first.Add<ContactLog>();
        auto& secondLog = second.Add<ContactLog>();
        RunFor(0.2f); // down on the floor, and still awake
        ASSERT_GT(firstLog.Count("stay:Floor"), 0);
        ContactLog* added = nullptr;
        switch (change) {
        case Change::Nothing:
            break;
        case Change::ListenerOnTheBody:
            added = &first.Add<ContactLog>();
            break;
        case Change::ListenerOnTheCollider:
            added = &wheel.Add<ContactLog>();
            break;
        case Change::ToAnotherBody:
            wheel.GetTransform().SetParent(&second.GetTransform(), true);
            break;
        case Change::BodyListenerGone:
            DestroyImmediate(firstLog);
            break;
        }
        const int firstBefore = change == Change::BodyListenerGone ? 0 : firstLog.Count("stay:Floor");
        const std::size_t secondBefore = secondLog.log.size();
        Frames(4);
        if (added) {
            EXPECT_GT(added->Count("stay:Floor"), 0);
        }
        if (change != Change::BodyListenerGone) { // the first cart hears its wheel only while the wheel is its
            EXPECT_EQ(firstLog.Count("stay:Floor") > firstBefore, change != Change::ToAnotherBody);
        }
        // The second cart hears the wheel once it is its, and nothing before.
        EXPECT_EQ(secondLog.log.size() > secondBefore, change == Change::ToAnotherBody);
        DestroyImmediate(first);
        DestroyImmediate(second);
    }
}

// Asks for its object to go at the first contact it hears, and counts what it hears after.
class LeaveAtFirstContact : public Behaviour {
public:
    int heard = 0;

protected:
    void WhenCollisionStay(const Collision2D&) override {
        if (heard++ == 0)
            World::Current().Destroy(Owner());
    }
};
MW_COMPONENT(LeaveAtFirstContact, Behaviour);

// An object to be destroyed at the end of the frame hears nothing more in the frame's later steps, though its
// collider still stands in them.
TEST_F(Contacts, AnObjectToGoHearsNoMoreStepsOfItsFrame) {
    Floor();
    Rigidbody2D& box = Body("Box", {0, 0.6f});
    RunFor(0.5f); // resting on the floor, and still awake
    auto& leaver = box.Owner().Add<LeaveAtFirstContact>();
    World::Current().Step(0.1f); // three steps in one frame
    EXPECT_EQ(leaver.heard, 1);
    EXPECT_TRUE(box.Owner().IsDestroyed()); // gone at the end of that frame
}

TEST_F(Contacts, HandlersMayDestroyAndReparent) {
    for (const char* what : {"destroy self", "destroy floor", "reparent", "destroy now"}) {
        auto& floor = Floor();
        auto& floorLog = floor.Owner().Add<ContactLog>();
        Rigidbody2D& box = Body("Box", {0, 1});
        Ref<SceneObject> boxRef(&box.Owner());
        auto& log = box.Owner().Add<ContactLog>();
        const std::string w = what;
        log.onEnter = [&, w](ContactLog& self, const Collision2D& c) {
            if (w == "destroy self")
                World::Current().Destroy(self.Owner());
            else if (w == "destroy floor")
                World::Current().DestroyImmediate(c.collider->Owner());
            else if (w == "reparent")
                self.GetTransform().SetParent(&c.collider->GetTransform());
            else
                World::Current().DestroyImmediate(self.Owner());
        };
        RunFor(1.5f);
        if (w == "reparent") {
            ASSERT_TRUE(boxRef);
            EXPECT_EQ(box.GetTransform().Parent(), &floor.GetTransform());
            EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f);
            EXPECT_EQ(log.Count("enter:Floor"), 1);
        } else if (w == "destroy floor") {
            EXPECT_TRUE(boxRef);
            EXPECT_LT(box.GetTransform().Position().y, -1); // the floor went: it falls on
        } else {
            EXPECT_FALSE(boxRef) << w;
            EXPECT_EQ(floorLog.Count("enter:Box"), 1) << w;
            // The exit still comes, naming a collider that is gone.
            EXPECT_EQ(floorLog.Count("exit:Box") + floorLog.Count("exit:?"), 1) << w;
        }
        for (Scene* s : world.Scenes())
            for (SceneObject* r : std::vector<SceneObject*>(s->Roots()))
                world.DestroyImmediate(*r);
        Frames(1);
    }
}

TEST_F(Contacts, TriggersFireBetweenObjectsMovedOnlyByTransform) {
    // A sensor with no body, and a kinematic body carried by a tween-like script that sets the position.
    auto& zone = Static<CircleCollider2D>("Zone", {0, 0});
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.Owner().Add<ContactLog>();
    Rigidbody2D& cart = Body("Cart", {-3, 0}, RigidbodyType2D::Kinematic);
    auto& cartLog = cart.Owner().Add<ContactLog>();
    for (int i = 0; i <= 60; ++i) {
        cart.GetTransform().SetPosition({-3 + i * 0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(zoneLog.Count("trigger-enter:Cart"), 1);
    EXPECT_EQ(cartLog.Count("trigger-enter:Zone"), 1);
    EXPECT_GT(zoneLog.Count("trigger-stay:Cart"), 3);
    EXPECT_EQ(zoneLog.Count("trigger-exit:Cart"), 1);
    EXPECT_EQ(cartLog.log.front(), "trigger-enter:Zone");
    EXPECT_EQ(cartLog.log.back(), "trigger-exit:Zone");

    // Two standalone colliders never trigger each other; a parent moved by hand carries a child into the zone.
    auto& loose = Static("Loose", {0, 0});
    auto& looseLog = loose.Owner().Add<ContactLog>();
    Frames(3);
    EXPECT_TRUE(looseLog.log.empty());
    cart.GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(cartLog.Count("trigger-enter:Zone"), 2);
    zone.SetEnabled(false); // disabling raises the exit
    Frames(2);
    EXPECT_EQ(cartLog.Count("trigger-exit:Zone"), 2);
}

TEST_F(Contacts, IgnoredPairsPassThroughUntilRestored) {
    auto& floor = Floor();
    Rigidbody2D& box = Body("Box", {0, 1});
    auto& collider = *box.Get<BoxCollider2D>();
    Physics2D::IgnoreCollision(collider, collider); // a self pair is allowed and changes nothing
    Physics2D::IgnoreCollision(collider, floor);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, collider));
    RunFor(0.5f);
    EXPECT_LT(box.GetTransform().Position().y, 0);

    // Restored while overlapping: the floor pushes it back up out of the floor's top.
    box.GetTransform().SetPosition({0, 0.3f, 0});
    box.SetVelocity({0, 0});
    Physics2D::IgnoreCollision(collider, floor, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(floor, collider));
    RunFor(1.5f);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.05f);

    // Ignored pairs stop triggers too.
    auto& zone = Static<CircleCollider2D>("Zone", {0, 0.5f});
    zone.SetIsTrigger(true);
    auto& log = box.Owner().Add<ContactLog>();
    Physics2D::IgnoreCollision(collider, zone);
    Frames(3);
    EXPECT_EQ(log.Count("trigger-enter:Zone"), 0);
    Physics2D::IgnoreCollision(collider, zone, false);
    Frames(3);
    EXPECT_EQ(log.Count("trigger-enter:Zone"), 1);
}

TEST_F(Contacts, TriggersMeetAtTheShapesOwnEdgesNotTheSolversSkin) {
    // A unit box zone at the origin; each visitor is a kinematic body whose near side, its rounding included,
    // stands `gap` past the zone's right side. The solver's skin around polygons is a hundredth: a gap of a few
    // thousandths must stay apart, and a rounding must count in full.
    struct Case {
        const char* name;
        int shape; // 0 a unit box, 1 a circle of radius 0.5, 2 a unit box rounded by 0.1
        float gap;
        bool meets;
    };
    const Case cases[] = {
        {"BoxApart", 0, 0.004f, false}, {"BoxIn", 0, -0.004f, true},      {"CircleApart", 1, 0.004f, false},
        {"CircleIn", 1, -0.004f, true}, {"RoundApart", 2, 0.004f, false}, {"RoundIn", 2, -0.004f, true},
    };
    auto& zone = Static("Zone", {0, 0});
    zone.SetIsTrigger(true);
    float y = 0;
    std::vector<ContactLog*> logs;
    for (const Case& c : cases) {
        // Far apart in y so that the visitors never meet one another; the zone is stretched to reach them all.
        auto& o = Make(c.name);
        auto& rb = o.Add<Rigidbody2D>();
        rb.SetBodyType(RigidbodyType2D::Kinematic);
        const float reach = c.shape == 2 ? 0.5f + 0.1f : 0.5f;
        if (c.shape == 1) {
            o.Add<CircleCollider2D>().SetRadius(0.5f);
        } else {
            auto& box = o.Add<BoxCollider2D>();
            if (c.shape == 2) {
                box.SetSize({1, 1});
                box.SetEdgeRadius(0.1f);
            }
        }
        o.GetTransform().SetPosition({0.5f + c.gap + reach, y, 0});
        logs.push_back(&o.Add<ContactLog>());
        y += 3;
    }
    zone.SetSize({1, y * 2});
    Frames(2);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(logs[i]->Count("trigger-enter:Zone"), cases[i].meets ? 1 : 0) << cases[i].name;
}

TEST_F(Contacts, TriggersAmongThingsAtRestSeeEveryChangeThatIsNoMove) {
    // Nothing here moves: each change reaches the zone through a body switched off or on, a shape rebuilt, a
    // thing made or destroyed where it stands.
    auto& zone = Static("Zone", {0, 0});
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.Owner().Add<ContactLog>();
    Rigidbody2D& ball = Body("Ball", {0, 0}, RigidbodyType2D::Kinematic);
    Rigidbody2D& far = Body("Far", {3, 0}, RigidbodyType2D::Kinematic);
    Frames(3);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Ball"), 1);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Far"), 0);

    ball.SetSimulated(false);
    Frames(2);
    EXPECT_EQ(zoneLog.Count("trigger-exit:Ball"), 1);
    ball.SetSimulated(true);
    Frames(2);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Ball"), 2);

    far.Get<BoxCollider2D>()->SetSize({6, 1}); // grows into the zone without its body moving
    Frames(2);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Far"), 1);

    Body("Late", {0.2f, 0}, RigidbodyType2D::Kinematic);
    Frames(2);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Late"), 1);

    // A thing destroyed in the zone leaves no neighbour behind that a later step would read.
    world.DestroyImmediate(ball.Owner());
    Frames(1);
    const int stays = zoneLog.Count("trigger-stay:Ball");
    Frames(2);
    EXPECT_EQ(zoneLog.Count("trigger-stay:Ball"), stays);
    EXPECT_GT(zoneLog.Count("trigger-stay:Far"), 1);

    // Once every body in the zone sleeps it hears no stays; one woken where it stands is heard again.
    RunFor(1);
    ASSERT_TRUE(far.IsSleeping());
    const int asleep = zoneLog.Count("trigger-stay:Far");
    Frames(3);
    EXPECT_EQ(zoneLog.Count("trigger-stay:Far"), asleep);
    far.WakeUp();
    Frames(1);
    EXPECT_GT(zoneLog.Count("trigger-stay:Far"), asleep);
}

// Triggers come, go and are switched among things at rest: each change below must reach the zones where they stand,
// and other colliders made, shaped or destroyed beside them leave them as they were.
TEST_F(Contacts, TheListOfTriggersFollowsEveryTriggerComingGoingOrSwitched) {
    auto& zone = Static("Zone", {0, 0});
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.Owner().Add<ContactLog>();
    Rigidbody2D& ball = Body("Ball", {0, 0}, RigidbodyType2D::Kinematic);
    auto& ballLog = ball.Owner().Add<ContactLog>();
    Frames(3);
    ASSERT_EQ(zoneLog.Count("trigger-enter:Ball"), 1);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string heard; // by the ball, after the change
        int count;
    };
    BoxCollider2D* second = nullptr;
    const std::vector<Case> cases = {
        {"a zone made over the ball",
         [&] {
             second = &Static("Second", {0.2f, 0});
             second->SetIsTrigger(true);
         },
         "trigger-enter:Second", 1},
        {"a solid thing made beside",
         [&] {
             Body("Beside", {5, 0}, RigidbodyType2D::Kinematic);
         },
         "trigger-enter:Second", 1},
        {"a solid thing beside grown",
         [&] {
             Find("Beside").Get<BoxCollider2D>()->SetSize({2, 2});
         },
         "trigger-enter:Second", 1},
        {"the zone switched to solid", [&] { zone.SetIsTrigger(false); }, "trigger-exit:Zone", 1},
        {"the zone a trigger again", [&] { zone.SetIsTrigger(true); }, "trigger-enter:Zone", 2},
        {"the second zone switched off", [&] { second->SetEnabled(false); }, "trigger-exit:Second", 1},
        {"a solid thing made where it stood",
         [&] {
             Body("After", {9, 0}, RigidbodyType2D::Kinematic);
         },
         "trigger-exit:Second", 1},
        {"the second zone on again", [&] { second->SetEnabled(true); }, "trigger-enter:Second", 2},
        // A trigger that is gone tells no exit: the ball's hook would need it.
        {"the second zone destroyed", [&] { world.DestroyImmediate(second->Owner()); }, "trigger-exit:Second", 1},
        {"the thing beside destroyed", [&] { world.DestroyImmediate(Find("Beside")); }, "trigger-exit:Second", 1},
    };
    for (const Case& c : cases) {
        c.change();
        Frames(3);
        EXPECT_EQ(ballLog.Count(c.heard), c.count) << c.name;
        EXPECT_EQ(ballLog.Count("trigger-enter:Beside") + ballLog.Count("trigger-enter:After"), 0) << c.name;
    }
    // The first zone heard the ball through all of it, but for the while it was solid; the second, gone, says no
    // more.
    EXPECT_EQ(zoneLog.Count("trigger-enter:Ball"), 2);
    EXPECT_EQ(zoneLog.Count("trigger-exit:Ball"), 1);
    const int stays = ballLog.Count("trigger-stay:Second"), zoneStays = ballLog.Count("trigger-stay:Zone");
    ball.WakeUp();
    Frames(3);
    EXPECT_EQ(ballLog.Count("trigger-stay:Second"), stays);
    EXPECT_GT(ballLog.Count("trigger-stay:Zone"), zoneStays);
}

// Tells each trigger stay of its object to one list shared by all, in the order they come.
class StayOrder : public Behaviour {
public:
    std::vector<std::string>* heard = nullptr;

protected:
    void WhenTriggerStay(Collider2D& o) override { heard->push_back(Owner().Name() + " in " + o.Owner().Name()); }
};
MW_COMPONENT(StayOrder, Behaviour);

TEST_F(Contacts, AmongManyThingsAtRestThePairsOfTheFewAwakeStayInThePairsOrder) {
    // Seven things at rest, each in a zone of its own, and a last one in the first zone made: the pair of the last
    // comes first among the pairs, though its body comes last among the bodies.
    std::vector<std::string> heard;
    Static("Early zone", {0, 0}).SetIsTrigger(true);
    std::vector<Rigidbody2D*> things;
    for (int i = 0; i < 7; ++i)
        things.push_back(
            &Body("Rest " + std::to_string(i), {3.f * static_cast<float>(i + 1), 0}, RigidbodyType2D::Kinematic));
    for (int i = 0; i < 7; ++i)
        Static("Zone " + std::to_string(i), {3.f * static_cast<float>(i + 1), 0}).SetIsTrigger(true);
    Rigidbody2D& last = Body("Last", {0, 0}, RigidbodyType2D::Kinematic);
    things.push_back(&last);
    for (Rigidbody2D* t : things)
        t->Owner().Add<StayOrder>().heard = &heard;
    RunFor(1);
    for (Rigidbody2D* t : things)
        ASSERT_TRUE(t->IsSleeping());
    heard.clear();
    Frames(3);
    EXPECT_TRUE(heard.empty()) << "nothing awake, nothing stays";

    // A frame need not hold a physics step: frames run until one did.
    const auto untilAStep = [&] {
        for (int i = 0; i < 4 && heard.empty(); ++i)
            Frames(1);
    };
    things[3]->WakeUp();
    last.WakeUp();
    untilAStep();
    EXPECT_EQ(heard, (std::vector<std::string>{"Last in Early zone", "Rest 3 in Zone 3"}));
    heard.clear();
    for (Rigidbody2D* t : things)
        t->WakeUp();
    untilAStep();
    EXPECT_EQ(heard.size(), 8u) << "every body awake: every pair";
    EXPECT_EQ(heard.front(), "Last in Early zone");
}

TEST_F(Contacts, AThingComingIntoOneTriggerLeavesTheOtherTriggersPairsAsTheyWere) {
    // Three zones in a row, each holding a thing at rest; a cart carried into one of them and out again. Whichever
    // zone it enters, only the cart's pair comes and goes, and no resting pair ends or begins again.
    for (int into = 0; into < 3; ++into) {
        std::vector<SceneObject*> made;
        std::vector<ContactLog*> logs;
        for (int i = 0; i < 3; ++i) {
            auto& zone = Static("Zone", {i * 3.f, 0});
            zone.SetIsTrigger(true);
            logs.push_back(&zone.Owner().Add<ContactLog>());
            made.push_back(&zone.Owner());
            made.push_back(&Body("Thing" + std::to_string(i), {i * 3.f, 0}, RigidbodyType2D::Kinematic).Owner());
        }
        Rigidbody2D& cart = Body("Cart", {into * 3.f, 5}, RigidbodyType2D::Kinematic);
        made.push_back(&cart.Owner());
        Frames(3);
        cart.GetTransform().SetPosition({into * 3.f, 0, 0});
        Frames(3);
        cart.GetTransform().SetPosition({into * 3.f, 5, 0});
        Frames(3);
        for (int i = 0; i < 3; ++i) {
            const ContactLog& log = *logs[static_cast<std::size_t>(i)];
            const std::string thing = "Thing" + std::to_string(i);
            EXPECT_EQ(log.Count("trigger-enter:" + thing), 1) << "cart into " << into << ", zone " << i;
            EXPECT_EQ(log.Count("trigger-exit:" + thing), 0) << "cart into " << into << ", zone " << i;
            EXPECT_EQ(log.Count("trigger-enter:Cart"), i == into ? 1 : 0) << "cart into " << into << ", zone " << i;
            EXPECT_EQ(log.Count("trigger-exit:Cart"), i == into ? 1 : 0) << "cart into " << into << ", zone " << i;
        }
        for (SceneObject* o : made)
            world.DestroyImmediate(*o);
        Frames(1);
    }
}

TEST_F(Contacts, AmongManyTriggersEachMeetsWhatComesWhereverItStands) {
    // Twenty zones in a row, looked at a few at a time: a cart carried into a zone at the start, in the middle and at
    // the end of the row is heard in that zone alone; a zone carried far from the others meets a ball carried to it
    // there.
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 20; ++i) {
        auto& zone = Static("Zone", {i * 3.f, 0});
        zone.SetIsTrigger(true);
        logs.push_back(&zone.Owner().Add<ContactLog>());
    }
    Rigidbody2D& cart = Body("Cart", {0, 5}, RigidbodyType2D::Kinematic);
    Frames(3);
    for (const int into : {0, 9, 19}) {
        cart.GetTransform().SetPosition({into * 3.f, 0, 0});
        Frames(3);
        cart.GetTransform().SetPosition({into * 3.f, 5, 0});
        Frames(3);
    }
    for (int i = 0; i < 20; ++i) {
        const int heard = i == 0 || i == 9 || i == 19 ? 1 : 0;
        EXPECT_EQ(logs[static_cast<std::size_t>(i)]->Count("trigger-enter:Cart"), heard) << "zone " << i;
        EXPECT_EQ(logs[static_cast<std::size_t>(i)]->Count("trigger-exit:Cart"), heard) << "zone " << i;
    }
    Rigidbody2D& carried = Body("Carried zone", {60, 0}, RigidbodyType2D::Kinematic);
    carried.Get<BoxCollider2D>()->SetIsTrigger(true);
    auto& log = carried.Owner().Add<ContactLog>();
    Rigidbody2D& ball = Body("Ball", {30, 20}, RigidbodyType2D::Kinematic);
    Frames(3);
    carried.GetTransform().SetPosition({-30, 0, 0});
    Frames(3);
    ball.GetTransform().SetPosition({-30, 0, 0});
    Frames(3);
    EXPECT_EQ(log.Count("trigger-enter:Ball"), 1);
}

TEST_F(Contacts, ATriggerCarriedFromPlaceToPlaceMeetsWhatStandsWhereItIsNow) {
    // A zone on a body carried by its transform to a second place and then, in one case, on to a thing at rest, in
    // the other, left there while the thing is carried into it; the zone goes away before the thing leaves in the
    // other case. Each step asks what lies near the zone where it stands then, not where it stood before.
    for (const bool zoneGoes : {true, false}) {
        Rigidbody2D& zone = Body("Zone", {0, 0}, RigidbodyType2D::Kinematic);
        zone.Get<BoxCollider2D>()->SetIsTrigger(true);
        auto& log = zone.Owner().Add<ContactLog>();
        Rigidbody2D& ball = Body("Ball", {20, 0}, RigidbodyType2D::Kinematic);
        Frames(3);
        zone.GetTransform().SetPosition({10, 0, 0});
        Frames(3);
        (zoneGoes ? zone : ball).GetTransform().SetPosition({zoneGoes ? 20.f : 10.f, 0, 0});
        Frames(3);
        EXPECT_EQ(log.Count("trigger-enter:Ball"), 1) << (zoneGoes ? "zone goes" : "ball comes");
        (zoneGoes ? ball : zone).GetTransform().SetPosition({-10, 0, 0});
        Frames(3);
        EXPECT_EQ(log.Count("trigger-exit:Ball"), 1) << (zoneGoes ? "zone goes" : "ball comes");
        world.DestroyImmediate(zone.Owner());
        world.DestroyImmediate(ball.Owner());
        Frames(1);
    }
}

TEST_F(Contacts, AShapeBuiltAgainReachesTheTriggersWhereItStandsAndStood) {
    // Nothing moves as each shape grows: a zone grows over a thing at rest; a body's box grows over a zone and the
    // body is then carried away, so that the zone hears it leave from where the grown box stood; a zone on a body
    // grows over a zone made before it, which reports their pair; a wall on no body grows over a zone on a body.
    auto& zone = Static("Zone", {0, 0});
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.Owner().Add<ContactLog>();
    Body("Ball", {3, 0}, RigidbodyType2D::Kinematic);
    auto& shelf = Static("Shelf", {20, 0});
    shelf.SetIsTrigger(true);
    auto& shelfLog = shelf.Owner().Add<ContactLog>();
    Rigidbody2D& plank = Body("Plank", {17, 0}, RigidbodyType2D::Kinematic);
    auto& first = Static("First", {40, 0});
    first.SetIsTrigger(true);
    auto& firstLog = first.Owner().Add<ContactLog>();
    Rigidbody2D& second = Body("Second", {43, 0}, RigidbodyType2D::Kinematic);
    second.Get<BoxCollider2D>()->SetIsTrigger(true);
    auto& wall = Static("Wall", {60, 0});
    Rigidbody2D& cart = Body("Cart", {63, 0}, RigidbodyType2D::Kinematic);
    cart.Get<BoxCollider2D>()->SetIsTrigger(true);
    auto& cartLog = cart.Owner().Add<ContactLog>();
    Frames(3);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Ball"), 0);
    EXPECT_EQ(shelfLog.Count("trigger-enter:Plank"), 0);
    EXPECT_EQ(firstLog.Count("trigger-enter:Second"), 0);
    EXPECT_EQ(cartLog.Count("trigger-enter:Wall"), 0);

    zone.SetSize({7, 1});
    wall.SetSize({7, 1});
    plank.Get<BoxCollider2D>()->SetSize({7, 1});
    second.Get<BoxCollider2D>()->SetSize({7, 1});
    Frames(2);
    EXPECT_EQ(zoneLog.Count("trigger-enter:Ball"), 1);
    EXPECT_EQ(shelfLog.Count("trigger-enter:Plank"), 1);
    EXPECT_EQ(firstLog.Count("trigger-enter:Second"), 1);
    EXPECT_EQ(cartLog.Count("trigger-enter:Wall"), 1);

    plank.GetTransform().SetPosition({-30, 10, 0});
    Frames(2);
    EXPECT_EQ(shelfLog.Count("trigger-exit:Plank"), 1);
    EXPECT_EQ(zoneLog.Count("trigger-exit:Ball"), 0);
    EXPECT_EQ(firstLog.Count("trigger-exit:Second"), 0);
}

// Moves its object left by a fixed amount every physics step, as a scrolling thing of a game does.
class StepScroller : public Behaviour {
public:
    float speed = 0.1f;

protected:
    void EachPhysicsStep() override {
        const Vec3 at = GetTransform().Position();
        GetTransform().SetPosition({at.x - speed, at.y, at.z});
    }
};
MW_COMPONENT(StepScroller, Behaviour, speed);

TEST_F(Contacts, TriggersOnBodiesMovedInTheStepMeetABodyAtRest) {
    // A kinematic body that stands still (and falls asleep), and triggers made later under a parent, on kinematic
    // bodies or on none, switched on after being placed, and carried towards it by their transforms in each
    // physics step.
    Rigidbody2D& plane = Body("Plane", {0, 0}, RigidbodyType2D::Kinematic);
    auto& planeLog = plane.Owner().Add<ContactLog>();
    RunFor(1);
    ASSERT_TRUE(plane.IsSleeping());
    auto& town = Make("Town");
    town.GetTransform().SetPosition({4, 0, 0});
    std::vector<ContactLog*> logs;
    float x = 4;
    for (const char* name : {"Building", "Star", "Cloud"}) {
        auto& thing = Make(name, &town);
        thing.SetActive(false);
        thing.GetTransform().SetPosition({x, 0, 0});
        x += 2;
        if (name != std::string("Cloud"))
            thing.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        thing.Add<BoxCollider2D>().SetIsTrigger(true);
        thing.Add<StepScroller>();
        logs.push_back(&thing.Add<ContactLog>());
        thing.SetActive(true);
        RunFor(0.3f);
    }
    RunFor(4);
    for (const char* name : {"Building", "Star", "Cloud"}) {
        EXPECT_EQ(planeLog.Count(std::string("trigger-enter:") + name), 1) << name;
        EXPECT_EQ(planeLog.Count(std::string("trigger-exit:") + name), 1) << name;
    }
    for (ContactLog* log : logs)
        EXPECT_EQ(log->Count("trigger-enter:Plane"), 1);
}

// A collision shows the points of its contacts as they stand after the step, each side's own way round, as the pair
// meets and as it stays, whichever side came first: a box resting on the floor gets a wall just off its right face
// (within the solver's skin, so that they touch with nothing to push apart), made before the box or after it.
TEST_F(Contacts, ACollisionShowsItsPointsFromEitherSideAsItMeetsAndStays) {
    Floor();
    constexpr float Gap = 0.017f, Near = 0.03f;
    for (const bool wallFirst : {false, true}) {
        SCOPED_TRACE(wallFirst ? "the wall made first" : "the box made first");
        const float face = wallFirst ? 3.5f : -2.5f;
        const auto wall = [&] { return &Static("Wall", {face + Gap + 0.5f, 0.5f}).Owner().Add<ContactLog>(); };
        ContactLog* const first = wallFirst ? wall() : nullptr;
        ContactLog* const box = &Body("Box", {face - 0.5f, 0.5f}).Owner().Add<ContactLog>();
        ContactLog* const other = first ? first : wall();
        RunFor(0.2f);
        for (const auto& [log, normalX] : {std::pair{box, -1.f}, std::pair{other, 1.f}}) {
            SCOPED_TRACE(log->Owner().Name());
            const std::string met = log == box ? "Wall" : "Box";
            const auto entered = std::find_if(log->entered.begin(), log->entered.end(), [&](const Collision2D& c) {
                return c.collider.Get()->Owner().Name() == met;
            });
            ASSERT_NE(entered, log->entered.end());
            ASSERT_GT(log->Count("stay:" + met), 2);
            for (const Collision2D* c : {&*entered, &log->stayed.at(met)}) {
                ASSERT_EQ(c->contactCount, 2);
                for (int k = 0; k < 2; ++k) {
                    const ContactPoint2D& p = c->Contact(k);
                    EXPECT_NEAR(p.normal.x, normalX, 1e-3f); // from the other towards this one
                    EXPECT_NEAR(p.normal.y, 0, 1e-3f);
                    EXPECT_NEAR(p.point.x, face + Gap / 2, Near);
                    EXPECT_GT(p.point.y, -Near);
                    EXPECT_LT(p.point.y, 1 + Near);
                    EXPECT_LE(std::fabs(p.separation), Near);
                }
                EXPECT_GT(std::fabs(c->Contact(0).point.y - c->Contact(1).point.y), 0.5f);
            }
        }
    }
}

// Tells every collision that its object hears to one list shared by all, in the order they come.
class Heard : public Behaviour {
public:
    std::vector<Collision2D>* heard = nullptr;

protected:
    void WhenCollisionEnter(const Collision2D& c) override { heard->push_back(c); }
    void WhenCollisionStay(const Collision2D& c) override { heard->push_back(c); }
    void WhenCollisionExit(const Collision2D& c) override { heard->push_back(c); }
};
MW_COMPONENT(Heard, Behaviour);

// A heap of boxes in a bin makes many more pairs a step than a sort by insertion takes: they are told in the pairs'
// order, the lower identifier's side first and the other at once after it, with the same points seen the other way
// round; the boxes in the bin's corners touch two of its pieces, one pair of several contacts. The identifiers lie
// close together, or far apart with many things made between the boxes, so that they take more bits.
TEST_F(Contacts, ManyPairsAreToldInThePairsOrderEachSideWithTheSamePoints) {
    for (const int between : {0, 300}) {
        SCOPED_TRACE(between);
        std::vector<Collision2D> heard;
        std::vector<SceneObject*> made;
        // The bin is one collider of several pieces: its floor and two walls.
        auto& bin = Static<PolygonCollider2D>("Bin", {0, 0});
        bin.SetPoints({{-3.5f, -1}, {3.5f, -1}, {3.5f, 4}, {3, 4}, {3, 0}, {-3, 0}, {-3, 4}, {-3.5f, 4}});
        bin.Owner().Add<Heard>().heard = &heard;
        made.push_back(&bin.Owner());
        for (int i = 0; i < 66; ++i) {
            for (int k = 0; k < between; ++k)
                made.push_back(&Make("Between"));
            Rigidbody2D& box = Body("Box", {-2.75f + 0.55f * static_cast<float>(i % 11), 0.3f + 0.6f * (i / 11)});
            box.Get<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            box.Owner().Add<Heard>().heard = &heard;
            made.push_back(&box.Owner());
        }
        int steps = 0, most = 0;
        bool severalContacts = false;
        for (int frame = 0; frame < 90; ++frame) {
            heard.clear();
            Frames(1);
            if (heard.empty())
                continue;
            ++steps;
            ASSERT_EQ(heard.size() % 2, 0u);
            most = std::max(most, static_cast<int>(heard.size() / 2));
            std::uint64_t last = 0;
            for (std::size_t k = 0; k < heard.size(); k += 2) {
                const Collision2D& low = heard[k];
                const Collision2D& high = heard[k + 1];
                const ObjectId self = low.otherCollider.Get()->Id(), other = low.collider.Get()->Id();
                ASSERT_LT(self, other) << "the lower identifier's side first";
                ASSERT_TRUE(high.otherCollider == low.collider && high.collider == low.otherCollider)
                    << "and the other side at once after it";
                const std::uint64_t key =
                    (std::uint64_t{static_cast<std::uint32_t>(self)} << 32) | static_cast<std::uint32_t>(other);
                ASSERT_GT(key, last) << "in the pairs' order";
                last = key;
                ASSERT_EQ(high.contactCount, low.contactCount);
                ASSERT_GT(low.contactCount, 0);
                severalContacts |= low.contactCount > 2;
                for (int i = 0; i < low.contactCount; ++i) {
                    const ContactPoint2D &p = low.Contact(i), &q = high.Contact(i);
                    EXPECT_TRUE(p.point.x == q.point.x && p.point.y == q.point.y);
                    EXPECT_TRUE(p.normal.x == -q.normal.x && p.normal.y == -q.normal.y);
                    EXPECT_NEAR(p.normal.Magnitude(), 1, 1e-4f);
                    for (const Collision2D* side : {&low, &high}) { // the pair's own points, by both colliders
                        const Bounds b = side->otherCollider.Get()->GetBounds();
                        EXPECT_LT(std::fabs(p.point.x - b.center.x), b.extents.x + 0.25f);
                        EXPECT_LT(std::fabs(p.point.y - b.center.y), b.extents.y + 0.25f);
                    }
                }
            }
        }
        EXPECT_GT(steps, 40);
        EXPECT_GT(most, 64);
        EXPECT_TRUE(severalContacts) << "a box in a corner meets two pieces of the bin";
        for (SceneObject* o : made)
            DestroyImmediate(*o);
    }
}

} // namespace
} // namespace Mirrowen::Engine::PhysicsTesting
