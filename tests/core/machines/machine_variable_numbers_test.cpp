// Machine variables saved in one tree find the objects of another again by their identifier numbers.
#include "../core_fixture.hpp"
#include "core/machines/machine_variable_numbers.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "serialization/trees/object_trees.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::VariableKind;

class MachineVariableNumbers : public Testing::CoreTest {};

TEST_F(MachineVariableNumbers, VariablesGetTheObjectsCarryingTheirNumbersAfterALoad) {
    LoadScene(R"(
- {name: Door, MWIdentifier: {ID: 7}, SpriteRenderer: {}}
- {name: Plain, SpriteRenderer: {}}
- name: Jar
)");
    Frames();
    Engine::SceneObject& door = Find("Door");
    Engine::SpriteRenderer* doorRenderer = door.Get<Engine::SpriteRenderer>().Get();
    Engine::SceneObject& jar = Find("Jar");
    // Three situations: an object with an identifier, an object without one, and a component whose
    // object has one.
    jar.Add<Engine::StateMachine>().variables = {
        {.name = "R_door", .kind = VariableKind::SceneObject, .sceneObject = &door},
        {.name = "R_plain", .kind = VariableKind::SceneObject, .sceneObject = &Find("Plain")},
        {.name = "lamp",
         .kind = VariableKind::Object,
         .objectType = "Engine:Mirrowen.Engine.SpriteRenderer",
         .object = Ref<Engine::Object>(doorRenderer)}};

    TaggedSerialization::ObjectTrees trees;
    std::vector<Engine::SceneObject*> roots{&jar};
    // Jar is the only root, so neither Door nor Plain is written with it and the copy cannot get
    // them from the tree. What can lead back to Door is its identifier number, 7.
    const auto copies = trees.Read(trees.Write(roots));
    ASSERT_EQ(copies.size(), 1u);
    const Ref<Engine::StateMachine> copy = copies[0]->Get<Engine::StateMachine>();
    ASSERT_TRUE(copy);
    // Shows that loading alone does not restore the link, so the matches below are the work of
    // AssignMachineVariables.
    EXPECT_FALSE(copy->FindVariable("R_door")->IsSet()); // outside the tree
    AssignMachineVariables(MWIdentifier::GetIdentifierDictionary());
    EXPECT_EQ(copy->FindVariable("R_door")->sceneObject.Get(), &door);
    // The number belongs to Door, while this variable holds a component: the renderer on the
    // object found by number is what comes back.
    EXPECT_EQ(copy->FindVariable("lamp")->object.Get(), doorRenderer);
    EXPECT_FALSE(copy->FindVariable("R_plain")->IsSet()) << "its object has no identifier";
}

} // namespace
} // namespace Mirrowen::Core
