// A puzzle piece: a board takes it only within 1 unit of its own place there; let go anywhere else, it goes back
// into its box.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPuzzle : public MWInteractive {
public:
    Ref<MWSocket> puzzleBoxSocket;
    Core::MWSocketTag puzzleBoxSocketTag;

    bool DistanceIsBiggerThanOne(Ref<MWSocket> socket);

protected:
    void WhenCreated() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Extensions
