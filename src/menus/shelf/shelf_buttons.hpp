// The interface's buttons of the shelf: the big arrow that opens and closes the tray, and the bin that opens it in
// delete mode, where a figure the child drops on it is thrown away.
#pragma once

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Menus {

// A button's picture, put into the image on its object when it is created: a scene names an interface image's
// picture by sprite here, as the image's own field takes any object and so cannot be loaded by name.
class ShelfButtonBase : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    Engine::Ref<Engine::Sprite> picture;

protected:
    void WhenCreated() override;
};

// Opens the shelf on the group it shows (the first group that holds something, while it shows none), or closes it.
class ShelfToggleButton : public ShelfButtonBase {
public:
    void WhenPointerClick(const Engine::PointerEventData& e) override;

private:
    MW_REFLECTED(ShelfToggleButton);
};

// Closed: opens in delete mode. Open on another group: swaps to delete mode. Open in delete mode: nothing.
class MWDeleteCharacterButton : public ShelfButtonBase {
public:
    void WhenPointerClick(const Engine::PointerEventData& e) override;

private:
    MW_REFLECTED(MWDeleteCharacterButton);
};

} // namespace Mirrowen::Menus
