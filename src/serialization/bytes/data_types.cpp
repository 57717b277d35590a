/*
 * Keeps the table of data-type codes and lets a reader step over a stored value knowing just its
 * code. SkipData looks the code up and hands the input to that entry's Skip, which works out the
 * length from the bytes themselves.
 */
#include "serialization/bytes/data_types.hpp"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Mirrowen::TaggedSerialization {

void StringDataTypeLogic::Skip(SerializerInput& input) const {
    // The prefix is the count of two-byte units plus one: 6 means 5 units, so 10 bytes are
    // skipped, and 0 has nothing after it. As unsigned, a negative prefix becomes huge and fails
    // the limit below, which also keeps the doubled count within an int32.
    const auto n = static_cast<std::uint32_t>(input.Read7BitEncodedInt());
    if (n == 0)
        return;
    if (n - 1 > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() / 2))
        throw DamagedDataError(kReadPastStream);
    input.Skip(static_cast<std::int32_t>(2 * (n - 1)));
}

void SizedBlockDataTypeLogic::Skip(SerializerInput& input) const {
    EndObject end;
    if (input.BeginReadSize(end))
        input.EndObject(end);
}

void IdentifiedBlockDataTypeLogic::Skip(SerializerInput& input) const {
    EndObject end;
    if (!input.BeginReadSize(end))
        return;
    input.EndObject(end);
    // These four bytes lie after the block's end and are there just when BeginReadSize found a
    // block.
    input.Skip(4);
}

DataTypesDatabase::DataTypesDatabase() {
    entries_.reserve(32);
    // Codes follow from position in the table, so moving or inserting a line here changes the
    // codes of the types after it, and data already stored would be read as other types.
    Register<ByteDataTypeLogic>();
    Register<SByteDataTypeLogic>();
    Register<CharDataTypeLogic>();
    Register<BooleanDataTypeLogic>();
    Register<Int16DataTypeLogic>();
    Register<Int32DataTypeLogic>();
    Register<Int64DataTypeLogic>();
    Register<UInt16DataTypeLogic>();
    Register<UInt32DataTypeLogic>();
    Register<UInt64DataTypeLogic>();
    Register<SingleDataTypeLogic>();
    Register<DoubleDataTypeLogic>();
    Register<StringDataTypeLogic>();
    Register<ArrayDataTypeLogic>();
    Register<ObjectDataTypeLogic>();
}

DataType DataTypesDatabase::Add(std::unique_ptr<IDataTypeLogic> logic) {
    if (entries_.size() >= 255)
        throw std::length_error("To many data types!");
    const auto code = static_cast<DataType>(entries_.size() + 1);
    logic->SetValue(code);
    entries_.push_back(std::move(logic));
    return code;
}

const IDataTypeLogic* DataTypesDatabase::GetForType(DataType code) const {
    // Codes start at 1, so code 1 is entry 0 and the last valid code equals the table's size.
    if (code == DataTypeNone || code > entries_.size())
        return nullptr;
    return entries_[code - 1].get();
}

void DataTypesDatabase::SkipData(DataType code, SerializerInput& input) const {
    const auto* logic = GetForType(code);
    // Without an entry the value's length is unknown, so reading cannot go on past it.
    if (!logic)
        throw DamagedDataError(fmt::format("Unknown data type {}", code));
    logic->Skip(input);
}

} // namespace Mirrowen::TaggedSerialization
