// What the camera manager needs of an object that a finger carries, beyond its pointer events: whether it rests in a
// socket, and the fall it starts when it is let go in the air.
#pragma once

namespace Mirrowen::Core {

class ICarriedObject {
public:
    virtual ~ICarriedObject() = default;
    virtual bool HaveASocketParent() const = 0;
    virtual void BeginDrop() = 0;
};

} // namespace Mirrowen::Core
