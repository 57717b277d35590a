#include "saving/checks/save_hierarchy_check.hpp"

#include <functional>
#include <string>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/walk.hpp"

namespace Mirrowen::Saving {

using namespace Engine;

namespace {

// The scene object a reference leads to, when it leads to a scene object or a component; null for an asset, a
// template read on its own among them (it belongs to no scene, and a save names it as an asset).
const SceneObject* SceneObjectOf(const Object* target) {
    const SceneObject* o = dynamic_cast<const SceneObject*>(target);
    if (const auto* c = dynamic_cast<const Component*>(target))
        o = &c->Owner();
    return o && o->GetScene() ? o : nullptr;
}

// Saved references find their target again by its identifier after a load; only the other references are direct.
bool Direct(const TypeInfo& type) {
    return !type.IsA<Core::RGameObject>() && !type.IsA<Core::RComponent>();
}

void CheckHierarchy(const Core::MWRoom& room, const SceneObject& hierarchy, BuiltContent& built) {
    const Transform& top = hierarchy.GetTransform();
    const std::string where = " in the save hierarchy of room " + room.Owner().Name();
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
        for (Component* c : o.Components()) {
            if (dynamic_cast<const ParticleSystem*>(c))
                built.Report(*c, "", "a particle system" + where + " is not saved: it is gone after a restart");
            for (const FieldInfo* f : c->Type().Fields()) {
                if (!f->IsStored())
                    continue;
                std::string path = f->name;
                ForEachRefPath(
                    *f->type, f->In(c), path,
                    [&](const std::string& field, RefBase& ref) {
                        const SceneObject* target = SceneObjectOf(ref.Live());
                        if (target && !target->GetTransform().IsChildOf(&top))
                            built.Report(*c, field,
                                         "refers to " + target->Name() + ", outside the save hierarchy of room " +
                                             room.Owner().Name() + ": the reference is gone after a restart");
                    },
                    Direct);
            }
        }
        for (const Transform* child : o.GetTransform().Children())
            visit(child->Owner());
    };
    visit(hierarchy);
}

} // namespace

void CheckSaveHierarchies(BuiltContent& built) {
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
        for (const Component* c : o.Components())
            if (const auto* room = dynamic_cast<const Core::MWRoom*>(c))
                if (const SceneObject* hierarchy = room->SaveHierarchy.Get())
                    CheckHierarchy(*room, *hierarchy, built);
        for (const Transform* child : o.GetTransform().Children())
            visit(child->Owner());
    };
    for (const SceneObject* root : built.Roots())
        visit(*root);
}

} // namespace Mirrowen::Saving
