// The strip of hidden objects and characters at the bottom of the screen, as the carried objects above it see it.
// The menu itself lives in a higher layer; it registers its component here when it is created. A carried object
// asks whether the menu holds it (then a press below world y 0 never lifts it, and a finger resting there scrolls
// the menu) and whether the menu's shelf is open (then a character let go with nothing under it stays in the menu).
#pragma once

#include <type_traits>

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

class IBottomMenu {
public:
    virtual ~IBottomMenu() = default;
    // Whether the object lies in any group of the menu; every group is scanned.
    virtual bool ContainsObjectSlowCheck(const Engine::SceneObject& object) const = 0;
    // True while the shelf is open: from the end of its show animation until it is hidden.
    virtual bool IsVisible() const = 0;

    // The scene's menu, or null while none is registered or once it is destroyed.
    static IBottomMenu* Instance() {
        Engine::Component* c = menu_.Get();
        return c ? dynamic_cast<IBottomMenu*>(c) : nullptr;
    }
    template <class T>
    requires std::is_base_of_v<IBottomMenu, T> && std::is_base_of_v<Engine::Component, T>
    static void Register(T& menu) { menu_ = Engine::Ref<Engine::Component>(&menu); }

    // Whether the scene's menu holds the object; false without a menu.
    static bool Holds(const Engine::SceneObject& object) {
        const IBottomMenu* menu = Instance();
        return menu && menu->ContainsObjectSlowCheck(object);
    }
    static bool ShelfOpen() {
        const IBottomMenu* menu = Instance();
        return menu && menu->IsVisible();
    }

private:
    static inline Engine::Ref<Engine::Component> menu_;
};

} // namespace Mirrowen::Core
