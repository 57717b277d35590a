// Things that take new colours from a palette at each tap: balloons, shop signs, a row of lamps. The colours come in
// order, shuffled, at random, at random but each new, or one random colour for all. The things' own colours may join
// the palette when it starts.
#pragma once

#include <utility>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallChangeColor : public MWInteractive {
public:
    enum class Mode : int { Sequence = 0, Shuffle = 1, Random = 2, UniqueRandom = 3, CommonRandom = 4 };

    std::vector<Ref<Engine::SpriteRenderer>> item; // what is recoloured
    std::vector<Color> color;                      // the palette
    Mode mode = Mode::Sequence;
    bool addItemsColor = false;      // the things' own colours join the palette at start
    bool addToBeggining = false;     // ... at its front
    bool uniqueColors = false;       // ... only those not in it yet, and those already in it move to the front
    bool sameColorForChilds = false; // a colour goes to every shown picture below a thing too
    int index = 0;                   // where the order of Sequence stands

    // Applies the mode once, as a tap does.
    void SetColors();
    void Sequence();
    void Shuffle();
    void Random();
    void UniqueRandom();
    void CommonRandom();
    void SetColor(const Ref<Engine::SpriteRenderer>& target, Color c);
    // A place of the list whose colour differs from currentColor, from a random start onwards; the start itself
    // when none differs.
    static int GetUniqueRandom(const std::vector<Color>& tempColor, Color currentColor);
    void AddItems();
    void AddUniqueItems();
    void AddCommonItems();
    void AddItemsToList(const std::vector<Color>& itemsColor);

    template <class T>
    static void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
        std::swap(list[indexA], list[indexB]);
    }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCMallChangeColor);
};

} // namespace Mirrowen::Locations
