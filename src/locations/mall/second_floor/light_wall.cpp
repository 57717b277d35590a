/*
 * Plays a timed run of lights over columns that move independently. Play lights the first row,
 * starts one endless routine for each column with more than one light, and sets Stop to come after
 * duration. Stop is the common way back to rest, used at start, at the end of a run and on
 * destruction.
 */
#include "locations/mall/second_floor/light_wall.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {
namespace {
void SwitchOn(const Ref<Engine::SceneObject>& light, bool on) {
    if (light)
        light->SetActive(on);
}
} // namespace

// A run is not kept: a restart finds the wall at rest, every light on.
void MWCMallWaveEffect::WhenStarted() {
    Stop();
}

void MWCMallWaveEffect::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Play();
}

void MWCMallWaveEffect::Play() {
    // A second run would put two routines on the same column, so taps during a run are ignored.
    if (isPlaying)
        return;
    isPlaying = true;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].rows.empty())
            continue;
        SwitchOn(columns[c].rows[0], true);
        if (columns[c].rows.size() > 1)
            Engine::StartRoutine(*this, PlayRows(c, 1));
    }
    After(*this, duration, &MWCMallWaveEffect::Stop);
}

// A light a step: on and one down, or off and one up, as a coin falls.
Routine MWCMallWaveEffect::PlayRows(std::size_t column, std::size_t i) {
    for (;;) {
        co_await Seconds(delay);
        // Looked up anew after each wait, so no reference into the columns is held while the
        // routine sleeps.
        const std::vector<Ref<Engine::SceneObject>>& rows = columns[column].rows;
        // Play starts this only for columns with at least two lights, which keeps the unsigned
        // subtraction from wrapping.
        const std::size_t last = rows.size() - 1;
        i = std::min(i, last);
        // In a column of four, row 1 leads to 0 when switched on and to 2 when switched off; at
        // the ends the index stays at 0 or 3.
        if (Engine::GameRandom().Value() <= 0.5f) {
            SwitchOn(rows[i], true);
            i = i > 0 ? i - 1 : 0;
        } else {
            SwitchOn(rows[i], false);
            i = std::min(i + 1, last);
        }
    }
}

void MWCMallWaveEffect::Stop() {
    // The row routines have no end of their own. They are stopped before the lights go on, so none
    // can switch one off afterwards.
    Engine::StopAllRoutines(*this);
    isPlaying = false;
    for (const Column& column : columns)
        for (const Ref<Engine::SceneObject>& light : column.rows)
            SwitchOn(light, true);
}

void MWCMallWaveEffect::WhenDestroyed() {
    Stop();
}

MW_STRUCT(MWCMallWaveEffect::Column, rows);
MW_REGISTER(MWCMallWaveEffect, MWInteractive) {
    MW_FIELDS(MWCMallWaveEffect, columns, duration, delay);
    type.Field<&MWCMallWaveEffect::isPlaying>("isPlaying").NotStored();
}

} // namespace Mirrowen::Locations
