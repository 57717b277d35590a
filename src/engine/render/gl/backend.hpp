// The drawing backend's own entry points, shared by its files: the one GL context of the process, and a window's.
#pragma once

#include <SDL2/SDL.h>

#include "engine/render/draw_list.hpp"

namespace Mirrowen::Engine::Gl {

// Makes the context current, making an off-screen one when no window gave one. False when none can be had.
bool EnsureContext();
// A window's context becomes the process's context.
void AdoptWindowContext(SDL_Window* window, SDL_GLContext context);
void ForgetWindowContext();

struct Target {
    unsigned framebuffer = 0; // 0: the window
    int width = 0, height = 0;
    // A framebuffer that holds only a part of the target (one pixel of the screen, say): its lower-left pixel lies
    // at (x, y) of the target, it is partWidth x partHeight, and it keeps what falls on it of a draw made as onto
    // the whole target. Nothing that falls beside it is drawn, so nothing there is uploaded either.
    int x = 0, y = 0;
    int partWidth = 0, partHeight = 0; // 0: the framebuffer is the whole target
    bool Whole() const { return partWidth <= 0 || partHeight <= 0; }
};

// Sets the viewport (pixels) and clears as asked, then draws the list.
void Execute(const DrawList& list, const Target& target, const int viewport[4], const Color* clear, bool blend = true);
int TakeDrawCalls();
unsigned FramebufferOf(const RenderTarget& target);

} // namespace Mirrowen::Engine::Gl
