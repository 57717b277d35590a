// A room for the everyday things a child handles: the extensions' room with the sound and pool managers awake (the
// things borrow their sound controllers from one, spawners hand out from the other), a girl to hold and wear them, and
// fingers that carry, hold and tap.
#pragma once

#include <algorithm>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {

class ThingsTest : public ExtensionsTest {
protected:
    ThingsTest() {
        sound = new Core::MWSoundManager();
        sound->HandleAwake();
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        WakePoses();
    }
    ~ThingsTest() override {
        Engine::DestroyImmediate(*sound);
        Core::MWSoundManager::Instance = nullptr;
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }

    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
    }
    // A finger takes a thing at `from`, carries it to `to` and keeps holding it there.
    void Hold(Vec2 from, Vec2 to, int steps = 0) {
        if (steps <= 0)
            steps = std::max(8, static_cast<int>((to - from).Magnitude() * 3));
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / steps);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
    }
    // Holds the carried thing so that its own position ends at `at`, however far the lift raised it.
    void HoldThingAt(Engine::Component& thing, Vec2 at) {
        for (int i = 0; i < 5; ++i) {
            const Vec3 p = thing.GetTransform().Position();
            finger = finger + (at - Vec2{p.x, p.y});
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    void Release(int settle = 40) {
        Frames(6);
        TouchScript::Up(1, Pixel(finger));
        Frames(settle);
    }
    // Carries the thing (taken at its own position) and lets go with the thing itself at `at`.
    void Bring(Engine::Component& thing, Vec2 at) {
        const Vec3 p = thing.GetTransform().Position();
        Hold({p.x, p.y}, at);
        HoldThingAt(thing, at);
        Release();
    }
    // A thing of the room by name, wherever it is now: on the floor, in a hand, in a box.
    Engine::SceneObject& Thing(std::string_view name) {
        for (Engine::Scene* scene : world.Scenes())
            for (Engine::SceneObject* root : scene->Roots())
                if (Engine::SceneObject* found = Named(*root, name))
                    return *found;
        throw std::runtime_error("no thing " + std::string(name));
    }
    static Engine::SceneObject* Named(Engine::SceneObject& o, std::string_view name) {
        if (o.Name() == name && !o.IsDestroyPending())
            return &o;
        for (Engine::Transform* child : o.GetTransform().Children())
            if (Engine::SceneObject* found = Named(child->Owner(), name))
                return found;
        return nullptr;
    }
    Vec2 At(std::string_view path) {
        const Vec3 p = Find(path).GetTransform().Position();
        return {p.x, p.y};
    }

    Core::MWSoundManager* sound = nullptr;
    Core::MWPoolManager* pools = nullptr;
    Vec2 finger;
};

} // namespace Mirrowen::Extensions::Testing
