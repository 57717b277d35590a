/*
 * Hides an assigned scene object at start, then switches it on at each press and off at each
 * release.
 */
#include "core/clicking/mw_interactive.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// Shows myObject only while its own object is pressed.
class MWEOnHoldObject : public Core::MWInteractive {
public:
    Ref<Engine::SceneObject> myObject;

private:
    MW_REFLECTED(MWEOnHoldObject);

    void WhenStarted() override {
        // With nothing assigned the component disables itself and returns, because the call below
        // would go through a null reference.
        if (!myObject) {
            SetEnabled(false);
            return;
        }
        myObject->SetActive(false);
    }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { myObject->SetActive(true); }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { myObject->SetActive(false); }
};
MW_COMPONENT(MWEOnHoldObject, Core::MWInteractive, myObject);

} // namespace Mirrowen::Extensions
