// The room of the extensions' tests with a sound manager woken too, and taps by world position.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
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
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    void WakePool() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }

    // A finger that goes down at from and moves to to, and stays down.
    void Hold(Vec2 from, Vec2 to, int steps = 8) {
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
    }
    void MoveTo(Vec2 from, Vec2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
    }
    void Release(Vec2 at) {
        Frames(6);
        TouchScript::Up(1, Pixel(at));
        Frames(40);
    }

    Core::MWSoundManager* sound = nullptr;
    Core::MWPoolManager* pool = nullptr;
};

} // namespace Mirrowen::Extensions::Testing
