// The size of what the game is shown on, in pixels. The window sets it; without a window it stays at the size the
// program asked for (1280 x 720 unless told otherwise), so conversions and touches work the same.
#pragma once

namespace Mirrowen::Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

} // namespace Mirrowen::Engine
