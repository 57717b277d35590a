// The main screen's camera comes to the front once the boot's splash has run its course.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Camera;
}

namespace Mirrowen::Core {
class SplashAnimation;
}

namespace Mirrowen::Features {

class MainScreenController : public MWBehaviour {
public:
    Ref<Core::SplashAnimation> _splashAnimation;
    Ref<Engine::Camera> _camera;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MainScreenController);
    void SplashEnded();
};

} // namespace Mirrowen::Features
