// The owner of one banner view: loads the view's template when the banner is to be loaded or shown, makes the one
// copy, hands it the promotion's services, and shows, hides or takes it away again on request.
//
//   BannerSystem<CornerBanner> corner(core, events, files, parental, provider);
//   corner.SetShow(true);   // loads, then shows as soon as the games are there
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/time/task.hpp"
#include "features/cross_promo/group_loader.hpp"
#include "features/cross_promo/parental_view.hpp"

namespace Mirrowen::Features {

// Two wishes drive it: load_ (have the view) and show_ (let it be seen). Showing implies loading,
// but hiding keeps the copy, so SetShow(true) followed by SetShow(false) leaves load_ true and the
// view loaded but not shown. The copy goes with SetLoadBanner(false), a change of provider,
// Dispose or the destructor.
template <class T>
class BannerSystem {
public:
    BannerSystem(Engine::Ref<CrossPromoCoreBehaviour> core, Engine::Ref<ScriptableCrossPromoEvents> events,
                 Engine::Ref<Features::FileClientCore> fileClientCore,
                 std::shared_ptr<Features::ParentalViewSystem> parental, Engine::Ref<PrefabProvider> provider)
        : core_(core), events_(events), files_(fileClientCore), parental_(std::move(parental)), provider_(provider) {
        if (!core)
            throw std::invalid_argument("crossPromoCore");
        if (!fileClientCore)
            throw std::invalid_argument("fileClientCore");
        if (!events)
            throw std::invalid_argument("events");
    }
    // The flag goes down before the unloading, because a load still waiting may resume after this
    // object is gone; it then reads only its own shared copy of the flag.
    virtual ~BannerSystem() {
        *alive_ = false;
        Dispose();
    }
    BannerSystem(const BannerSystem&) = delete;
    BannerSystem& operator=(const BannerSystem&) = delete;

    const Engine::Ref<T>& Screen() const { return screen_; }
    const Engine::Ref<CrossPromoCoreBehaviour>& Core() const { return core_; }
    const std::shared_ptr<Features::ParentalViewSystem>& Parental() const { return parental_; }
    bool LoadBanner() const { return load_; }
    bool Show() const { return show_; }

    // Without a provider the wish is only remembered, and SetProvider starts the load later. After
    // a failed load load_ stays true, so asking again with true does nothing; passing false and
    // then true tries once more.
    void SetLoadBanner(bool load) {
        if (load == load_)
            return;
        load_ = load;
        if (load && provider_)
            LoadBannerAsync(provider_);
        else if (!load)
            UnloadBanner(provider_);
    }
    // When the load is still running there is no screen_ to tell yet; Load then hands the view the
    // value show_ has at that moment.
    void SetShow(bool show) {
        if (show == show_)
            return;
        show_ = show;
        if (show)
            SetLoadBanner(true);
        if (screen_)
            screen_->SetCanShow(show);
    }
    // The old provider has to do the unloading, so this comes before the new one is stored. A null
    // provider just leaves the banner unloaded, with both wishes kept.
    void SetProvider(Engine::Ref<PrefabProvider> provider) {
        if (provider_)
            UnloadBanner(provider_);
        provider_ = provider;
        if ((show_ || load_) && provider_)
            LoadBannerAsync(provider_);
    }
    void Dispose() { UnloadBanner(provider_); }

    Engine::Event<Engine::Ref<T>> Loaded;

protected:
    virtual void InstanceCreated(T&) {}

    // Works at any stage: it cancels a load under way, destroys a finished copy, or finds neither.
    // copy_ is the whole instantiated object, while screen_ may sit on a child of it, so copy_ is
    // the one to destroy.
    void UnloadBanner(Engine::Ref<PrefabProvider> provider) {
        if (cancel_)
            cancel_->Cancel();
        cancel_.reset();
        if (copy_)
            Engine::Destroy(*copy_);
        copy_.Reset();
        screen_.Reset();
        if (provider)
            provider->Unload();
    }

    // Each load gets its own cancellation source, so cancelling an old load cannot stop a newer
    // one.
    void LoadBannerAsync(Engine::Ref<PrefabProvider> provider) {
        cancel_ = std::make_shared<Engine::CancellationSource>();
        Load(provider, cancel_, alive_);
    }

private:
    Engine::Task<> Load(Engine::Ref<PrefabProvider> provider, std::shared_ptr<Engine::CancellationSource> cancel,
                        std::shared_ptr<bool> alive) {
        try {
            Engine::Ref<Engine::SceneObject> prefab = co_await provider->LoadPrefabAsync(cancel->Token());
            // alive is tested first, and no member is touched before it. A cancelled load leaves
            // without calling Unload, since UnloadBanner, which cancelled it, does that itself.
            if (!*alive || cancel->IsCancelled())
                co_return;
            if (!prefab) {
                Engine::LogError("Could not load corner banner prefab!");
                provider->Unload();
                co_return;
            }
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*prefab);
            Engine::Ref<T> view = copy->GetInChildren<T>(true);
            if (!view) {
                Engine::LogError("Game object {} does not have a T on it!", copy->Path());
                Engine::Destroy(*copy);
                provider->Unload();
                co_return;
            }
            // The services are set while the copy is still switched off, so InstanceCreated, the
            // Loaded handlers and the view's own active life all find them in place.
            view->CrossPromoCore = core_;
            view->Events = events_;
            view->FileClientCore = files_;
            view->ParentalViewSystem = parental_;
            view->SetCanShow(show_);
            screen_ = view;
            copy_ = Engine::Ref<Engine::SceneObject>(copy);
            InstanceCreated(*view);
            if (Loaded.HasHandlers())
                Loaded.Raise(view);
            // Tested only after InstanceCreated and Loaded, as either may have put the copy under
            // a parent; only a copy that is still a root is kept across loads.
            if (!copy->GetTransform().Parent())
                Engine::World::Current().KeepAcrossLoads(*copy);
            copy->SetActive(true); // templates are kept switched off
        } catch (const Engine::TaskCancelled&) {
        } catch (const std::exception& e) {
            Engine::LogError("Cross promotion: a banner did not load: {}", e.what());
        }
    }

    Engine::Ref<CrossPromoCoreBehaviour> core_;
    Engine::Ref<ScriptableCrossPromoEvents> events_;
    Engine::Ref<Features::FileClientCore> files_;
    std::shared_ptr<Features::ParentalViewSystem> parental_;
    Engine::Ref<PrefabProvider> provider_;
    Engine::Ref<T> screen_;
    Engine::Ref<Engine::SceneObject> copy_;
    bool load_ = false;
    bool show_ = false;
    std::shared_ptr<Engine::CancellationSource> cancel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Mirrowen::Features
