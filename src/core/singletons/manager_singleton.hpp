// A manager held as a data asset with one instance per class. Instance is set by HandleAwake, when the game manager
// creates its managers, and keeps pointing at the asset afterwards (data assets outlive scenes); a manager that no
// game manager lists has none.
#pragma once

#include "core/singletons/manager.hpp"
#include "engine/object/object.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

template <class T>
class ManagerSingleton : public Engine::DataAsset, public IManager {
public:
    static inline Engine::Ref<T> Instance;

    // Subclasses that override it call it, so that they are registered.
    void HandleAwake() override { Instance = Engine::Ref<T>(static_cast<T*>(this)); }
    void HandleStart() override {}
    void HandleUpdate() override {}
    void HandleLateUpdate() override {}
    void HandleDisable() override {}
};

} // namespace Mirrowen::Core
