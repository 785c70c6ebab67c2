/*
 * Builds graphs of records, and walks ones that came from a stream. In a walk, references are
 * resolved by Fetch, which finds the record by id, compares its kind and class with what the
 * caller expects, and charges its size to one budget for the whole walk. A record reached twice is
 * therefore paid for twice, which also ends a walk round a cycle of records that have a size.
 */
#include "platform/storage/object_graph.h"

#include <utility>

#include "engine/core/log.h"

namespace bv {
namespace {

/// A stream of real records unfolds to about three times its size.
constexpr std::size_t kMaxUnfolding = 32;

}  // namespace

StreamClass ListClass(const StreamType& item) {
    const StreamType count{StreamType::Kind::Int32};
    // ListItems takes members by position, so `_items` must stay first and `_size` second.
    return {{.name = fmt::format("System.Collections.Generic.List`1[[{}, {}]]", item.name, item.library)},
            {{"_items", item.Array()}, {"_size", count}, {"_version", count}}};
}

RecordId ObjectGraph::Add(StreamRecord record) {
    // The first id is 1. Numbering by size needs a graph from which nothing was erased.
    const RecordId id{static_cast<std::int32_t>(records.size() + 1)};
    records.emplace(id, std::move(record));
    return id;
}

GraphWalk::GraphWalk(const ObjectGraph& graph, std::size_t streamBytes)
    : _graph(graph), _bytesLeft(streamBytes * kMaxUnfolding) {}

std::span<const StreamValue> GraphWalk::Members(const StreamValue& object, const StreamClass& type) {
    // A null object is not let through here: it holds no id, so Fetch throws an InvalidCast.
    return Fetch(object, StreamRecord::Kind::Object, &type).values;
}

std::string GraphWalk::Text(const StreamValue& string) {
    return IsNull(string) ? "" : Fetch(string, StreamRecord::Kind::String, nullptr).text;
}

std::span<const StreamValue> GraphWalk::ArrayItems(const StreamValue& array, const StreamClass& item) {
    if (IsNull(array)) return {};
    return Fetch(array, StreamRecord::Kind::Array, &item).values;
}

std::span<const StreamValue> GraphWalk::ListItems(const StreamValue& list, const StreamClass& type,
                                                  const StreamClass& item) {
    if (IsNull(list)) return {};
    const auto members = Members(list, type);
    const auto room = ArrayItems(members[0], item);
    const auto size = As<std::int32_t>(members[1]);
    if (size < 0 || std::cmp_greater(size, room.size())) {
        Throw<StreamError>("A stored list claims {} items in an array of {}", size, room.size());
    }
    // The array may have spare room: with 4 slots and a size of 3, the first 3 are given.
    return room.first(size);
}

const StreamRecord& GraphWalk::Fetch(const StreamValue& reference, StreamRecord::Kind kind,
                                     const StreamClass* type) {
    const auto found = _graph.records.find(As<RecordId>(reference));
    if (found == _graph.records.end()) throw StreamError("A stored reference leads nowhere");
    const StreamRecord& record = found->second;
    // Classes are compared by address, so a caller must pass the very StreamClass that the record
    // points to.
    if (record.kind != kind || record.type != type) {
        Throw<InvalidCast>("A stored value is not the expected {}", type ? type->type.name : "string");
    }
    const std::size_t bytes = record.text.size() + record.values.size() * sizeof(StreamValue);
    // Compared before subtracting, since the unsigned budget would wrap round to a huge one.
    if (bytes > _bytesLeft) throw StreamError("The stored graph unfolds beyond its size");
    _bytesLeft -= bytes;
    return record;
}

}  // namespace bv
