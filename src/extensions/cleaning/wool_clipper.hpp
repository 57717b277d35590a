// An electric wool clipper: held, it buzzes and its blade shakes; moved over a sheep it shears a tuft of wool off
// the sheep's spawner at most every half second, and the tuft falls beside the sheep. Over water it does nothing.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEWoolClipper : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> loopSound;
    Core::MWSocketTag sheepSocket; // its tag names the sheep's socket
    bool wasStarted = false;       // the clipper runs

    // Cuts no tuft until Reset, which comes half a second after a cut.
    void Reset() { alreadyCalled = false; }
    bool IsOnSheep() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerHold(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;

private:
    MW_REFLECTED(MWEWoolClipper);
    void Shear(Core::MWSocket& socket);
    void TuftSpawned(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> tuft);

    Ref<Engine::SceneObject> top; // the moving blade
    Ref<Core::MWAudioController> ac;
    bool isOn = false;
    bool alreadyCalled = false;
};

} // namespace Mirrowen::Extensions
