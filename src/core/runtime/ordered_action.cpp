/*
 * Sorts callbacks as they are added, so that Invoke only has to walk the list from front to back.
 * Adding and removing agree on a key of target and method, and Invoke works on a copy of the list.
 */
#include "core/runtime/ordered_action.hpp"

#include "engine/log/log.hpp"

namespace Mirrowen::Core {

void OrderedAction::Insert(Detail::OrderedEntry key, Delegate call) {
    const int order = key.order;
    orderedActions.insert(Detail::InsertionPoint(orderedActions, order), Entry{std::move(key), std::move(call)});
}

void OrderedAction::RemoveFirst(const void* target, const void* method) {
    for (auto it = orderedActions.begin(); it != orderedActions.end(); ++it)
        if (it->key.target == target && it->key.method == method) {
            orderedActions.erase(it);
            return;
        }
}

void OrderedAction::Add(int order, void (*fn)(bool&)) {
    // A free function has no object, so its address stands as the target beside a null method;
    // Remove searches for the same pair.
    Insert({order, reinterpret_cast<const void*>(fn), nullptr, {}, false}, fn);
}

void OrderedAction::Remove(void (*fn)(bool&)) {
    RemoveFirst(reinterpret_cast<const void*>(fn), nullptr);
}

void OrderedAction::Invoke() {
    // A callback may unsubscribe itself or others; this call goes on with the list as it stood.
    const std::vector<Entry> snapshot = orderedActions;
    bool stop = false;
    for (const Entry& e : snapshot) {
        // Null both for a destroyed owner and for a callback without one, so hasOwner has to tell
        // them apart.
        const Engine::Object* target = e.key.hasOwner ? e.key.owner.Live() : nullptr;
        if (e.call && (!e.key.hasOwner || target)) {
            try {
                e.call(stop);
            } catch (...) {
                Engine::ReportException(target, "an ordered callback");
            }
        }
        // Reached after an exception too: a callback that set the flag before it threw still ends
        // the invocation.
        if (stop)
            break;
    }
}

} // namespace Mirrowen::Core
