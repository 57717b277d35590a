// The kids room's lava lamp: a tap switches it on, and its blobs bob slowly up and down with a bubbling sound; a tap
// switches it off again and the blobs sink back to where they started.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsLavaLamp : public MWBehaviour {
public:
    static constexpr float BobDepth = 0.1f, BobTime = 1;
    // The blobs' tweens share one name: switching any lamp off stops the blobs of every lamp.
    static constexpr const char* BobName = "startAnim";

    Ref<Engine::Transform> lavaLampAnim; // its children are the blobs
    Ref<Engine::AudioClip> lavaLampSwitch, lavaLampSoundLoop;

    bool IsOn() const { return isOn; }
    Ref<MWAudioController> Loop() const { return lavalLampAc; }

protected:
    void WhenStarted() override;

private:
    void Tapped();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> lavalLampAc;
    bool isOn = false;
    std::vector<Vec3> animPositions;
};

} // namespace Mirrowen::Locations
