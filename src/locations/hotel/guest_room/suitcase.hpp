// The open suitcase: a carousel of clothes, shoes and hats. One piece at a time stands on it; the arrows step to the
// previous or next one. A piece taken out folds up and the one before it shows; a piece put in is the one shown. It
// takes only things to wear, and keeps nothing of its own: the room keeps what lies in it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSuitcase : public MWBehaviour {
public:
    Ref<Engine::AudioClip> changeClothes;
    Ref<MWClickableObject> leftBtn, rightBtn;

    int curNum() const { return curNum_; }
    void SetCurNum(int n) { curNum_ = n; }
    Ref<MWSocket> ClothSocket() const { return clothSocket; }
    // num < 0 or > 0 with next steps back or on; otherwise num, when it is an index, is the piece to show.
    void ShowCloths(int num, bool next);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSuitcase);
    bool IgnoreNotCloth(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleLeft();
    void HandleRight();
    void ChangeSound();
    void HandleRemove(Ref<MWDraggableObject> draggable);
    void HandleAdd(Ref<MWDraggableObject> draggable);
    Routine Added(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> clothSocket;
    int curNum_ = 0;
};

} // namespace Mirrowen::Locations
