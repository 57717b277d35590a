/*
 * Keeps identifiers registered with the pool manager and searches the active scene for them by
 * number. The _added flag pairs each registration with one removal, and the look-ups share a
 * single walk that their visitor can stop.
 */
#include "core/objects/mw_identifier.hpp"

#include "core/pools/mw_pool_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

namespace {
// Calls visit on every identifier of the active scene in walk order until it returns false.
template <class F>
void WalkScene(F&& visit) {
    Engine::Scene* scene = Engine::World::Current().ActiveScene();
    if (!scene)
        return;
    for (Engine::SceneObject* root : scene->Roots())
        for (const Ref<MWIdentifier>& id : root->GetAllInChildren<MWIdentifier>(true))
            if (!visit(id))
                return;
}
} // namespace

void MWIdentifier::Awake() {
    // Without a pool manager _added stays false, so a later call can still register the object.
    if (_added || !MWPoolManager::Instance)
        return;
    MWPoolManager::Instance->AddItem(Ref<MWIdentifier>(this));
    _added = true;
}

void MWIdentifier::WhenDestroyed() {
    if (!_added)
        return;
    if (MWPoolManager::Instance)
        MWPoolManager::Instance->RemoveItem(this);
    _added = false;
}

SerializerContainers::IntDictionary<Ref<MWIdentifier>> MWIdentifier::GetIdentifierDictionary() {
    SerializerContainers::IntDictionary<Ref<MWIdentifier>> result(512);
    WalkScene([&](const Ref<MWIdentifier>& id) {
        if (id->ID != 0)
            result.Add(id->ID, id, false);
        return true;
    });
    return result;
}

bool MWIdentifier::TrySlowFind(int id, Ref<MWIdentifier>& result) {
    // Cleared first, so a failed search leaves no old result behind. Searching for 0 would match
    // the first identifier that has no number.
    result = nullptr;
    WalkScene([&](const Ref<MWIdentifier>& found) {
        if (found->ID != id)
            return true;
        result = found;
        return false;
    });
    return static_cast<bool>(result);
}

std::vector<Ref<MWIdentifier>> MWIdentifier::SlowFind(std::set<int>& ids) {
    std::vector<Ref<MWIdentifier>> result;
    if (ids.empty())
        return result;
    WalkScene([&](const Ref<MWIdentifier>& found) {
        // Taking the number out makes a later object with the same number be passed over: with {5,
        // 7}, a second 5 is not added.
        if (ids.erase(found->ID) == 0)
            return true;
        result.push_back(found);
        return !ids.empty();
    });
    return result;
}

MW_REGISTER(MWIdentifier, Engine::Behaviour) {
    type.Field<&MWIdentifier::ID>("ID");
}

MW_REGISTER(MWIdentifierHolder, Engine::NoBase) {
    type.Field<&MWIdentifierHolder::_objectId>("_objectId").Was("ObjectID");
}

} // namespace Mirrowen::Core
