// What a carried object holds for one socket tag: where it sits in such a socket (the anchor, as a local position
// under the socket or its target), turned and mirrored how, and whether it only senses such sockets.
#pragma once

#include <cstdint>
#include <string>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/vec.hpp"

namespace Mirrowen::Core {

enum class FlipDirection : std::uint8_t { None = 0, FlipX = 1, FlipY = 2, Both = 3 };

struct MWSocketTag {
    SensitiveType socketTag;
    Engine::Vec2 offset;
    float rotate = 0; // degrees about z
    FlipDirection flipping = FlipDirection::None;
    // Senses such sockets but is never received by a release.
    bool onlyDetectHover = false;
    Engine::Ref<Engine::AudioClip> enterClip;

    MWSocketTag() = default;
    MWSocketTag(SensitiveType tag, Engine::Vec2 offset_, float rotate_, bool hover)
        : socketTag(std::move(tag)), offset(offset_), rotate(rotate_), onlyDetectHover(hover) {}

    // The tag name with every backslash replaced by "-".
    std::string ToString() const {
        std::string s = socketTag.name;
        for (char& c : s)
            if (c == '\\')
                c = '-';
        return s;
    }
};

} // namespace Mirrowen::Core
