// The camera scene of the touch tests with a sound manager among the managers, and tappable objects that log their
// pointer events with the frame they came in.
#pragma once

#include <string>
#include <vector>

#include "core/camera/camera_fixture.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core::Testing {

// Tests call either StartGame or StartWithSound, and sound stays null with the former.
class ClickTest : public CameraTest {
protected:
    MWSoundManager* sound = nullptr;

    // Runs before the base fixture's destructor. Instance is static and would otherwise carry a
    // dead manager into the next test.
    ~ClickTest() override {
        if (sound && !sound->IsDestroyed())
            Engine::DestroyImmediate(*sound);
        MWSoundManager::Instance = nullptr;
    }
    void StartWithSound() {
        sound = new MWSoundManager();
        auto& o = Make("Game");
        // The object stays inactive while the game manager is set up, so the manager wakes with
        // its list of managers and enableSharing already in place.
        o.SetActive(false);
        game = &o.Add<MWGameManager>();
        game->enableSharing = false;
        game->managers = {Ref<Engine::DataAsset>(camera), Ref<Engine::DataAsset>(general),
                          Ref<Engine::DataAsset>(sound)};
        o.SetActive(true);
        Frames(1);
    }
    template <class T = MWClickableObject>
    T& MakeClickable(std::string name, Vec2 at, bool background = true) {
        auto& o = Make(name);
        o.SetLayer(ToyLayer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({1, 1});
        // Picking passes over solid colliders, so without the trigger flag no finger would reach
        // the object.
        box.SetIsTrigger(true);
        T& c = o.Add<T>();
        // True makes the object wait to tell a tap from a slide; false makes it raise its events
        // at once.
        c.actAsBackground = background;
        Listen(c, name);
        return c;
    }
    // "<name> <event>" for every event of the clickable.
    void Listen(MWClickableObject& c, const std::string& name) {
        // The name is captured by value because the handlers outlive this call.
        c.OnPointerDown.Add(nullptr, [this, name](Ref<MWBehaviour>, Vec2) { log.push_back(name + " down"); });
        c.OnPointerUp.Add(nullptr, [this, name](Ref<MWBehaviour>, Vec2) { log.push_back(name + " up"); });
        c.OnPointerHold.Add(nullptr, [this, name](Ref<MWBehaviour>, Vec2) { log.push_back(name + " hold"); });
        c.OnPointerDrag.Add(nullptr, [this, name](Ref<MWBehaviour>, Vec2) { log.push_back(name + " drag"); });
    }
    static Ref<Engine::AudioClip> Clip(const char* name, float seconds) {
        // The length is given in samples of one channel: 2 seconds make 88200.
        return Ref<Engine::AudioClip>(Engine::AudioClip::Create(name, static_cast<int>(44100 * seconds), 1, 44100));
    }
};

} // namespace Mirrowen::Core::Testing
