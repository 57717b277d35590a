// The hospital's shower: the tap runs its frames forward to turn the water on and back to turn it off. The head hangs
// on its hose and can be pulled about inside its box; let go, it glides home. While the water runs and the camera
// shows the bathroom, every 3 s whoever stands in the spray is washed: a doll loses her shampoo bubbles, a pet its
// bubbles and its dirt, and their washable surfaces sparkle clean.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
class SortingGroup;
class TargetJoint2D;
} // namespace Mirrowen::Engine
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHospitalShower : public MWBehaviour {
public:
    static constexpr float washInterval = 3;

    Ref<MWClickableObject> shower;    // the head
    Ref<Engine::Transform> startLine; // the hose's fixed end; its children are the links
    float lengthX = 3, lengthY = 3;   // the box the head is pulled about in,
    float offsetX = 0, offsetY = 0;   // centred this far from the shower
    Vec2 origin;                      // the spray's centre, from the head
    Vec2 boxSize;
    float angle = 0; // degrees
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Extensions::MWEClickObjectAnimation> anim; // the tap
    Ref<Engine::AudioClip> sound;

    Vec2 Origin() const;
    bool IsOn() const { return isOn; }
    bool Returning() const { return moveBack.IsRunning(); }

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    void HandleDown();
    void HandleDrag(Vec2 position);
    void HandleUp();
    void HandleStart() { StopParticle(); }
    void HandleEnd() { StartParticle(); }
    void ChangeRoom(const Core::RoomInformations& room);
    void StartParticle();
    void StopParticle();
    void MoveLine();
    void Wash();
    void HomeAgain();
    Routine YMoveBack();

    Ref<Engine::LineRenderer> line;
    Ref<Engine::SortingGroup> sr;
    Ref<MWAudioController> aud;
    std::vector<Ref<Engine::Transform>> points;
    bool isOn = false;
    float checkTime = 0;
    Ref<Engine::TargetJoint2D> target;
    std::string thisRoom, curRoom;
    RoutineSlot moveBack;
};

} // namespace Mirrowen::Locations
