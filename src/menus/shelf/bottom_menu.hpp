// The shelf under the play area. Figures and things taken out of the rooms are kept on it in named groups (one per
// kind of figure, plus "HIDDEN" for figures that may not be shown yet and "DELETE", the mode in which a thing the
// player puts on the shelf is thrown away). The shelf shows one group at a time as a row of entries standing on a
// strip of wall tiles; opening it lowers the camera by one tile so that the strip shows at the bottom of the screen.
// The row slides sideways under a finger, with a rubber band at its ends.
//
// World y 0 is the top of the strip. Distances are world units, times seconds of game time. Objects of groups that
// are not shown are parked at hidePosition, out of every view.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/singletons/behaviour_singleton.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/routine.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Core {
class MWPhysics;
class RShareItem;
} // namespace Mirrowen::Core

namespace Mirrowen::Menus {

using Engine::SceneObject;

class BottomMenu : public Core::BehaviourSingleton<BottomMenu>, public Core::IBottomMenu {
public:
    static constexpr int numberOfWalls = 56;
    static constexpr float menuAnimationSpeed = 3;      // progress per second of the open and close moves
    static constexpr float characterAnimationSpeed = 8; // world units per second of an entry gliding to its slot
    static constexpr float closedMargin = 0.1f;         // how far below the view's bottom the shut row's tallest top is
    static inline const std::string hiddenGroup = "HIDDEN";
    static inline const std::string deleteGroup = "DELETE";
    using BehaviourSingleton::Instance;

    // The slots of the shown row: one entry per child of the row, in child order.
    struct MenuLayout {
        struct MenuEntry {
            float localOffset = 0; // the slot's x on the row
            Ref<SceneObject> object;
        };
        std::vector<MenuEntry> entrys;

        // Lays the first `maximum` entries out centred on the row's origin; the row's half-length with half a slot
        // of margin at each end.
        float Update(Engine::Transform& row, float spacing, int maximum);
        MenuEntry* GetMenuEntry(const SceneObject& target);
    };

    // --- Settings.
    Ref<Engine::Sprite> wall; // the wall tile; its size gives the tile pitch and the height the camera moves by
    float maxOffset = 1.6f;   // how far the row may be pulled past its ends
    float yOffset = 0;        // added to every entry's local y on the row
    Vec3 hidePosition{-999, -100, 0};
    float spaceBetwenObjects = 2;

    // --- The shelf's face for the carried things and the figures.
    bool ContainsObjectSlowCheck(const SceneObject& object) const override;
    bool IsVisible() const override { return isVisible; }
    bool IsClosing() const { return isClosing; }
    void AddObjectToMenu(std::string_view group, SceneObject& object, bool toClosest, bool snap) override;
    bool RemoveIfInMenu(std::string_view group, SceneObject& object) override;
    void RemoveObjectFromMenu(std::string_view group, SceneObject& object) override;
    void AddCharacterToHiddenMenu(SceneObject& object) override;
    // The slot's x on the shown row, from the layout; an entry not laid out yet stands where it is.
    float SlotOffsetOf(const SceneObject& entry) const override;

    // True when the group exists and holds the object, or when any group does.
    bool ContainsObject(std::string_view group, const SceneObject& object) const;
    void AddMenuGroup(const std::string& group);
    const std::string& GetActiveGroup() const { return currentMenuGroup; }
    const std::string& CurrentMenuGroup() const { return currentMenuGroup; }
    // Without a rebuild.
    void SetCurrentMenuGroup(std::string group) { currentMenuGroup = std::move(group); }
    const std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>>& GetMenuData() const { return menuObjects; }
    // Whether one of the references names the share item on that object.
    static bool IsCharacterRestricted(const SceneObject& object, std::span<const Core::RShareItem> restricted);
    // Makes the group the shown one and rebuilds the row; nothing when it already is.
    void SetActiveMenuGroup(const std::string& group);

    // Opens the shelf on the shown group; not in the start room, nor while open or closing.
    void ShowMenu();
    // Closes the shelf: instantly, or with the camera gliding back over a third of a second.
    void HideMenu(bool instant);
    // Closes the open shelf, shows another group and opens again.
    void SwapGroups(const std::string& group);

    // Whether a finger holds something that does not belong on the shelf: any draggable but a figure, or another
    // held thing above the strip.
    bool ShouldHideMenu() const;

    float Width() const { return width; }
    float OffsetX() const { return offsetX; }
    float WallsWidth() const { return wallsWidth; }
    float WallHeight() const;
    // The row's place while the shelf is shut: two and a half tiles below the strip's top, or lower when an entry
    // reaches higher than that above its slot, so that no figure's head shows above the bottom of the view.
    float ClosedRowY() const;
    Engine::Transform* Row() const;
    const MenuLayout& Layout() const { return layout; }
    int MaxNumberOfChars() const { return maxNumberOfChars; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void LateInFrame() override;

private:
    MW_REFLECTED(BottomMenu);
    using Group = std::vector<Ref<SceneObject>>;

    void BuildWalls();
    Engine::Routine StartRoutineBody();
    void Subscribe();
    void Unsubscribe();
    void OnRoomChanged(const Core::RoomInformations& room);
    void OnCameraMoved(float x);
    void OnUnderMoved(Vec2 delta);
    void OnPointerDownUnderMenu(Vec2 position);
    void OnUnfocused(Ref<MWBehaviour> sender);

    Group& GroupOf(std::string_view name);
    void AddToGroupInternal(SceneObject& object, std::string_view group);
    void AddObjectToCurrentMenu(SceneObject& object, bool toClosest, bool snap);
    void EnableDisableMenuItemPhysics(SceneObject& object, bool enable);
    bool RemoveFrom(std::string_view group, const SceneObject& object);
    void RebuildMenu();
    void MoveEntries();
    void SlideStep();
    Vec2 OffsetOf(const SceneObject& object) const;
    void SetSorting(std::string_view layer, int order);
    void SetViewY(float y);
    float ViewY() const;
    float RestingViewY() const;
    // The left and right edges of the camera's view.
    float ViewLeft() const;
    float ViewRight() const;
    void StopMoves();
    // Lowers the shut row to ClosedRowY when an entry would show above it; at rest it is not written again.
    void KeepClosedRowOutOfView();
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    Engine::Routine SwapRoutine(std::string group);

    int maxNumberOfChars = 0;
    Ref<SceneObject> walls;
    Ref<Engine::Transform> objects;
    float width = 0;
    float offsetX = 0;
    float activeMenuYPos = 0;
    float wallsWidth = 0;
    bool justSet = false;
    bool isVisible = false;
    bool isClosing = false;
    bool subscribed = false;
    MenuLayout layout;
    Ref<Engine::SortingGroup> sortingGroup;
    std::string currentMenuGroup = "none";
    std::map<std::string, Group, std::less<>> menuObjects;
    std::map<const SceneObject*, std::vector<Ref<Core::MWPhysics>>> _disabledPhysics;
    Engine::RoutineSlot move;
};

} // namespace Mirrowen::Menus
