// A small room made in code, shown until the real locations arrive: a wall, a floor, and toys to drag about.
#pragma once

namespace Mirrowen::App {

void BuildDemoRoom();

} // namespace Mirrowen::App
