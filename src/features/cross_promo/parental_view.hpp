// Every link that leaves the game first asks a grown-up: the parental view system puts one gate on screen, waits for
// its answer and says whether to go on. One gate at a time; the gate's copy is taken off the screen when the show
// ends, however it ends.
//
//   if (co_await loader->System().ShowParentalByGroup(group)) ...follow the link...
#pragma once

#include <memory>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"
#include "features/cross_promo/promo_config.hpp"

namespace Mirrowen::Features {

class FileClientCore;
class ScriptableCrossPromoEvents;

// A gate: true when a grown-up passed it. A cancelled wait ends with Engine::TaskCancelled.
class IParentalGate {
public:
    virtual ~IParentalGate() = default;
    virtual Engine::Task<bool> ShowAsync(Engine::CancellationToken cancel) = 0;
};

// What a gate's template carries: the component the system finds on the copy.
class ParentalGateBase : public Core::MWBehaviour, public IParentalGate {};

// Loads one view's template by its content name when a view is wanted, shares that one load among all who ask, and
// lets it go again with Unload; the copies made from it live on with their owners.
class PrefabProvider : public Engine::DataAsset {
public:
    struct EntryData {
        std::string ResourcesKey = "ExampleName"; // "templates/cross_promo/corner_banner"
    };
    EntryData _fallbackSetup;

    Engine::Task<Engine::Ref<Engine::SceneObject>> LoadPrefabAsync(Engine::CancellationToken cancel);
    void Unload();
    bool LoadedFromBundle() const { return false; }
    // How many loads were started (tests).
    int Loads() const { return loads_; }

private:
    MW_REFLECTED(PrefabProvider);
    Engine::Ref<Engine::SceneObject> template_;
    int loads_ = 0;
};

class ParentalViewSystem {
public:
    static constexpr const char* parentalGateKey = "parental_gate";

    explicit ParentalViewSystem(Engine::Ref<PrefabProvider> prefabProvider) : _prefabProvider(prefabProvider) {}
    bool IsVisible() const { return showing_; }
    // True when a grown-up passed the gate; false at once while another gate is open.
    Engine::Task<bool> Show();
    // True at once for a group whose "parental_gate" is false; else Show.
    Engine::Task<bool> ShowParentalByGroup(const GamesGroup& group);
    // The gate's copy, just made, with its gate.
    Engine::Event<Engine::Ref<Engine::SceneObject>> Instantiated;
    // The copy on screen now, or none.
    Engine::Ref<Engine::SceneObject> Shown() const { return shown_; }

private:
    Engine::Task<bool> ShowInternal();
    Engine::Ref<PrefabProvider> _prefabProvider;
    Engine::Ref<Engine::SceneObject> shown_;
    bool showing_ = false;
};

// The scene's owner of the parental view system, which it hands to the promotion's events.
class ParentalViewLoader : public Core::MWBehaviour {
public:
    Engine::Ref<FileClientCore> _fileClientCore;
    Engine::Ref<PrefabProvider> _prefabProvider;
    Engine::Ref<ScriptableCrossPromoEvents> _crossPromoEvents;

    // Made at the first call, the same one afterwards.
    const std::shared_ptr<ParentalViewSystem>& System();

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(ParentalViewLoader);
    std::shared_ptr<ParentalViewSystem> _system;
};

} // namespace Mirrowen::Features
