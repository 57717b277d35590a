// The road before the garage holds one thing in the way at a time: a pothole, a patch of nails or a mud puddle. At
// every second room change a new one is drawn. The child clears the road too: the pothole fills in a few taps, and
// the nails are swept into a bag that flies off with them.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageRandomObsticle : public MWBehaviour {
public:
    int counter = 0; // room changes since the last draw, 0 or 1
    std::vector<Ref<Engine::SceneObject>> obsticles;
    Ref<Engine::SceneObject> prevObsticle; // the one shown last
    int movesToSpawn = 0;

protected:
    void WhenStarted() override;

private:
    void RoomChanged();
};

class MWCGaragePotHole : public MWBehaviour {
public:
    float downscaleing = 0.2f; // how much one tap shrinks the hole
    Ref<MWClickableObject> clickable;

protected:
    void WhenStarted() override;

private:
    void Tapped();
};

class MWCGarageNailCleanUp : public MWBehaviour {
public:
    static constexpr Vec3 BAG_REST{69, 1.58f, 0};
    static constexpr Vec2 BAG_FLIES_TO{83.2f, 4.6f};
    static constexpr float BAG_DROPS_TO = 3;

    Ref<Engine::SceneObject> bag;
    Ref<Engine::SpriteRenderer> srClosed, srOpen;
    Ref<MWClickableObject> clickable;

    // The sweep's steps, each the end of the step before: the bag opens and flies off, then shrinks away.
    void Next0();
    void Next1();
    void Next2();

protected:
    void WhenStarted() override;

private:
    void Tapped();
};

} // namespace Mirrowen::Locations
