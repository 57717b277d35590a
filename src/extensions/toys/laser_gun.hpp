// A toy laser gun, itself the thing a finger carries. Held, it flashes its beam with a zap every fireInterval seconds,
// the first startShootingAfter seconds after it was picked up; let go, it stops. In a doll's right hand it is mirrored
// to point the other way. Times are seconds of game time.
#pragma once

#include "core/objects/mw_draggable_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWELaserGun : public Core::MWDraggableObject {
public:
    float startShootingAfter = 2;
    float fireInterval = 2;
    float visibleDuration = 0.1f; // of one flash
    Ref<Engine::AudioClip> shootSound;
    Ref<Engine::LineRenderer> lineRenderer; // the beam, found on the gun at start
    bool isShowingLaser = false;

    void showLaser();
    void resetLaser();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWELaserGun);
    void onPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void onPointerUp(Ref<MWBehaviour> sender, Vec2 position);
    void onOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);

    Ref<Core::MWAudioController> _audio;
};

} // namespace Mirrowen::Extensions
