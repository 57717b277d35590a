// The salon's drawer: a tap on it pulls it open, a tap on the open drawer pushes it shut. It is shut at every start.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestSalonDrawer : public MWBehaviour {
public:
    Ref<MWClickableObject> drawerClosedClickable, drawerOpenedClickable;
    Ref<Engine::SceneObject> closedDrawerGO, openedDrawerGO;
    Ref<Engine::AudioClip> openSound, closeSound;

    void OpenDrawer();
    void CloseDrawer();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestSalonDrawer);
    void InitSound(const Ref<Engine::AudioClip>& clip, Ref<MWAudioController>& controller);
    void Show(bool open);

    Ref<MWAudioController> openSoundAC, closeSoundAC;
};

} // namespace Mirrowen::Locations
