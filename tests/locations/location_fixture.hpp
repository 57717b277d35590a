// A room for a location's behaviours: the game camera and managers, real touches, and a floor along the bottom of the
// view (y -3.4; the view reaches from -3.84 to 3.84 and from x -6.8 to 6.8).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using Engine::Ref;
using Engine::TouchScript;
using Engine::Vec2;

class LocationTest : public Extensions::Testing::ExtensionsTest {
protected:
    LocationTest() {
        sound = new Core::MWSoundManager();
        sound->HandleAwake();
    }
    ~LocationTest() override {
        if (sound && !sound->IsDestroyed())
            Engine::DestroyImmediate(*sound);
        Core::MWSoundManager::Instance = nullptr;
    }
    // A second of silence under a name.
    static Ref<Engine::AudioClip> Clip(const char* name) {
        return Ref<Engine::AudioClip>(Engine::AudioClip::Create(name, 44100, 1, 44100));
    }
    // An object by its path, or by its name wherever it lies now (a thing put down moves under the floor).
    Engine::SceneObject& Named(const std::string& path) {
        if (path.find('/') != std::string::npos)
            return Find(path);
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* r : s->Roots())
                if (Engine::SceneObject* o = Under(*r, path))
                    return *o;
        throw std::runtime_error("no object " + path);
    }
    template <class T>
    T& Component(const std::string& path) {
        return *Named(path).Get<T>();
    }
    Core::MWDraggableObject& Thing(const std::string& path) { return Component<Core::MWDraggableObject>(path); }
    // Frames with real time for a worker (a video decoder), until the test holds; false after about two seconds.
    template <class Test>
    bool FramesUntil(Test test) {
        for (int i = 0; i < 400 && !test(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return test();
    }
    // Whether any controller of the scene plays the clip, those a thing keeps for its own use too.
    bool Sounding(const Ref<Engine::AudioClip>& clip) {
        for (const Ref<Core::MWAudioController>& c :
             Core::MWUtilities::FindAllComponentsOfType<Core::MWAudioController>())
            if (c->IsPlaying())
                if (const Ref<Engine::AudioSource> source = c->Source(); source && source->Clip() == clip)
                    return true;
        return false;
    }
    // Whether a controller of the sound manager plays the clip.
    bool Playing(const Ref<Engine::AudioClip>& clip) {
        if (const auto* pool = sound->Pool(*clip))
            for (const Ref<Core::MWAudioController>& c : *pool)
                if (c && c->IsPlaying())
                    return true;
        return false;
    }
    // The camera manager's word that the camera went into a room of that name.
    void EnterRoom(const char* name) {
        Core::RoomInformations room;
        room.RoomName = name;
        Core::MWCameraManager::Instance->onRoomChanged(room);
        Frames(1);
    }
    // A short press and release at a point of the world.
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(2);
    }

    // A finger that presses, drags to `to` and stays there; Release lets go.
    void Press(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        finger = at;
    }
    void DragTo(Vec2 to, int steps = 8) {
        const Vec2 from = finger;
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        finger = to;
    }
    // Brings what the finger holds so that its place is at `to`: a lifted thing rides above the finger.
    void BringTo(Core::MWBehaviour& held, Vec2 to) {
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - held.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    void Release() {
        TouchScript::Up(1, Pixel(finger));
        Frames(2);
    }

    Vec2 finger{0, 0};
    Core::MWSoundManager* sound = nullptr;

private:
    static Engine::SceneObject* Under(Engine::SceneObject& o, const std::string& name) {
        if (o.Name() == name && !o.IsDestroyPending())
            return &o;
        Engine::Transform& t = o.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
            if (Engine::SceneObject* found = Under(t.Child(i)->Owner(), name))
                return found;
        return nullptr;
    }
};

} // namespace Mirrowen::Locations::Testing
