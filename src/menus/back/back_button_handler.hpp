// The device's back key goes through one ordered chain of handlers; a press reaches at most one: the handler of
// highest order that accepts the key now (among equal orders, the one added last). Rooms take the lowest orders
// (back to the previous room, or out of the game from the start room), overlays higher ones and pop-ups the highest,
// so the key first closes the topmost pop-up, then an overlay, then walks back through the rooms.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "menus/behaviour.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Core {
class SupervisorSceneLoader;
}

namespace Mirrowen::Menus {

class BackButtonHandlerBase;

class IHandleBackButton {
public:
    virtual ~IHandleBackButton() = default;
    // Whether the handler takes the key now.
    virtual bool HandlesBack() const = 0;
    virtual void HandleBackButton() = 0;
};

class BackButtonHandler : public Engine::Behaviour {
public:
    // The chain, made on first use on an object of its own that outlives scene changes.
    static BackButtonHandler& Handler();
    // Null while none has been made.
    static BackButtonHandler* Existing() { return instance_.Get(); }

    // Before the first entry of a greater order; no duplicate check. The chain holds the handler weakly: a
    // destroyed one is passed over and dropped.
    void AddHandler(BackButtonHandlerBase& handler, int order);
    // The first entry of that handler; nothing when there is none.
    void RemoveHandler(const BackButtonHandlerBase& handler);
    // The handlers that live.
    std::size_t Count() const;

protected:
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(BackButtonHandler);
    void DropDestroyed();
    std::vector<std::pair<Ref<BackButtonHandlerBase>, int>> handlers; // ascending order
    static inline Ref<BackButtonHandler> instance_;
};

// The common life of a handler kind: in the chain from start until destroyed, or only while enabled.
class BackButtonHandlerBase : public Core::MWBehaviour, public IHandleBackButton {
protected:
    virtual int BackOrder() const = 0;
    virtual bool WhileEnabledOnly() const { return false; }
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Join();
    void Leave();
    bool joined = false;
};

// The back key in a room: out of the game from the start room (after the pause path has saved), else to the room
// that the current room names as its previous one.
class RoomBackButtonHandler : public BackButtonHandlerBase {
public:
    bool HandlesBack() const override { return true; }
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return 1; }

private:
    MW_REFLECTED(RoomBackButtonHandler);
};

// The back key destroys this object.
class DestroyOnBackButton : public BackButtonHandlerBase {
public:
    bool HandlesBack() const override { return true; }
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return 2; }

private:
    MW_REFLECTED(DestroyOnBackButton);
};

// The back key raises OnBack, while the component is enabled.
class BackButtonInvokeEvent : public BackButtonHandlerBase {
public:
    Engine::Event<> OnBack;
    int Priority = 100;
    bool HandlesBack() const override { return true; }
    void HandleBackButton() override { OnBack.Raise(); }

protected:
    int BackOrder() const override { return Priority; }
    bool WhileEnabledOnly() const override { return true; }

private:
    MW_REFLECTED(BackButtonInvokeEvent);
};

// A pop-up's handler: while enabled, the key closes the pop-up when it shows.
class UIPopupBackHandler : public BackButtonHandlerBase {
public:
    Ref<UIPopup> Popup;
    int Priority = 100;
    bool HandlesBack() const override { return Popup && Popup->Active(); }
    void HandleBackButton() override {
        if (Popup)
            Popup->Hide();
    }

protected:
    int BackOrder() const override { return Priority; }
    bool WhileEnabledOnly() const override { return true; }

private:
    MW_REFLECTED(UIPopupBackHandler);
};

// The key loads a scene, in place of all (single) or over them, after saving when asked; nothing waits for it.
class LoadSceneOnBackButton : public BackButtonHandlerBase {
public:
    Ref<Core::SupervisorSceneLoader> _sceneLoader; // the scene's own when unset
    std::string _sceneName;
    bool _asSingleMode = false;
    bool _includeSave = false;
    int _order = 0;
    bool HandlesBack() const override { return true; }
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return _order; }
    void WhenStarted() override;

private:
    MW_REFLECTED(LoadSceneOnBackButton);
};

// An overlay scene's handler: the key unloads the scene.
class UnloadSceneOnBackButton : public BackButtonHandlerBase {
public:
    Ref<Core::SupervisorSceneLoader> _sceneLoader; // the scene's own when unset
    std::string sceneName;
    int order = 0;
    bool HandlesBack() const override { return true; }
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return order; }
    void WhenStarted() override;

private:
    MW_REFLECTED(UnloadSceneOnBackButton);
};

} // namespace Mirrowen::Menus
