// The strip of hidden objects and characters at the bottom of the screen, as the carried objects above it see it.
// The menu itself lives in a higher layer; it registers its component here when it is created. A carried object
// asks whether the menu holds it (then a press below world y 0 never lifts it, and a finger resting there scrolls
// the menu) and whether the menu's shelf is open (then a character let go with nothing under it stays in the menu).
// Figures file themselves on the shelf and take themselves off it through the same face.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/vec.hpp"

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

// An entry of the shelf that places itself: a figure stands its feet on the row and names its own group
// ("AdultMale", "BabyFemale"...).
class IMenuLayoutElement {
public:
    virtual ~IMenuLayoutElement() = default;
    // World units added to the entry's slot on the row.
    virtual Engine::Vec2 GetOffsetInMenu() = 0;
    virtual std::string GetGroupString() const = 0;
};

// A part of an object that may forbid the shelf to show it yet; such an object is kept in the hidden group.
class IMenuFilterVisibility {
public:
    virtual ~IMenuFilterVisibility() = default;
    virtual bool CanShow() const = 0;
};

class IBottomMenu {
public:
    virtual ~IBottomMenu() = default;
    // Whether the object lies in any group of the menu; every group is scanned.
    virtual bool ContainsObjectSlowCheck(const Engine::SceneObject& object) const = 0;
    // True while the shelf is open: from the end of its show animation until it is hidden.
    virtual bool IsVisible() const = 0;

    // Files the object in a group (empty: the shown one). toClosest puts it in the slot nearest to it on the row,
    // snap places it there at once rather than letting it glide.
    virtual void AddObjectToMenu(std::string_view group, Engine::SceneObject& object, bool toClosest, bool snap) = 0;
    // Takes the object out of the group, or else out of the first group that holds it, with the physics inside it
    // switched back on; whether it was held.
    virtual bool RemoveIfInMenu(std::string_view group, Engine::SceneObject& object) = 0;
    // The same, for an object about to be saved; its inner physics is switched back on too.
    virtual void RemoveObjectFromMenu(std::string_view group, Engine::SceneObject& object) = 0;
    // Keeps a figure that may not be shown yet out of sight in the hidden group.
    virtual void AddCharacterToHiddenMenu(Engine::SceneObject& object) = 0;

    // The scene's menu, or null while none is registered or once it is destroyed.
    static IBottomMenu* Instance() { return menu_.Get() ? face_ : nullptr; }
    template <class T>
    requires std::is_base_of_v<IBottomMenu, T> && std::is_base_of_v<Engine::Component, T>
    static void Register(T& menu) {
        menu_ = Engine::Ref<Engine::Component>(&menu);
        face_ = &menu;
    }

    // Whether the scene's menu holds the object; false without a menu.
    static bool Holds(const Engine::SceneObject& object) {
        const IBottomMenu* menu = Instance();
        return menu && menu->ContainsObjectSlowCheck(object);
    }
    static bool ShelfOpen() {
        const IBottomMenu* menu = Instance();
        return menu && menu->IsVisible();
    }

    // Where the entry's slot lies on the shown row, as an x offset from the row; a figure dragged along the row
    // moves its placeholder to the nearest slot by it. Entries that do not glide stand in their slots.
    virtual float SlotOffsetOf(const Engine::SceneObject& entry) const {
        return entry.GetTransform().LocalPosition().x;
    }

private:
    static inline Engine::Ref<Engine::Component> menu_;
    // The registered menu seen through this face, read only while menu_ still leads to it.
    static inline IBottomMenu* face_ = nullptr;
};

} // namespace Mirrowen::Core
