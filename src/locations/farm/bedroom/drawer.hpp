// The chest's drawer in the bedroom: a tap slides it open, another snaps it shut. What lies in it can be reached
// only while it is open.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseDrawer : public MWBehaviour {
public:
    static constexpr float SlideSpeed = 1; // world units a second

    Vec2 from; // local place when open
    Vec2 to;   // local place when shut
    Ref<Engine::AudioClip> openSound, closeSound;
    int sortingOpen = 0, sortingClose = 0;  // the inside's order when open and shut
    Ref<Engine::SpriteRenderer> maskSprite; // the drawer's front, drawn over what it holds
    bool isClosed = true;

    void DisableEnableAllColliders(bool enable);
    void SortingClose();

protected:
    void WhenStarted() override;

private:
    void HandlePointerDown();
    void Sort(int order);

    Required<MWClickableObject> clickable{this};
    Ref<MWSocket> socket;
    std::vector<Held> shutIn; // the colliders of what lies in the shut drawer
};

} // namespace Mirrowen::Locations
