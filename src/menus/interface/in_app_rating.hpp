// The store's rating window, as the game asks for it: whether the store would show one now, and the request itself.
// The store decides whether the window really appears. A store build installs its own; the default knows no store
// and never shows a window.
#pragma once

#include <memory>

namespace Mirrowen::Menus {

class InAppRating {
public:
    virtual ~InAppRating() = default;
    virtual bool CanShowRatingWindow() = 0;
    virtual void RequestRatingWindow() = 0;

    static InAppRating& Current();
    // Replaces the store's side, for tests and store builds; null restores the default.
    static void Set(std::unique_ptr<InAppRating> rating);
};

} // namespace Mirrowen::Menus
