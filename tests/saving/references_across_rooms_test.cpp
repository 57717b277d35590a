// A saved reference from a room to a component outside its saved tree comes back after a restart, with or without
// the component's type written beside the number.
#include "saving/sharing_fixture.hpp"

#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core::Testing {

// Keeps a reference to a toy of another room, as behaviours that switch things elsewhere do.
class ToyPointer : public Engine::Behaviour {
public:
    RComponent toy;
};
MW_COMPONENT(ToyPointer, Engine::Behaviour, toy);

namespace {

TEST_F(SharingTest, AReferenceToAComponentElsewhereComesBackWithOrWithoutItsType) {
    // The lamp stands outside every saved room; the pointers stand in the kitchen's saved tree.
    kitchenExtras = "        - {name: Typed, ToyPointer: {toy: {_target: /Lamp, _objectId: 77, _typeId: \"" +
                    RComponent::TypeName(Engine::TypeOf<TestToy>()) +
                    "\"}}}\n"
                    "        - {name: Typeless, ToyPointer: {toy: {_target: /Lamp, _objectId: 77}}}\n"
                    "- {name: Lamp, TestToy: {colour: 9}, MWIdentifier: {ID: 77}}\n";
    Start("house");
    const auto toyOf = [&](const std::string& pointer) {
        return Find("Kitchen/Saved/" + pointer).Get<ToyPointer>()->toy.GetTarget<TestToy>().Get();
    };
    TestToy* lamp = Find("Lamp").Get<TestToy>().Get();
    ASSERT_EQ(toyOf("Typed"), lamp);
    ASSERT_EQ(toyOf("Typeless"), lamp);
    for (int restart = 0; restart < 2; ++restart) {
        Quit();
        Start("house");
        lamp = Find("Lamp").Get<TestToy>().Get();
        EXPECT_EQ(toyOf("Typed"), lamp) << "restart " << restart;
        EXPECT_EQ(toyOf("Typeless"), lamp) << "restart " << restart;
    }
}

} // namespace
} // namespace Mirrowen::Core::Testing
