// Feeds arbitrary bytes to the object tree reader. Damaged input may only raise DamagedDataError; anything else (a
// crash, another exception, a hang, a leak of objects) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/object/world.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/trees/object_trees.hpp"

using namespace Mirrowen;
using namespace Mirrowen::TaggedSerialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::World* world = new Engine::World();
    static ObjectTrees* trees = new ObjectTrees();
    try {
        for (Engine::SceneObject* root : trees->Read(std::span<const std::uint8_t>(data, size)))
            if (root && !root->IsDestroyed())
                world->DestroyImmediate(*root);
    } catch (const DamagedDataError&) {
    }
    // Objects that a component's owner reference alone reached stand at the scene root.
    for (Engine::SceneObject* root : std::vector<Engine::SceneObject*>(world->ActiveScene()->Roots()))
        world->DestroyImmediate(*root);
    // Data assets that a read made belong to no scene.
    for (Engine::ObjectId id : trees->References().Created())
        if (Engine::Object* o = Engine::Object::FindById(id); o && !o->IsDestroyed())
            world->DestroyImmediate(*o);
    world->Step();
    return 0;
}
