/*
 * Three independent scene helpers, each acting from its lifecycle hooks without shared state.
 */
#include "features/services/small_behaviours.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Features {

void DontDestroyOnLoadBehaviour::WhenCreated() {
    Engine::World::Current().KeepAcrossLoads(Owner());
}

void DisableStatewrightGUIBehaviour::WhenEnabled() {
    // Switches off the whole object, not just this component, so its other components and children
    // go with it.
    Owner().SetActive(false);
}

// Writes three debug lines for a moment: the object, its parent and the component's type, each
// with the matching object attached to the entry.
void DestroyChecker::Tell(const char* moment) const {
    const Engine::Transform* parent = GetTransform().Parent();
    // An object at the root has no parent, which gives "### Start Parent: none _ none" and a null
    // context below.
    const std::string parentName = parent ? parent->Owner().Name() : "none";
    Engine::Log(Engine::LogLevel::Debug, fmt::format("### {} GO: {} _ {}", moment, Owner().Name(), Owner().Path()),
                &Owner());
    Engine::Log(Engine::LogLevel::Debug, fmt::format("### {} Parent: {} _ {}", moment, parentName, parentName),
                parent ? static_cast<const Engine::Object*>(parent) : nullptr);
    Engine::Log(Engine::LogLevel::Debug, fmt::format("### {} Script: {}", moment, Type().Name()), this);
}

MW_COMPONENT(DontDestroyOnLoadBehaviour, Core::MWBehaviour);
MW_COMPONENT(DisableStatewrightGUIBehaviour, Core::MWBehaviour);
MW_COMPONENT(DestroyChecker, Core::MWBehaviour);

} // namespace Mirrowen::Features
