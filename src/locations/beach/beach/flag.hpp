// The flagpole on the sand. One flag flies at the top; a tap lowers it, folding it up, while the next flag of the
// pole rises and unfolds, and after the last the first comes round again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachFlag : public MWBehaviour {
public:
    static constexpr float MOVE_TIME = 2;

    std::vector<Ref<Engine::SceneObject>> flags;
    int flagIndex = 0;                      // the raised flag
    float topPos = 1.7f, bottomPos = -1.5f; // local heights, raised and lowered

    void RiseFlag(Ref<Engine::SceneObject> flag);
    void LowerFlag(Ref<Engine::SceneObject> flag);
    void ExpandFlag(Ref<Engine::SceneObject> flag);
    void ShrinkFlag(Ref<Engine::SceneObject> flag);

protected:
    void WhenStarted() override;

private:
    void HandleOnPointerUp();
    static void Hoist(Ref<Engine::SceneObject> flag, float height, Vec3 scale);
    static void Unfold(Ref<Engine::SceneObject> flag, Vec3 scale);
    Ref<Engine::SceneObject> Flag(int i) const;

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
