// The one way game parts report analytics events. The pipe knows no analytics service: it hands each event, at once
// and in subscription order, to whoever listens. An event raised while nobody listens is lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

class AnalyticEventPipe : public Engine::DataAsset {
public:
    // One named parameter with exactly one value: a text, a 64-bit integer or a 64-bit real.
    class AnalyticParameter {
    public:
        AnalyticParameter(std::string name, std::string value)
            : parameterName(std::move(name)), stringValue(std::move(value)) {}
        AnalyticParameter(std::string name, const char* value)
            : AnalyticParameter(std::move(name), std::string(value)) {}
        AnalyticParameter(std::string name, std::int64_t value) : parameterName(std::move(name)), longValue(value) {}
        AnalyticParameter(std::string name, int value) : AnalyticParameter(std::move(name), std::int64_t{value}) {}
        AnalyticParameter(std::string name, double value) : parameterName(std::move(name)), doubleValue(value) {}

        std::string parameterName;
        std::optional<std::string> stringValue;
        std::optional<std::int64_t> longValue;
        std::optional<double> doubleValue;
    };
    using Parameters = std::vector<AnalyticParameter>;

    void InvokeSimpleEvent(const std::string& eventName);
    // Listeners get the very list passed here.
    void InvokeCustomEvent(const std::string& eventName, const Parameters& parameters);

    Engine::Event<const std::string&, const Parameters&> OnInvokedCustomEvent;
    Engine::Event<const std::string&> OnInvokedSimpleEvent;
};

} // namespace Mirrowen::Core
