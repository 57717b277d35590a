/*
 * Decides by tag, number or text whether a socket and a draggable ignore each other. At start each
 * component hooks its Veto to the questions of its own socket or draggable, and Veto passes the
 * other side's object to Ignores.
 */
#include "extensions/toolkit/socket_filters.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

namespace {
std::string LowerCased(std::string s) {
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
bool Has(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

bool MWEAllowFilter::Ignores(const Engine::SceneObject& other) const {
    // An unlisted tag settles nothing and falls through to the holder's values.
    if (useTag && Has(tagName, LowerCased(other.Tag())))
        return ignoreTag;
    Ref<MWEDataHolder> holder = other.Get<MWEDataHolder>();
    if (!holder)
        return false;
    // The first test switched on decides, so useString has no effect beside useInt. With "3"
    // listed and ignoreInt off, 3 gives true == false and is kept, while 5 gives false == false
    // and is ignored.
    if (useInt)
        return Has(intVal, std::to_string(holder->ints)) == ignoreInt;
    if (useString)
        return Has(stringVal, LowerCased(holder->strings)) == ignoreString;
    return false;
}

void MWEAllowDraggable::WhenStarted() {
    if (Fill(socket))
        socket->draggableIgnoreInterogations.Add<&MWEAllowDraggable::Veto>(this);
}

bool MWEAllowDraggable::Veto(Ref<Core::MWDraggableObject> draggable, Engine::Vec2) {
    return draggable && Ignores(draggable->Owner());
}

void MWEAllowSocket::WhenStarted() {
    if (Fill(draggable))
        draggable->socketIgnoreInterogations.Add<&MWEAllowSocket::Veto>(this);
}

bool MWEAllowSocket::Veto(Ref<Core::MWSocket> socket) {
    return socket && Ignores(socket->Owner());
}

MW_REGISTER(MWEAllowFilter, Core::MWBehaviour){
    MW_FIELDS(MWEAllowFilter, useTag, tagName, ignoreTag, useInt, intVal, ignoreInt)
        MW_FIELDS(MWEAllowFilter, useString, stringVal, ignoreString)} MW_REGISTER(MWEAllowDraggable, MWEAllowFilter) {
    type.Field<&MWEAllowDraggable::socket>("socket");
}
MW_REGISTER(MWEAllowSocket, MWEAllowFilter) {
    type.Field<&MWEAllowSocket::draggable>("draggable");
}

} // namespace Mirrowen::Extensions
