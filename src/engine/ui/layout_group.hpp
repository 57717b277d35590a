// Row and column layouts: place the active child widgets one after another from their preferred sizes (a widget's
// content, else its current size), each frame or when asked. A disabled layout leaves its children where they are.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/text.hpp"

namespace Mirrowen::Engine {

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool controlWidth = false, controlHeight = false; // set the children's sizes, not only their places
    bool expandWidth = false, expandHeight = false;   // share out the free room among the children
    bool reflowEachFrame = true;

    // Places the children now.
    void Reflow();

protected:
    explicit LayoutGroup(bool row) : row_(row) {}

private:
    void LateInFrame() override;
    bool row_;
    // Kept between reflows, so that a layout placed each frame allocates nothing once it has its children.
    std::vector<Ref<RectTransform>> children_;
    std::vector<Vec2> sizes_;
};

class RowLayout : public LayoutGroup {
public:
    RowLayout() : LayoutGroup(true) {}
};

class ColumnLayout : public LayoutGroup {
public:
    ColumnLayout() : LayoutGroup(false) {}
};

} // namespace Mirrowen::Engine
