/*
 * Keeps one size for the whole program, raising a width or height below 1 to 1.
 */
#include "engine/render/screen.hpp"

namespace Mirrowen::Engine {

namespace {
int width = 1280, height = 720;
}

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}
void Screen::SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

} // namespace Mirrowen::Engine
