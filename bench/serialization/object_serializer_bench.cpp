// Writing and reading 10,000 records of a dozen mixed fields through the object serializer, against the same
// records in cereal's binary archive.
#include <benchmark/benchmark.h>

#include <cereal/archives/binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/reflect/register.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization::Bench {

struct Record {
    std::int32_t id = 0;
    std::int32_t room = 0;
    std::int64_t stamp = 0;
    float x = 0, y = 0, scale = 1;
    double weight = 0;
    bool visible = true;
    bool locked = false;
    std::uint8_t layer = 0;
    std::string name;
    std::vector<std::int32_t> tags;

    // cereal calls this one template for writing and for reading, so the order of the fields is
    // the format. A field added here belongs in the MW_STRUCT list below too, or the two sides
    // would no longer carry the same data.
    template <class Archive>
    void serialize(Archive& a) {
        a(id, room, stamp, x, y, scale, weight, visible, locked, layer, name, tags);
    }
};
MW_STRUCT(Record, id, room, stamp, x, y, scale, weight, visible, locked, layer, name, tags);

std::vector<Record> MakeRecords() {
    std::vector<Record> records(10000);
    // Record 20, for example, gets room 3, x 10, y -10, layer 0, visible true, the name "figure
    // 20" and the tags {20, 2, 3}; scale and locked keep their defaults.
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& r = records[i];
        r.id = static_cast<std::int32_t>(i);
        r.room = static_cast<std::int32_t>(i % 17);
        // Too large for 32 bits, so the stamp needs its wide type.
        r.stamp = 638000000000000000 + static_cast<std::int64_t>(i);
        r.x = static_cast<float>(i) * 0.5f;
        r.y = -r.x;
        r.weight = static_cast<double>(i) / 3;
        r.visible = i % 3 != 0;
        r.layer = static_cast<std::uint8_t>(i % 5);
        r.name = "figure " + std::to_string(i);
        r.tags = {static_cast<std::int32_t>(i), 2, 3};
    }
    return records;
}

const std::vector<Record>& Records() {
    static const std::vector<Record> records = MakeRecords();
    return records;
}

TaggedSerializer& Ours() {
    // One serializer serves every write and read, so creating it is paid for on first use only.
    static const auto serializer = TaggedSerializer::CreateDefault();
    return *serializer;
}

std::vector<std::uint8_t> WriteOurs() {
    FileInterface::MemoryStream stream;
    SerializerOutput out(64 * 1024, &stream);
    Ours().Serialize(out, Records());
    // Whatever the output still buffers has to reach the stream before its bytes are taken, or the
    // end of the records would be missing.
    out.Flush();
    return stream.TakeBytes(); // handed over, as the cereal string is moved out below
}

void BM_WriteOurs(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteOurs());
    // Measured on one more write after the loop, outside the time.
    state.counters["bytes"] = static_cast<double>(WriteOurs().size());
}
BENCHMARK(BM_WriteOurs)->Name("write/ours")->Unit(benchmark::kMillisecond);

void BM_ReadOurs(benchmark::State& state) {
    // Written once before the loop, so only reading is timed.
    const auto bytes = WriteOurs();
    for (auto _ : state) {
        // A new stream each round starts again at the first byte, and the vector below starts
        // empty, so each round also pays for allocating its records, as the cereal read does.
        FileInterface::MemoryStream stream(bytes);
        SerializerInput in(64 * 1024, &stream);
        std::vector<Record> records;
        Ours().TryDeserialize(in, records);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_ReadOurs)->Name("read/ours")->Unit(benchmark::kMillisecond);

std::string WriteCereal() {
    std::ostringstream out;
    {
        // The block ends the archive before the string is taken, since a cereal archive may finish
        // its output only when destroyed.
        cereal::BinaryOutputArchive archive(out);
        archive(Records());
    }
    // Calling str() on an rvalue moves the buffer out instead of copying it, which keeps a copy of
    // the whole output out of the time.
    return std::move(out).str();
}

void BM_WriteCereal(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCereal());
    state.counters["bytes"] = static_cast<double>(WriteCereal().size());
}
BENCHMARK(BM_WriteCereal)->Name("write/cereal")->Unit(benchmark::kMillisecond);

void BM_ReadCereal(benchmark::State& state) {
    const std::string bytes = WriteCereal();
    for (auto _ : state) {
        // The string stream takes its own copy of the bytes, and that copy is part of the time.
        std::istringstream in(bytes);
        cereal::BinaryInputArchive archive(in);
        std::vector<Record> records;
        archive(records);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_ReadCereal)->Name("read/cereal")->Unit(benchmark::kMillisecond);

} // namespace Mirrowen::TaggedSerialization::Bench
