// What an analytics pipe tells its listeners, one line an event: the name, then each parameter as key=value. The
// pipe is an asset that outlives a test's body, so the lines are kept in a place of their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"

namespace Mirrowen::Features::Testing {

inline std::shared_ptr<std::vector<std::string>> Hear(Core::AnalyticEventPipe& pipe) {
    auto heard = std::make_shared<std::vector<std::string>>();
    pipe.OnInvokedSimpleEvent.Add(nullptr, [heard](const std::string& name) { heard->push_back(name); });
    pipe.OnInvokedCustomEvent.Add(
        nullptr, [heard](const std::string& name, const Core::AnalyticEventPipe::Parameters& parameters) {
            std::string line = name;
            for (const auto& p : parameters)
                line += " " + p.parameterName + "=" +
                        (p.stringValue ? *p.stringValue : std::to_string(p.longValue.value_or(-1)));
            heard->push_back(line);
        });
    return heard;
}

} // namespace Mirrowen::Features::Testing
