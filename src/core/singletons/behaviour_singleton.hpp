// A scene component of which one instance exists. The first created registers itself; destroying any instance
// clears the registration, and the next read of Instance looks the component up again in the active scene, inactive
// objects included.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

template <class T>
class BehaviourSingleton : public MWBehaviour {
public:
    static Engine::Ref<T> Instance() {
        if (!instance_)
            instance_ = MWUtilities::FindComponent<T>();
        return instance_;
    }

protected:
    // Subclasses that override these call them.
    void WhenCreated() override {
        if (!instance_)
            instance_ = Engine::Ref<T>(static_cast<T*>(this));
    }
    void WhenDestroyed() override { instance_.Reset(); }

private:
    static inline Engine::Ref<T> instance_;
};

// A data asset that registers itself when it is loaded: the last one enabled is the instance.
template <class T>
class ScriptableSingleton : public Engine::DataAsset {
public:
    static Engine::Ref<T> Instance() { return instance_; }

protected:
    void WhenEnabled() override { instance_ = Engine::Ref<T>(static_cast<T*>(this)); }

private:
    static inline Engine::Ref<T> instance_;
};

} // namespace Mirrowen::Core
