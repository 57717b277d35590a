#include "engine/object/object.hpp"

#include "engine/object/id_index.hpp"
#include "engine/object/object_table.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

namespace {
// Never destroyed: objects that statics hold may go while statics are destroyed, and take their ids out then.
IdIndex& Ids() {
    static auto* index = new IdIndex;
    return *index;
}
} // namespace

// Made before every other static of the program and gone after them all, so that objects that statics make or
// destroy find it; every reference's check reads it, so it is reached with no guard to test first.
ObjectTable ObjectTable::instance_ __attribute__((init_priority(101)));

ObjectTable& ObjectTable::Get() {
    return instance_;
}

ObjectTable::ObjectTable() {
    slots_.emplace_back(); // slot 0 is the empty reference
    Publish();
}

ObjectTable::~ObjectTable() {
    Detail::objectSlots = {};
    Detail::NoteDeparture();
}

void ObjectTable::Publish() const {
    Detail::objectSlots = {slots_.data(), static_cast<std::uint32_t>(slots_.size())};
}

void ObjectTable::Add(Object* object) {
    std::uint32_t index;
    if (freeHead_) {
        index = freeHead_;
        freeHead_ = slots_[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        Publish();
    }
    slots_[index].object = object;
    object->slot_ = index;
    if (nextId_ == -1 || nextId_ == 0)
        nextId_ = 1;
    object->id_ = nextId_++;
    Ids().Insert(object->id_, object);
    ++live_;
}

void ObjectTable::Remove(Object* object) {
    Slot& s = slots_[object->slot_];
    s.object = nullptr;
    ++s.generation;
    Detail::NoteDeparture();
    s.nextFree = freeHead_;
    freeHead_ = object->slot_;
    Ids().Erase(object->id_);
    --live_;
}

Object* ObjectTable::Find(ObjectId id) const {
    return Ids().Find(id);
}

Object::Object() {
    ObjectTable::Get().Add(this);
}

Object::~Object() {
    ObjectTable::Get().Remove(this);
}

const TypeInfo& Object::LookUpType() const {
    type_ = &TypeRegistry::Get().Of(typeid(*this));
    return *type_;
}

Object* Object::FindById(ObjectId id) {
    Object* o = ObjectTable::Get().Find(id);
    return o && !o->destroyed_ ? o : nullptr;
}

void RefBase::ThrowMissing(bool empty) {
    throw MissingReference(empty ? "the reference is empty" : "the object it refers to has been destroyed");
}

} // namespace Mirrowen::Engine
