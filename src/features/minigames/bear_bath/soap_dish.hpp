// A resting place of the bear bath that takes only the things it is made for (the soap dish takes the soaps): a
// thing is taken when its name holds the name of one of them, so that copies named after a template pass too.
#pragma once

#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class ChairSocket : public Engine::Behaviour {
public:
    std::vector<Ref<MWDraggableObject>> acceptedDraggable;

    bool Accepts(const MWDraggableObject& thing) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ChairSocket);
    Required<MWSocket> currentSocket{this};
};

} // namespace Mirrowen::Features
