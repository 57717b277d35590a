/*
 * Puts a parental gate on screen and turns its outcome into a yes or no. ShowParentalByGroup
 * decides from the group's option whether to ask at all; Show then claims showing_, has
 * ShowInternal load the template, copy it and wait for the copy's gate, and cleans up afterwards.
 * A template that does not load, a copy without a gate and a cancelled wait all come out as false.
 */
#include "features/cross_promo/parental_view.hpp"

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"
#include "features/cross_promo/promo_events.hpp"

namespace Mirrowen::Features {

Engine::Task<Engine::Ref<Engine::SceneObject>> PrefabProvider::LoadPrefabAsync(Engine::CancellationToken cancel) {
    if (template_)
        co_return template_;
    // Loaded in the next frame, as a load from the device's storage would come.
    co_await Engine::NextFrame();
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    // Another caller may have finished the load while this one waited for the frame, and looking
    // again keeps the template from being loaded twice. A failed load leaves template_ empty, so
    // the next call tries again.
    if (template_)
        co_return template_;
    ++loads_;
    std::string error;
    Engine::Object* loaded = Engine::Assets::Load(Engine::TypeOf<Engine::SceneObject>(),
                                                  Engine::Folders::ShippedAssets(), _fallbackSetup.ResourcesKey, error);
    auto* made = dynamic_cast<Engine::SceneObject*>(loaded);
    if (!made) {
        Engine::LogError("Could not load {} from resources! {}", _fallbackSetup.ResourcesKey, error);
        co_return Engine::Ref<Engine::SceneObject>();
    }
    template_ = Engine::Ref<Engine::SceneObject>(made);
    co_return template_;
}

void PrefabProvider::Unload() {
    if (template_)
        Engine::Assets::Unload(*template_);
    template_.Reset();
}

Engine::Task<bool> ParentalViewSystem::Show() {
    if (showing_)
        co_return false;
    // Set before the first co_await, so a second Show that arrives during the load is turned away.
    showing_ = true;
    bool passed = false;
    try {
        passed = co_await ShowInternal();
    } catch (const Engine::TaskCancelled&) {
        // A gate that was closed or taken away ends here, as an ordinary no without an error in
        // the log.
        passed = false;
    } catch (const std::exception& e) {
        Engine::LogError("Cross promotion: the parental gate failed: {}", e.what());
        passed = false;
    }
    // The copy goes whatever the answer was: a gate left behind would cover the game for good.
    if (shown_)
        Engine::Destroy(*shown_);
    shown_.Reset();
    if (_prefabProvider)
        _prefabProvider->Unload();
    // Cleared last, so a new show cannot begin until the old copy and template have been let go.
    showing_ = false;
    co_return passed;
}

Engine::Task<bool> ParentalViewSystem::ShowInternal() {
    Engine::Ref<Engine::SceneObject> prefab;
    if (_prefabProvider)
        prefab = co_await _prefabProvider->LoadPrefabAsync({});
    if (!prefab) {
        Engine::LogError("Could not load parental gate prefab!");
        co_return false;
    }
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*prefab);
    // Kept before the gate is looked up, so that Show also destroys a copy that turns out to carry
    // none.
    shown_ = Engine::Ref<Engine::SceneObject>(copy);
    Engine::World::Current().KeepAcrossLoads(*copy);
    copy->SetActive(true); // templates are kept switched off
    Engine::Ref<ParentalGateBase> gate = copy->GetInChildren<ParentalGateBase>(true);
    if (!gate) {
        Engine::LogError("Game object {} does not have a IParentalGate on it!", copy->Path());
        co_return false;
    }
    if (Instantiated.HasHandlers())
        Instantiated.Raise(shown_);
    // The wait ends, as not passed, when the gate's copy is taken away (the back key, a scene change).
    const Engine::CancellationToken cancel = Engine::CancellationToken::WhenDestroyed(*copy);
    Engine::Task<bool> answer = gate->ShowAsync(cancel);
    co_return co_await answer;
}

Engine::Task<bool> ParentalViewSystem::ShowParentalByGroup(const GamesGroup& group) {
    // A group without the option is asked, just like one set to true. This comes before the test
    // of showing_, so a group set to false passes even while another gate is open.
    const auto* option = TryGetProperty<BooleanDynamicProperty>(group, parentalGateKey);
    if (option && !option->Value)
        co_return true;
    if (showing_)
        co_return false;
    co_return co_await Show();
}

const std::shared_ptr<ParentalViewSystem>& ParentalViewLoader::System() {
    // Made on demand, so a caller that comes before WhenCreated gets the same system that is later
    // handed to the events.
    if (!_system)
        _system = std::make_shared<ParentalViewSystem>(_prefabProvider);
    return _system;
}

void ParentalViewLoader::WhenCreated() {
    if (_crossPromoEvents)
        _crossPromoEvents->ParentalViewSystem = System();
}

MW_COMPONENT(PrefabProvider, Engine::DataAsset, _fallbackSetup);
MW_STRUCT(PrefabProvider::EntryData, ResourcesKey);
MW_COMPONENT(ParentalGateBase, Core::MWBehaviour);
MW_COMPONENT(ParentalViewLoader, Core::MWBehaviour, _fileClientCore, _prefabProvider, _crossPromoEvents);

} // namespace Mirrowen::Features
