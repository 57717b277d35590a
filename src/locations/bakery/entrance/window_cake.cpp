/*
 * Keeps a count of the slices left and shows the cake by it, switching pictures from a list on and
 * off. Each tap drops a copy of the slice at the tapped point, hides the pictures, then shows
 * those for the new count. Above HALF, two pictures show at once: HALF and the count's own.
 */
#include "locations/bakery/entrance/window_cake.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// An index outside the list or an empty entry is passed over, so the list may be shorter than the
// count.
void MWCEntranceWindowCakeHandler::Show(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(cakeStates.size()) && cakeStates[static_cast<std::size_t>(index)])
        cakeStates[static_cast<std::size_t>(index)]->SetActive(shown);
}

void MWCEntranceWindowCakeHandler::WhenStarted() {
    _clickable->OnPointerDown.Add<&MWCEntranceWindowCakeHandler::Tapped>(this);
    for (int i = 0; i < static_cast<int>(cakeStates.size()); ++i)
        Show(i, false);
    Show(HALF, true);
    Show(_currentState, true);
    if (topDecoration)
        topDecoration->SetActive(true);
}

void MWCEntranceWindowCakeHandler::Tapped(Vec2 position) {
    if (_currentState < 1)
        return;
    Engine::SceneObject* cut = slice ? Engine::SceneObject::Instantiate(*slice, &GetTransform()) : nullptr;
    if (cut) {
        cut->SetActive(true);
        cut->GetTransform().SetPosition({position.x, position.y, 0});
        if (Ref<MWDraggableObject> draggable = cut->Get<MWDraggableObject>())
            draggable->BeginDrop();
    }
    for (int i = 0; i < static_cast<int>(cakeStates.size()); ++i)
        Show(i, false);
    // From 9, pictures 4 and 8 show; from 5, only 4; from 4, only 3; from 1, none.
    if (_currentState > HALF)
        Show(HALF, true);
    if (--_currentState <= 0)
        _currentState = 0;
    else
        Show(_currentState, true);
    // Only the first tap can hand the decoration over: the flag is cleared below even if no slice
    // was made.
    if (_firstSlice && cut && topDecoration) {
        topDecoration->GetTransform().SetParent(&cut->GetTransform());
        topDecoration->GetTransform().SetLocalPosition({0, 0, 0});
    }
    _firstSlice = false;
}

MW_COMPONENT(MWCEntranceWindowCakeHandler, MWBehaviour, slice, cakeStates, topDecoration);

} // namespace Mirrowen::Locations
