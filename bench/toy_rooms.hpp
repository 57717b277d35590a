// The rooms of toys that the load, save and take-down benchmarks fill.
#pragma once

#include <string>

namespace Mirrowen::Bench {

// Ten rooms sharing `count` toys out, each toy with its body, collider, draggable and share item, as a save holds
// them, under each room's "Saved". `roomFields` is written into each room's line after its name (the room's own
// components), with the room's name in place of every `$`.
inline std::string ToyRooms(int count, const std::string& roomFields = {}) {
    std::string t;
    for (int room = 0; room < 10; ++room) {
        const std::string name = "Room" + std::to_string(room);
        std::string fields;
        for (const char c : roomFields)
            fields += c == '$' ? name : std::string(1, c);
        t += "- name: " + name + "\n" + fields + "  children:\n    - name: Saved\n      children:\n";
        for (int i = room; i < count; i += 10)
            t += "        - {name: Toy" + std::to_string(i) + ", at: [" + std::to_string(i % 40) + ".5, " +
                 std::to_string(i / 40) + "], Rigidbody2D: {}, BoxCollider2D: {size: [0.5, 0.5]}, " +
                 "MWDraggableObject: {}, MWShareItem: {shareInformations: {originGame: bench, currentGame: bench, " +
                 "objectID: " + std::to_string(i + 1) + "}}}\n";
    }
    return t;
}

} // namespace Mirrowen::Bench
