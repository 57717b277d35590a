// The check of rooms' save hierarchies, over a small content folder: what a restart would lose is told at its line,
// and nothing else is.
#include <gtest/gtest.h>

#include "core/content_fixture.hpp"
#include "engine/scene/content_checker.hpp"
#include "saving/checks/save_hierarchy_check.hpp"

namespace Mirrowen::Saving {
namespace {

using SaveHierarchyCheck = Core::Testing::ContentTest;

TEST_F(SaveHierarchyCheck, TellsOutsideReferencesAndParticleSystemsInsideARoomsSave) {
    WriteContent("data/counter.yaml", "ScriptableHandle: {}\n");
    // Things is the saved tree, so what counts is a reference from inside it to something outside.
    // Lamp's Button and the room's own sourceOne are written outside it, while Inner and the first
    // sub-emitter point to objects within it: none of these is told. Spawner's target is outside,
    // yet the rule accepts it, and the counter is a content file, not an object of the scene.
    WriteContent("kitchen.yaml", R"(- name: Lamp
  Button: {clickTarget: /Smoke}
- name: Kitchen
  MWRoom: {RoomTag: {RoomName: kitchen}, SaveHierarchy: ./Things, sourceOne: ./Music}
  children:
    - {name: Music, AudioSource: {}}
    - name: Things
      children:
        - name: Sparks
          ParticleSystem:
            subEmitters: [{system: ../Sparks}, {system: /Smoke}]
        - name: Switch
          Button: {clickTarget: /Lamp}
        - name: Inner
          Button: {clickTarget: ../Switch}
        - name: Spawner
          MWConstantSpawnerSaver: {spawnTargets: [{_target: /Lamp}]}
          GameObjectEnableRefCounter: {_scriptableRefCounter: data/counter}
- name: Smoke
  ParticleSystem: {}
)");
    const Engine::ContentRule rules[] = {CheckSaveHierarchies};
    std::vector<std::string> told;
    for (const Engine::ContentIssue& issue : Engine::CheckContent(Content(), rules).issues)
        told.push_back(issue.Text());
    const std::string room = " the save hierarchy of room Kitchen";
    // The lists are compared whole, so an extra issue or another order fails too. Lines count from
    // 1 at Lamp: the particle system is told at 11, where its first member stands, not at 10 with
    // its key. Indexes count from 0, so subEmitters[1] is the entry that names /Smoke.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "kitchen.yaml:11: ParticleSystem: a particle system in" + room +
                            " is not saved: it is gone after a restart",
                        "kitchen.yaml:11: ParticleSystem.subEmitters[1].system: refers to Smoke, outside" + room +
                            ": the reference is gone after a restart",
                        "kitchen.yaml:13: Button.clickTarget: refers to Lamp, outside" + room +
                            ": the reference is gone after a restart",
                    }));

    // Without the rule the same content is sound.
    EXPECT_TRUE(Engine::CheckContent(Content()).issues.empty());
}

} // namespace
} // namespace Mirrowen::Saving
