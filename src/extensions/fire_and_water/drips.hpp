// Lets its drops fall one after another from where it hangs, one every two to four seconds; after the last, one
// call gathers them all back, hidden, and the round begins again. Before every room save the drops are put back
// under it, so none is saved lying about.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWERainDrop;

class MWERaindropController : public MWBehaviour {
public:
    std::vector<Core::RGameObject> rainRCompList; // the drops, bound again after a load
    std::vector<Ref<MWERainDrop>> rainDrops;
    int current = 0; // the next drop to fall

    void DropRain();

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (HasStarted())
            HandleBeforeSave();
    }

private:
    void HandleBeforeSave();
    void ScheduleNext();
    void PutBack(MWERainDrop& drop) const;

    TimedCall next; // the next drop, or the gathering
};

} // namespace Mirrowen::Extensions
