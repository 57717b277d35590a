/*
 * Exercises the MWBehaviour base class through two small components. Toy adds nothing, so it shows
 * the transform shortcuts, the component lookups and the conversions as inherited. Holder writes a
 * log from both its release hook and its destroy handler, so the order of entries shows the order
 * of steps inside DestroyMe.
 */
#include "core/objects/mw_behaviour.hpp"

#include <cmath>
#include <limits>

#include "core/objects/mw_identifier.hpp"
#include "core_fixture.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

class Toy : public MWBehaviour {};
MW_COMPONENT(Toy, MWBehaviour);

// Records what DestroyMe released, and what the object looked like when OnDestroyEvent came.
class Holder : public MWBehaviour, public ITakenOutOfPlay {
public:
    std::vector<std::string> log;
    void ReleaseBeforeDestroy() override { log.push_back("released"); }
    // Reads the sender at the moment of the event, since DestroyMe goes on to change the object
    // afterwards.
    void Seen(Ref<MWBehaviour> sender) {
        const Engine::Vec3 s = sender->GetTransform().LocalScale();
        std::string line = "destroy event, parent ";
        line += sender->GetTransform().Parent() ? "kept" : "none";
        line += ", scale " + std::to_string(static_cast<int>(s.x)) + "," + std::to_string(static_cast<int>(s.y));
        line += ", active ";
        line += sender->Owner().ActiveSelf() ? "yes" : "no";
        log.push_back(line);
    }
};
MW_COMPONENT(Holder, MWBehaviour);

using BehaviourTest = Testing::CoreTest;

TEST_F(BehaviourTest, ShortcutsKeepWhatTheyDoNotName) {
    auto& parent = Make("Shelf");
    parent.GetTransform().SetPosition({10, 0, 0});
    auto& o = Make("Cup", &parent);
    auto& toy = o.Add<Toy>();
    o.GetTransform().SetLocalPosition({1, 2, 3});
    o.GetTransform().SetLocalScale({2, 2, 7});

    toy.SetLocalPosition({4, 5});
    EXPECT_EQ(toy.LocalPosition3(), (Vec3{4, 5, 3}));
    // The parent stands at x 10, so local (4, 5) is world (14, 5). One NaN drops the whole call: y
    // stays 5 and does not become 1.
    toy.SetWorldPosition({std::nanf(""), 1});
    EXPECT_EQ(toy.WorldPosition(), (Vec2{14, 5})) << "a NaN coordinate is ignored";
    auto& loose = Make("Loose").Add<Toy>();
    loose.SetWorldPosition({std::numeric_limits<float>::infinity(), 1});
    EXPECT_TRUE(std::isinf(loose.WorldPositionX())) << "infinities are applied";
    // World x 12 less the parent's 10 gives local x 2; z is not named and stays 3.
    toy.SetWorldPosition({12, 1});
    EXPECT_FLOAT_EQ(toy.LocalPositionX(), 2);
    EXPECT_FLOAT_EQ(toy.WorldPositionZ(), 3);

    toy.SetScale({3, 4});
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{3, 4, 7}));
    toy.SetLocalRotation(30);
    toy.SetMirrorAngle(180);
    EXPECT_NEAR(toy.LocalRotation(), 30, 1e-3);
    EXPECT_NEAR(toy.MirrorAngle(), 180, 1e-3);

    toy.SetMirrorAngle(0);
    // The 90 is the rotation to end at, not an amount to add, which would give 120 from 30. The
    // distance to the pivot is kept.
    toy.RotateAround({10, 0}, 90); // from 30 to 90 about the parent's origin
    EXPECT_NEAR(toy.LocalRotation(), 90, 1e-3);
    EXPECT_NEAR(Distance(toy.WorldPosition(), {10, 0}), Distance(Vec2{12, 1}, {10, 0}), 1e-4);
    EXPECT_EQ(toy.WorldToLocal(toy.WorldPosition()), Vec2::Zero()) << "its own place is its local origin";

    Ref<Toy> found;
    EXPECT_TRUE(toy.Fill(found));
    // Shelf carries no Toy, so this succeeds only because the search includes the object itself.
    EXPECT_TRUE(toy.FillFromParent(found));
    Ref<Holder> none;
    EXPECT_FALSE(toy.FillFromCildren(none));
    EXPECT_EQ(toy.NumOfChilds(), 0);
}

TEST_F(BehaviourTest, ConvertsToItsIdentifier) {
    auto& o = Make("Ball");
    auto& toy = o.Add<Toy>();
    // Without an identifier the number is 0, and no error is logged.
    EXPECT_EQ(static_cast<int>(toy), 0);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(static_cast<Ref<MWIdentifier>>(toy)); // logged at information level
    o.Add<MWIdentifier>().ID = 42;
    EXPECT_EQ(static_cast<int>(toy), 42);
    Engine::SceneObject& asObject = toy;
    EXPECT_EQ(&asObject, &o);
}

TEST_F(BehaviourTest, DestroyMeReleasesFreesAndHidesBeforeThePoolDecides) {
    WakePoolManager();
    auto& room = Make("Room");
    auto& o = Make("Plate", &room);
    o.GetTransform().SetLocalScale({3, 3, 3});
    auto& h = o.Add<Holder>();
    h.OnDestroyEvent.Add<&Holder::Seen>(&h);
    Frames(1);

    h.DestroyMe();
    // The object began under Room at scale 3. By the time of the event it has been released,
    // detached and rescaled but is still active; hiding comes after.
    EXPECT_EQ(h.log, (std::vector<std::string>{"released", "destroy event, parent none, scale 1,1, active yes"}));
    EXPECT_FALSE(o.ActiveSelf()) << "an object that is not carried is hidden";
    EXPECT_FALSE(o.IsDestroyPending());
}

TEST_F(BehaviourTest, OtherDestructionRaisesNoDestroyEvent) {
    auto& o = Make("Plate");
    auto& h = o.Add<Holder>();
    int raised = 0;
    h.OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++raised; });
    Engine::Destroy(o);
    // Gives the requested destruction a frame to take place before the count is read.
    Frames(1);
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace Mirrowen::Core
