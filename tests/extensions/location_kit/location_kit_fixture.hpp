// The room of the extensions' tests with a sound manager woken too, and taps by world position.
#pragma once

#include "core/sound/mw_sound_manager.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {

class LocationKitTest : public ExtensionsTest {
protected:
    LocationKitTest() {
        sound = new Core::MWSoundManager();
        sound->HandleAwake();
    }
    ~LocationKitTest() override {
        if (sound && !sound->IsDestroyed())
            Engine::DestroyImmediate(*sound);
        Core::MWSoundManager::Instance = nullptr;
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }

    Core::MWSoundManager* sound = nullptr;
};

} // namespace Mirrowen::Extensions::Testing
