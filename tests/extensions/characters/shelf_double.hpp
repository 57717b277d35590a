// The bottom menu's shelf reduced to what figures ask of it: one row of entries below the play area, a group per
// entry, and an open or closed state.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions::Testing {

using Engine::Ref;

class ShelfDouble : public Core::MWBehaviour, public Core::IBottomMenu {
public:
    static constexpr float RowY = -2, Spacing = 2;
    bool open = false;
    std::vector<Ref<Engine::SceneObject>> entries; // in row order
    std::map<const Engine::SceneObject*, std::string> groups;

    bool ContainsObjectSlowCheck(const Engine::SceneObject& o) const override { return groups.contains(&o); }
    bool IsVisible() const override { return open; }
    void AddObjectToMenu(std::string_view group, Engine::SceneObject& o, bool, bool) override {
        if (groups.contains(&o))
            return;
        groups[&o] = group.empty() ? "open" : std::string(group);
        entries.emplace_back(&o);
        o.GetTransform().SetParent(&GetTransform(), false);
        o.GetTransform().SetLocalPosition({Spacing * static_cast<float>(entries.size() - 1), 0, 0});
    }
    bool RemoveIfInMenu(std::string_view, Engine::SceneObject& o) override {
        if (!groups.erase(&o))
            return false;
        std::erase_if(entries, [&](const Ref<Engine::SceneObject>& e) { return e.Get() == &o; });
        o.GetTransform().SetParent(nullptr, true);
        return true;
    }
    void RemoveObjectFromMenu(std::string_view group, Engine::SceneObject& o) override { RemoveIfInMenu(group, o); }
    void AddCharacterToHiddenMenu(Engine::SceneObject& o) override { AddObjectToMenu("HIDDEN", o, false, true); }
    // Slots are laid out by order on the row, whatever order the children are in.
    float SlotOffsetOf(const Engine::SceneObject& o) const override {
        return Spacing * static_cast<float>(o.GetTransform().SiblingIndex());
    }
    std::string GroupOf(const Engine::SceneObject& o) const {
        auto it = groups.find(&o);
        return it == groups.end() ? std::string() : it->second;
    }

protected:
    void WhenCreated() override {
        IBottomMenu::Register(*this);
        GetTransform().SetPosition({-4, RowY, 0});
    }

private:
    MW_REFLECTED(ShelfDouble);
};

} // namespace Mirrowen::Extensions::Testing
