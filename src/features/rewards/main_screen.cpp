/*
 * Sets the camera's depth to 0 when the splash raises its finished event; without a splash or a
 * camera assigned, nothing changes.
 */
#include "features/rewards/main_screen.hpp"

#include "core/boot/splash_animation.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MainScreenController, MWBehaviour, _splashAnimation, _camera);

void MainScreenController::WhenStarted() {
    if (_splashAnimation)
        _splashAnimation->FinishedAnimation.Add<&MainScreenController::SplashEnded>(this);
}

void MainScreenController::SplashEnded() {
    if (_camera)
        _camera->depth = 0;
}

} // namespace Mirrowen::Features
