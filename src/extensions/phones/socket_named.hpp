// Whether a socket is the one a tag names: the names are compared, not the tags.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"

namespace Mirrowen::Extensions {

inline bool IsSocketNamed(const Core::MWSocket& s, const Core::MWSocketTag& tag) {
    return s.socketTag.name == tag.socketTag.name;
}

} // namespace Mirrowen::Extensions
