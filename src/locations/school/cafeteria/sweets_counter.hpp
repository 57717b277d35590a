// The cafeteria's sweets counter: three buttons choose ice cream on a stick, ice cream in a cone or doughnuts, two
// arrows page through the stick ice creams, and a "closed" sign hangs while the chosen kind has no stand yet. The
// stands are gifts, each hidden until a child wins it on the gift screen; a stand won brings its kind (and page)
// forward.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWGiftItem;
}

namespace Mirrowen::Locations {

class MWCSchoolGiftsManager : public MWBehaviour {
public:
    static constexpr Vec3 SecondTarget{0.69f, 0, 0}, ThirdTarget{1.35f, 0, 0}, OutOfView{0, 20, 0},
        PageAway{0, 9999, 0};

    Ref<MWClickableObject> stickIceCream, coneIceCream, doughnut, leftArrow, rightArrow;
    // One parent per kind, whose lower-case name holds "stick", "cone" or "doughnut".
    std::vector<Ref<Engine::SceneObject>> categoryParents;
    Ref<Engine::SceneObject> objectsParent; // its children are the pages
    int index = 0;                          // the page the arrows show
    Core::RGameObject closedSign;
    std::string presentCategory = "stick";

    void ChangeCategory(const std::string& category, bool fromAllocate);
    void ShowPage(int pageIndex);
    bool IsReady() const { return ready; }

protected:
    void WhenStarted() override;

private:
    Routine Begin();
    void StickIceCream_OnPointerDown() { ChangeCategory("stick", false); }
    void ConeIceCream_OnPointerDown() { ChangeCategory("cone", false); }
    void Doughnut_OnPointerDown() { ChangeCategory("doughnut", false); }
    void LeftArrow_OnPointerDown();
    void RightArrow_OnPointerDown();
    void HandleGiftUnlocked(Ref<Features::MWGiftItem> gift, bool userInitiated);

    std::vector<Ref<Features::MWGiftItem>> giftList;
    int pagesNumber = 0;
    bool ready = false;
    RoutineSlot begin;
};

} // namespace Mirrowen::Locations
