// The kids room's wardrobe with two sliding doors: a tap on the closed wardrobe slides its doors apart, a tap on an
// open door slides them shut. While they slide, no tap is taken.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsSlidingDoors : public MWBehaviour {
public:
    static constexpr float OpenTime = 0.9f, CloseTime = 0.7f;

    Ref<Engine::SceneObject> leftDoor, rightDoor;
    Ref<Engine::AudioClip> openSound, closeSound;
    float slideAmount = 1;
    bool isOpen = false;
    float defaultLeft = 0, defaultRight = 0;
    Core::RGameObject REdgeCollider;

    bool Sliding() const { return alreadyTapped; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    // A save never keeps the doors half way: they are put where they were going first.
    void WhenSaving() override;

private:
    void Tapped();
    void Place();
    void Finish();
    void FollowEdge();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Collider2D> mainCollider;
    bool alreadyTapped = false;
    Held locks[3];
};

} // namespace Mirrowen::Locations
