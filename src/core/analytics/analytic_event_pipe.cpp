/*
 * Both calls raise the matching event directly with the caller's own references and store nothing,
 * so a handler that needs the name or parameters later must copy them.
 */
#include "core/analytics/analytic_event_pipe.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(AnalyticEventPipe, Engine::DataAsset);

void AnalyticEventPipe::InvokeSimpleEvent(const std::string& eventName) {
    if (OnInvokedSimpleEvent.HasHandlers())
        OnInvokedSimpleEvent.Raise(eventName);
}

void AnalyticEventPipe::InvokeCustomEvent(const std::string& eventName, const Parameters& parameters) {
    if (OnInvokedCustomEvent.HasHandlers())
        OnInvokedCustomEvent.Raise(eventName, parameters);
}

} // namespace Mirrowen::Core
