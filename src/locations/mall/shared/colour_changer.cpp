/*
 * Recolours a list of sprites from a palette. A tap or the registered operation runs SetColors,
 * which picks one of five ways to choose colours, and each of them paints through SetColor. At
 * start the sprites' own colours may first be merged into the palette. The palette and index live
 * on between taps, so Shuffle's new order and Sequence's place carry over to the next one.
 */
#include "locations/mall/shared/colour_changer.hpp"

#include <algorithm>

#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

bool Exactly(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Compares the squared distance, so colours less than 0.00001 apart count as the same. This allows
// for rounding in a colour read back from a sprite.
bool Near(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

// The result is used as an index, from 0 to count - 1. Callers make sure that count is not 0.
int Draw(std::size_t count) {
    return Engine::GameRandom().Range(0, static_cast<int>(count));
}

} // namespace

void MWCMallChangeColor::WhenStarted() {
    if (addItemsColor)
        AddItems();
}

void MWCMallChangeColor::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    SetColors();
}

void MWCMallChangeColor::SetColors() {
    if (color.empty())
        return;
    switch (mode) {
    case Mode::Sequence:
        return Sequence();
    case Mode::Shuffle:
        return Shuffle();
    case Mode::Random:
        return Random();
    case Mode::UniqueRandom:
        return UniqueRandom();
    case Mode::CommonRandom:
        return CommonRandom();
    }
}

void MWCMallChangeColor::Sequence() {
    if (color.empty())
        return;
    for (const Ref<Engine::SpriteRenderer>& target : item) {
        // The index moves on before it is used: from 0 with three colours, two things get colours
        // 1 and 2, and at the next tap 0 and 1. A negative index also starts again at 0.
        index = index + 1 >= static_cast<int>(color.size()) || index + 1 < 0 ? 0 : index + 1;
        SetColor(target, color[static_cast<std::size_t>(index)]);
    }
}

void MWCMallChangeColor::Shuffle() {
    // Reorders the palette itself, not a copy. Things beyond the palette's length keep their
    // colour.
    Core::MWUtilities::Shuffle(color);
    for (std::size_t i = 0; i < item.size() && i < color.size(); ++i)
        SetColor(item[i], color[i]);
}

void MWCMallChangeColor::Random() {
    if (color.empty())
        return;
    for (const Ref<Engine::SpriteRenderer>& target : item)
        SetColor(target, color[static_cast<std::size_t>(Draw(color.size()))]);
}

void MWCMallChangeColor::UniqueRandom() {
    // Colours are taken out of a copy, so no palette entry is given twice in one tap. When they
    // run out, the remaining things keep what they have.
    std::vector<Color> left = color;
    for (const Ref<Engine::SpriteRenderer>& target : item) {
        if (left.empty())
            break;
        const Color current = target ? target->GetColor() : Color{};
        const auto at = static_cast<std::size_t>(GetUniqueRandom(left, current));
        SetColor(target, left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void MWCMallChangeColor::CommonRandom() {
    if (color.empty())
        return;
    const Color c = color[static_cast<std::size_t>(Draw(color.size()))];
    for (const Ref<Engine::SpriteRenderer>& target : item)
        SetColor(target, c);
}

int MWCMallChangeColor::GetUniqueRandom(const std::vector<Color>& tempColor, Color currentColor) {
    if (tempColor.empty())
        return 0;
    const int start = Draw(tempColor.size());
    int i = start;
    // Walks on from the random start and wraps round: in a list of three, starting at 2 on the
    // current colour, it tries 0 next. Back at the start it gives up, so a thing may keep its
    // colour when nothing else is left.
    while (Near(tempColor[static_cast<std::size_t>(i)], currentColor)) {
        i = (i + 1) % static_cast<int>(tempColor.size());
        if (i == start)
            break;
    }
    return i;
}

void MWCMallChangeColor::SetColor(const Ref<Engine::SpriteRenderer>& target, Color c) {
    if (!target)
        return;
    if (!sameColorForChilds)
        return target->SetColor(c);
    // Hidden sprites are passed over and keep their old colour.
    for (const Ref<Engine::SpriteRenderer>& r : target->Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
        r->SetColor(c);
}

void MWCMallChangeColor::AddItems() {
    if (uniqueColors)
        AddUniqueItems();
    else
        AddCommonItems();
}

void MWCMallChangeColor::AddCommonItems() {
    std::vector<Color> found;
    for (const Ref<Engine::SpriteRenderer>& target : item)
        if (target)
            found.push_back(target->GetColor());
    AddItemsToList(found);
}

// A colour already in the palette moves to its front instead of joining it again.
void MWCMallChangeColor::AddUniqueItems() {
    std::vector<Color> found;
    for (const Ref<Engine::SpriteRenderer>& target : item) {
        if (!target)
            continue;
        const Color c = target->GetColor();
        const auto at = std::find_if(color.begin(), color.end(), [&](Color p) { return Exactly(p, c); });
        if (at == color.end())
            found.push_back(c);
        else
            Swap(color, 0, static_cast<std::size_t>(at - color.begin()));
    }
    AddItemsToList(found);
}

void MWCMallChangeColor::AddItemsToList(const std::vector<Color>& itemsColor) {
    // Inserted as one block, so the colours keep the things' order at either end. At the front
    // they come before any colour AddUniqueItems has just moved there.
    color.insert(addToBeggining ? color.begin() : color.end(), itemsColor.begin(), itemsColor.end());
}

MW_ENUM(MWCMallChangeColor::Mode, Sequence, Shuffle, Random, UniqueRandom, CommonRandom);

MW_REGISTER(MWCMallChangeColor, MWInteractive) {
    MW_FIELDS(MWCMallChangeColor, item, color, mode, addItemsColor, addToBeggining, uniqueColors, sameColorForChilds,
              index);
    type.Operation<&MWCMallChangeColor::SetColors>("SetColors");
}

} // namespace Mirrowen::Locations
