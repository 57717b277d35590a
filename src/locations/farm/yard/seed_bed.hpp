// A seed bed: a tap digs it, and a dug bed takes up to three plants; another tap fills it in again, unless a living
// plant grows in it (a withered one goes with the soil). Whether it is dug is not kept: a bed starts undug unless a
// plant grows in it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESprout;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFarmHouseSeedArea : public MWBehaviour {
public:
    static constexpr int DugCapacity = 3;

    Ref<MWClickableObject> clickable;
    Ref<Engine::AudioClip> digHoleSound;
    bool isPlowed = false;

    void Plow();
    void UnPlow();

protected:
    void WhenStarted() override;

private:
    void Tapped();
    void Close();
    Ref<Extensions::MWESprout> Sprout() const;

    Ref<MWSocket> seedArea;
    Ref<Engine::SpriteRenderer> dirt;
    Ref<Extensions::MWESprout> tempSprout;
};

} // namespace Mirrowen::Locations
