// Places of the pizza room that take only some things: the pizza box, which senses nothing but a pizza, and the
// worktop trays, which leave alone every thing whose name holds the word they are set to refuse.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// A tray that refuses what is named after a word: with `namee` dough it leaves Dough, DOUGH ball and MyDough alone
// and takes Cheese. An empty word refuses everything, since every name holds it.
class MWCBakeryComponentAccepter : public MWBehaviour {
public:
    std::string namee;

    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCBakeryComponentAccepter);
    Required<MWSocket> sock{this};
};

// The pizza box: only a pizza is sensed over it and taken.
class MWCBkaeryAcceptOnlyPizzaSocket : public MWBehaviour {
public:
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCBkaeryAcceptOnlyPizzaSocket);
    Required<MWSocket> sock{this};
};

} // namespace Mirrowen::Locations
