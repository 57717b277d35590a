/*
 * Tallies the values of the named variables afresh on each search and acts on the first value
 * whose tally equals searchCount. The search runs on entry, and again from Frame while everyFrame
 * keeps the action unfinished.
 */
#include "core/machines/get_exceptions.hpp"

#include <utility>

#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_COMPONENT(GetExceptions, MachineAction, intVariables, groupEvent, storedValue, searchCount, searchValue, everyFrame);

void GetExceptions::Enter() {
    Search();
    if (!everyFrame)
        Finish();
}

void GetExceptions::Search() {
    Ref<StateMachine> m = Machine();
    if (!m)
        return;
    // Values in the order first seen, with their counts; the lists are a handful long.
    std::vector<std::pair<std::int32_t, int>> counts;
    for (const std::string& name : intVariables) {
        const std::optional<std::int32_t> value = name.empty() ? std::nullopt : m->GetInt(name);
        if (!value)
            continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == *value; });
        if (it == counts.end())
            counts.emplace_back(*value, 1);
        else
            ++it->second;
    }
    // A name that yields no integer leaves the search as open as an empty name does.
    const std::optional<std::int32_t> wanted = searchValue.empty() ? std::nullopt : m->GetInt(searchValue);
    for (const auto& [value, count] : counts) {
        LogInfo("{}", value);
        LogInfo("{}", count);
        // Values 4, 7, 4 give the tallies (4, 2) and (7, 1), so a searchCount of 1 finds 7.
        // Tallies start at 1, so a searchCount of 0 matches nothing.
        if (count != searchCount || (wanted && *wanted != value))
            continue;
        // Stored before the event goes out, so whatever handles the event can already read the
        // value.
        if (!storedValue.empty())
            m->SetInt(storedValue, value);
        SendEvent(groupEvent);
        return;
    }
}

} // namespace Mirrowen::Core
