// The interface's buttons of the shelf: the big arrow that opens and closes the tray, and the bin that opens it in
// delete mode, where a figure the child drops on it is thrown away.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/pointer_events.hpp"
#include "extensions/characters/character_kinds.hpp"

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

// The button of one kind of figure, shown only while the shelf has a group of that kind: it opens that group, swaps
// to it from another, or closes the shelf when it already shows it. The start room shows none.
class MWSelectCharacterButton : public ShelfButtonBase {
public:
    Extensions::CharacterBodyType characterType = Extensions::CharacterBodyType::Adult;
    Extensions::CharacterGender characterGender = Extensions::CharacterGender::Male;

    std::string Group() const;
    // Whether the shelf has a group of this kind.
    bool Exists() const;
    void WhenPointerClick(const Engine::PointerEventData& e) override;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWSelectCharacterButton);
    void OnRoomChanged(const Core::RoomInformations& room);
};

} // namespace Mirrowen::Menus
