// Keeps an interface element a set distance inside the left or the right edge of the screen, and further in where a
// display cutout (a camera notch) lies on that edge at the element's height. It places itself when enabled and
// again whenever the screen turns. The desktop has no cutouts; a test or a platform names them.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Canvas;
class RectTransform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class SafeAreaPivot : public Core::MWBehaviour {
public:
    enum class PivotDirection : std::int32_t { AnchorRight = 0, AnchorLeft = 1 };
    PivotDirection _pivotDirection = PivotDirection::AnchorRight;
    float _distance = 0;

    void UpdatePos();
    // The display's cutouts, in screen pixels.
    static void SetCutouts(std::vector<Engine::Rect> cutouts) { cutouts_ = std::move(cutouts); }
    static const std::vector<Engine::Rect>& Cutouts() { return cutouts_; }

protected:
    void WhenEnabled() override;
    void EachFrame() override;

private:
    MW_REFLECTED(SafeAreaPivot);
    void AnchorRightMode(Engine::Canvas& canvas);
    void AnchorLeftMode(Engine::Canvas& canvas);
    bool landscape_ = false;
    bool placed_ = false;
    static inline std::vector<Engine::Rect> cutouts_;
};

} // namespace Mirrowen::Features
