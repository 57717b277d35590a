// A game scene for the sound and overlay tests: a game manager driving the sound manager, a camera that knows the
// current room, rooms whose music can be muted, and a scene loader over the test's own content folder.
#pragma once

#include <memory>
#include <string>

#include "core/content_fixture.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/sound/room_mute.hpp"
#include "engine/scene/scene_loader.hpp"

namespace Mirrowen::Core::Testing {

class TestRoom : public Engine::Behaviour, public IMutableRoom {
public:
    bool muted = false;
    void SetMute(bool mute) override { muted = mute; }
};

class TestCamera : public Engine::Behaviour, public IRoomMuteCamera {
public:
    Ref<TestRoom> current;
    int drops = 0;
    void DropAllObjects() override { ++drops; }
    Ref<Engine::Behaviour> CurrentMutableRoom() override { return current; }
};

class SpineTest : public ContentTest {
protected:
    SpineTest() {
        GameServices::sharing = nullptr;
        WriteContent("data/sound.yaml", "MWSoundManager: {}\n");
        loader_ = std::make_unique<Engine::SceneLoader>(world, Content());
    }
    ~SpineTest() override { MWSoundManager::Instance = nullptr; }

    // The game scene with two rooms, the first one current; `more` is added to its roots.
    void Game(const std::string& more = {}) {
        LoadScene(R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: spine}}
- {name: Game, MWGameManager: {managers: [data/sound]}}
- {name: Mute, RoomMuteBehaviour: {}}
- {name: Kitchen, TestRoom: {}}
- {name: Garden, TestRoom: {}}
- {name: Camera, TestCamera: {current: /Kitchen}}
)" + more,
                  "locations/test");
    }
    TestRoom& Room(const char* name) { return *Find(name).Get<TestRoom>(); }
    TestCamera& Camera() { return *Find("Camera").Get<TestCamera>(); }
    MWSoundManager& Sound() { return *MWSoundManager::Instance; }
    Engine::SceneLoader& Loader() { return *loader_; }

private:
    std::unique_ptr<Engine::SceneLoader> loader_;
};

} // namespace Mirrowen::Core::Testing
