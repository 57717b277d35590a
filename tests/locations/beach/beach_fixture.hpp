// A room for the beach's behaviours: the location's room, with a sea across the middle of the view (water line y 0,
// from x -6 to 6) whose waves go under its Waves object; the pool manager that takes back what goes home, rooms
// whose things are given their sounds before they start, and the sounds that play now, by their clip.
#pragma once

#include <string>
#include <string_view>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "locations/beach/sea/sea.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class BeachTest : public LocationTest {
protected:
    static constexpr const char* SeaYaml = R"(
- name: Sea
  layer: 9
  EdgeCollider2D: {points: [[-6, 0], [6, 0]]}
  SortingGroup: {sortingOrder: 20}
  MWPlacementCollider: {}
  MWCWater:
    wave: templates/beach/sea_wave
    heartPrefab: templates/beach/sea_heart
    waterEffectsContainer: {_target: ./Waves, _objectId: 6901}
    leftLimit: 1
    rightLimit: 1
  children: [{name: Waves, MWIdentifier: {ID: 6901}}]
)";

    MWCWater& Sea() { return Component<MWCWater>("Sea"); }
    // On the sea, landed: a falling thing is under the sea already, but still simulated.
    bool Floats(const std::string& name) {
        return Thing(name).GetTransform().Parent() == &Sea().GetTransform() && Thing(name).Physics()->Kinematic();
    }

    // Lifts a thing, carries it to `to`, holds it still and lets go, then runs until it lands on the sea (or a
    // second has passed).
    // `grab` is where the finger takes it, from its place.
    void DropAt(const std::string& name, Vec2 to, Vec2 grab = {0, 0}) {
        Press(Thing(name).WorldPosition() + grab);
        DragTo(to + grab);
        BringTo(Thing(name), to);
        Frames(15);
        Release();
        for (int i = 0; i < 60 && !Floats(name); ++i)
            Frames(1);
    }
    // The bottom of the thing's support collider, and of its main picture.
    float SupportBottom(const std::string& name) {
        return Thing(name).Physics()->SupportCollider()->GetBounds().Min().y;
    }
    Core::Rectangle Pictures(const std::string& name, Engine::SpriteRenderer* alone = nullptr) {
        return Core::MWUtilities::CalculateBoundsFromRenderers(Thing(name).Owner(), alone, {});
    }
    // A live wave of the sea, drawn under its Waves.
    Engine::SceneObject* Wave(const std::string& waveName) {
        for (const Ref<Engine::SceneObject>& w : Sea().waves)
            if (w && !w->IsDestroyPending() && w->Name() == waveName) {
                EXPECT_EQ(w->GetTransform().Parent(), &Named("Waves").GetTransform());
                return w.Get();
            }
        return nullptr;
    }
    BeachTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~BeachTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Room, with `setUp` run between the objects' making and their start: for the sounds a thing takes up when it
    // starts.
    template <class F>
    void RoomThen(std::string_view yaml, F setUp) {
        LoadRoom(yaml);
        setUp();
        Frames(2);
    }
    // Whether a finger holds the thing now.
    static bool Held(const Core::MWDraggableObject& thing) {
        for (const auto& finger : Core::MWCameraManager::Instance->InputsWithObjects())
            if (finger.data.holder.Get() == &thing)
                return true;
        return false;
    }
    // How many controllers play this clip now, pooled or kept by a thing.
    static int Playing(const Ref<Engine::AudioClip>& clip) {
        int n = 0;
        for (const Ref<Core::MWAudioController>& c :
             Core::MWUtilities::FindAllComponentsOfType<Core::MWAudioController>())
            if (c && c->Source() && c->Source()->Clip() == clip && c->IsPlaying())
                ++n;
        return n;
    }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
