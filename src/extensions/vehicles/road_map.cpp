/*
 * Resolves the saved references of the road map's nodes and answers lookups by path name and gate.
 * Starting launches a routine that claims the shared instance, then waits frame by frame until the
 * nodes' gates and spawns have live targets before it reports ready. The lookups do not test
 * readiness themselves, so callers check `IsReady` first.
 */
#include "extensions/vehicles/road_map.hpp"

#include "core/objects/mw_identifier.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {

// A destroyed target counts as unassigned, so a reference left over from a torn-down room falls
// through to the identifier search in Named.
bool Assigned(const Core::RComponent& r) {
    return r._target && !r._target->IsDestroyed();
}

// The object a saved reference names: its target while that lives, else the object of its identifier, which a room
// rebuilt from its save has made anew.
Engine::SceneObject* Named(const Core::RComponent& r) {
    if (Assigned(r))
        return &r._target->Owner();
    Ref<Core::MWIdentifier> id;
    // An ID of 0 names nothing and skips the search.
    if (r.ID() != 0 && Core::MWIdentifier::TrySlowFind(r.ID(), id) && id)
        return &id->Owner();
    return nullptr;
}

} // namespace

Ref<Core::MWRoomNavigator> DrivableManagerNode::gate() const {
    Engine::SceneObject* o = Named(rgate);
    return o ? o->Get<Core::MWRoomNavigator>() : Ref<Core::MWRoomNavigator>();
}

Engine::Transform* DrivableManagerNode::spawn() const {
    Engine::SceneObject* o = Named(rspawn);
    return o ? &o->GetTransform() : nullptr;
}

void MWEDrivableManager::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// A surplus manager is destroyed by StartUp while another holds Instance, so the pointer is
// cleared only by its holder.
void MWEDrivableManager::WhenDestroyed() {
    if (Instance.Get() == this)
        Instance = nullptr;
}

Engine::Routine MWEDrivableManager::StartUp() {
    if (!Instance)
        Instance = Ref<MWEDrivableManager>(this);
    else if (Instance.Get() != this) {
        Engine::Destroy(Owner());
        co_return;
    }
    if (paths.empty())
        Error("Create at least one <b>Path</b> in the <b>Drivable Manager</b>.");
    for (std::size_t p = 0; p < paths.size(); ++p) {
        if (paths[p].nodes.empty()) {
            Error("Add at least one <b>Node</b> to the '" + paths[p].name + "' <b>Path</b>.");
            continue;
        }
        // The waits look at live targets, not identifiers. Bounds are tested before each access
        // because the lists may have shrunk during a wait; a vanished path or node ends this loop.
        for (std::size_t n = 0; n < paths[p].nodes.size(); ++n) {
            // By index: the lists belong to the scene and may be read while this waits.
            while (p < paths.size() && n < paths[p].nodes.size() && !Assigned(paths[p].nodes[n].rgate))
                co_await Engine::NextFrame();
            while (p < paths.size() && n < paths[p].nodes.size() && !Assigned(paths[p].nodes[n].rspawn))
                co_await Engine::NextFrame();
            if (p >= paths.size() || n >= paths[p].nodes.size())
                break;
            if (!paths[p].nodes[n].spawn())
                Error("Be sure to add a <b>Spawn</b>(Transform) to the '" + paths[p].name +
                      "' <b>Drivable System</b>'s node #<b>" + std::to_string(n) + "</b>");
        }
        co_await Engine::NextFrame();
    }
    // Also reached with no paths at all, or with empty ones, after their messages.
    isReady = true;
}

const DrivableManagerPath* MWEDrivableManager::GetPath(const std::string& key) const {
    for (const DrivableManagerPath& path : paths)
        if (path.name == key)
            return &path;
    Error("Requested <b>Drivable Path</b>: " + key + " not existing.");
    return nullptr;
}

// Gates are compared after resolving, so an arrow rebuilt from a save still matches. A miss
// returns null without a message, unlike GetPath, and a null nav matches the first node whose gate
// resolves to nothing.
const DrivableManagerNode* MWEDrivableManager::GetNode(const std::string& key, const Core::MWRoomNavigator* nav) const {
    for (const DrivableManagerPath& path : paths) {
        if (path.name != key)
            continue;
        for (const DrivableManagerNode& node : path.nodes)
            if (node.gate().Get() == nav)
                return &node;
    }
    return nullptr;
}

void MWEDrivableManager::Error(const std::string& s) const {
    Engine::Log(Engine::LogLevel::Warning, "<color=#" + errorColor + ">" + s + "</color>", this);
}

MW_STRUCT(DrivableManagerNode, name, rgate, rspawn);
MW_STRUCT(DrivableManagerPath, name, nodes);

MW_COMPONENT(MWEDrivableManager, Core::MWBehaviour, errorColor, paths);

} // namespace Mirrowen::Extensions
