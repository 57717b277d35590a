// An electric wool clipper: held, it buzzes and its blade shakes; moved over a sheep it shears a tuft of wool off
// the sheep's spawner at most every half second, and the tuft falls beside the sheep. Over water it does nothing.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWoolClipper : public MWInteractive {
public:
    Ref<Engine::AudioClip> loopSound;
    Core::MWSocketTag sheepSocket; // its tag names the sheep's socket
    bool wasStarted = false;       // the clipper runs

    // Cuts no tuft until Reset, which comes half a second after a cut.
    void Reset() { alreadyCalled = false; }
    bool IsOnSheep() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWEWoolClipper);
    void Shear(MWSocket& socket);
    void TuftSpawned(Ref<MWDraggableObject> tuft);

    Ref<Engine::SceneObject> top; // the moving blade
    Ref<MWAudioController> ac;
    bool isOn = false;
    bool alreadyCalled = false;
};

} // namespace Mirrowen::Extensions
