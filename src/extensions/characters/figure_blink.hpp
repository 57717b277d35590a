// The blink of a figure's eyes (a doll's or a pet's): open for 5 to 9 s, shut for 0.2 s, over and over. Each half
// plans the other as a timed call of the figure's own registered operation, "CloseEyes" or "OpenEyes", which scenes
// and alarms call by name too. A sleeping figure's eyes stay shut. A lock keeps the eyes as they are shown; it is
// taken after the attempt, so a figure locked one way is not moved the other way until it is unlocked.
// `Look` is the figure's visual record, with OpenEyes() and CloseEyes().
#pragma once

namespace Mirrowen::Engine {
class Component;
}

namespace Mirrowen::Extensions {

class FigureBlink {
public:
    template <class Look>
    void Open(Engine::Component& figure, Look& look, bool asleep) {
        if (!asleep && !locked)
            look.OpenEyes();
        PlanClose(figure);
    }
    template <class Look>
    void Close(Engine::Component& figure, Look& look) {
        if (!locked)
            look.CloseEyes();
        PlanOpen(figure);
    }
    // The cycle started afresh from open or shut eyes, then the lock taken.
    template <class Look>
    void RestartOpen(Engine::Component& figure, Look& look, bool asleep, bool lock) {
        Cancel(figure);
        Open(figure, look, asleep);
        locked = lock;
    }
    template <class Look>
    void RestartClosed(Engine::Component& figure, Look& look, bool lock) {
        Cancel(figure);
        Close(figure, look);
        locked = lock;
    }
    bool Locked() const { return locked; }

private:
    static void PlanClose(Engine::Component& figure);
    static void PlanOpen(Engine::Component& figure);
    static void Cancel(Engine::Component& figure);

    bool locked = false;
};

} // namespace Mirrowen::Extensions
