/*
 * Checks how the two singleton bases provide their instance: a BehaviourSingleton through a call
 * that can search the scene, a ManagerSingleton through a static member that is filled when the
 * manager awakes.
 */
#include "core/singletons/behaviour_singleton.hpp"
#include "core/singletons/manager_singleton.hpp"
#include "core_fixture.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
namespace {

class Forecast : public BehaviourSingleton<Forecast> {};
MW_COMPONENT(Forecast, MWBehaviour);

class Menu : public BehaviourSingleton<Menu> {};
MW_COMPONENT(Menu, MWBehaviour);

class Counter : public ManagerSingleton<Counter> {
public:
    int Order() const override { return 7; }
};
MW_COMPONENT(Counter, Engine::DataAsset);

using Singletons = Testing::CoreTest;

TEST_F(Singletons, AnInstanceIsFoundInTheSceneAlsoWhenInactive) {
    LoadScene(R"(
- name: Sky
  active: false
  Forecast: {}
)");
    Ref<Forecast> w = Forecast::Instance();
    ASSERT_TRUE(w);
    EXPECT_EQ(&w->Owner(), &Find("Sky"));
    EXPECT_FALSE(Menu::Instance()) << "each class has its own instance";
}

TEST_F(Singletons, TheFirstCreatedIsRegisteredAndAnyDestructionClearsIt) {
    auto& first = Make("First").Add<Forecast>();
    auto& second = Make("Second").Add<Forecast>();
    EXPECT_EQ(Forecast::Instance().Get(), &first);
    // The second object was never the registered one, but its destruction clears the registration
    // too. The next Instance() call therefore has to search the scene, and finds the first.
    Engine::Destroy(second.Owner());
    Frames(1);
    EXPECT_EQ(Forecast::Instance().Get(), &first) << "found again by look-up";
    Engine::Destroy(first.Owner());
    Frames(1);
    EXPECT_FALSE(Forecast::Instance());
}

TEST_F(Singletons, AManagerHasAnInstanceOnceAwake) {
    auto* counter = new Counter();
    EXPECT_FALSE(Counter::Instance);
    // The manager is made with plain new and belongs to no game, so the test has to wake it by
    // hand.
    counter->HandleAwake();
    EXPECT_EQ(Counter::Instance.Get(), counter);
    Engine::DestroyImmediate(*counter);
}

} // namespace
} // namespace Mirrowen::Core
