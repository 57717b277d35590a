#include "engine/object/object.hpp"

#include <algorithm>
#include <bit>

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

std::uint32_t ObjectTable::LowestFree() {
    while (firstWord_ < freeWords_.size() && freeWords_[firstWord_] == 0)
        ++firstWord_;
    if (firstWord_ == freeWords_.size())
        return 0;
    const std::size_t word = firstWord_ * 64 + static_cast<std::size_t>(std::countr_zero(freeWords_[firstWord_]));
    const auto bit = static_cast<unsigned>(std::countr_zero(free_[word]));
    free_[word] &= free_[word] - 1;
    if (free_[word] == 0)
        freeWords_[firstWord_] &= ~(std::uint64_t{1} << (word % 64));
    return static_cast<std::uint32_t>(word * 64 + bit);
}

void ObjectTable::MarkFree(std::uint32_t slot) {
    const std::size_t word = slot / 64;
    if (word >= free_.size()) {
        free_.resize(word + 1);
        freeWords_.resize(word / 64 + 1);
    }
    free_[word] |= std::uint64_t{1} << (slot % 64);
    freeWords_[word / 64] |= std::uint64_t{1} << (word % 64);
    firstWord_ = std::min(firstWord_, word / 64);
}

void ObjectTable::Add(Object* object) {
    std::uint32_t index = LowestFree();
    if (index == 0) {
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
    MarkFree(object->slot_);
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
