/*
 * Turns an ObjectGraph into the bytes of a stream by way of a queue. Enqueue gives a record its
 * number in the stream and puts it in line; Stream writes the header and then the records from the
 * front, while Value adds those they refer to, until the line is empty. Numbers follow the order
 * of first use and are unrelated to the ids in the graph. A shared or cyclic record is written
 * once, and a record that the root does not lead to is left out.
 */
#include <deque>
#include <type_traits>

#include "platform/storage/object_stream.h"
#include "platform/storage/object_stream_codes.h"

namespace bv {
namespace {

using namespace nrbf;

/// Writes breadth first: strings where they are first used, objects and arrays after whatever refers to them.
class Writer {
public:
    explicit Writer(const ObjectGraph& graph) : _graph(graph) {}

    std::string Stream() && {
        constexpr std::int32_t kNoRoot = 0, kNoHeaders = -1;
        // The root is enqueued before the header is put, because the header holds its number,
        // which is 1.
        const std::int32_t root = IsNull(_graph.root) ? kNoRoot : Enqueue(std::get<RecordId>(_graph.root));
        Put(RecordType::SerializedStreamHeader, root, kNoHeaders, kMajorVersion, kMinorVersion);
        for (; !_waiting.empty(); _waiting.pop_front()) Record(_waiting.front());
        Put(RecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    template <class... Fields>
    void Put(Fields... fields) {
        // Fields are appended as raw bytes without padding, so the type of an argument decides its
        // width in the stream. Hence the casts of sizes to 32 bits at the calls.
        static_assert((std::is_scalar_v<Fields> && ...));
        (_bytes.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 gives
        // AC, then 300 >> 7 = 2 gives 02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        _bytes += text;
    }

    std::int32_t Enqueue(RecordId record) {
        // A number means that the record is written or in line, so it is not queued again.
        // References may thus come before their record.
        if (!_ids.contains(record)) {
            _ids[record] = ++_lastId;
            _waiting.push_back(record);
        }
        return _ids[record];
    }

    void Record(RecordId id) {
        const StreamRecord& record = _graph.records.at(id);
        switch (record.kind) {
            case StreamRecord::Kind::String:
                Put(RecordType::BinaryObjectString, _ids[id]);
                PutText(record.text);
                break;
            case StreamRecord::Kind::Object: ObjectHead(_ids[id], *record.type); break;
            case StreamRecord::Kind::Array: ArrayHead(_ids[id], record.type->type, record.values.size()); break;
        }
        // The values follow the head directly, in the order in which it named the members. A
        // string has none.
        for (const StreamValue& value : record.values) std::visit([this](auto held) { Value(held); }, value);
    }

    void ObjectHead(std::int32_t id, const StreamClass& type) {
        // The first object of a class describes it in full, and later ones just give that object's
        // number.
        if (const auto [first, isFirst] = _described.try_emplace(&type, id); !isFirst) {
            return Put(RecordType::ClassWithId, id, first->second);
        }
        // Libraries are records of their own and cannot stand inside the head, so they go out
        // before it starts. The lookups with `at` further down rely on this.
        DeclareLibrary(type.type);
        for (const auto& member : type.members) DeclareLibrary(member.type);

        const bool system = type.type.library.empty();
        Put(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(type.type.name);
        Put(static_cast<std::int32_t>(type.members.size()));
        // Names, type codes and details are three separate blocks, hence three loops over the same
        // members.
        for (const auto& member : type.members) PutText(member.name);
        for (const auto& member : type.members) Put(BinaryTypeOf(member.type));
        for (const auto& member : type.members) AdditionalInfo(member.type);
        if (!system) Put(_libraries.at(type.type.library));
    }

    void ArrayHead(std::int32_t id, const StreamType& item, std::size_t length) {
        constexpr std::int32_t kRank = 1;
        DeclareLibrary(item);
        Put(RecordType::BinaryArray, id, BinaryArrayType::Single, kRank, static_cast<std::int32_t>(length),
            BinaryTypeOf(item));
        AdditionalInfo(item);
    }

    void DeclareLibrary(const StreamType& type) {
        if (type.library.empty() || _libraries.contains(type.library)) return;
        // Libraries draw on the same counter as records, so their numbers do not collide.
        Put(RecordType::BinaryLibrary, _libraries[type.library] = ++_lastId);
        PutText(type.library);
    }

    static BinaryType BinaryTypeOf(const StreamType& type) {
        if (type.kind == StreamType::Kind::String) return BinaryType::String;
        if (type.kind != StreamType::Kind::Class) return BinaryType::Primitive;
        return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    }

    void AdditionalInfo(const StreamType& type) {
        switch (type.kind) {
            case StreamType::Kind::Boolean: return Put(PrimitiveType::Boolean);
            case StreamType::Kind::Int32: return Put(PrimitiveType::Int32);
            case StreamType::Kind::Int64: return Put(PrimitiveType::Int64);
            case StreamType::Kind::String: return;
            case StreamType::Kind::Class:
                PutText(type.name);
                if (!type.library.empty()) Put(_libraries.at(type.library));
        }
    }

    void Value(std::monostate) { Put(RecordType::ObjectNull); }
    // Written bare, with the width of the type that is held: 1, 4 or 8 bytes. The value must match
    // the type its class declares, as nothing here compares them and a reader would lose its
    // place.
    void Value(std::integral auto primitive) { Put(primitive); }
    void Value(RecordId id) {
        if (_ids.contains(id) || _graph.records.at(id).kind != StreamRecord::Kind::String) {
            return Put(RecordType::MemberReference, Enqueue(id));
        }
        // The number must be set before Record, which looks it up. From then on the string is
        // referred to, even if the same object uses it again.
        _ids[id] = ++_lastId;
        Record(id);
    }

    const ObjectGraph& _graph;
    std::string _bytes;
    std::int32_t _lastId = 0;
    std::map<RecordId, std::int32_t> _ids;
    std::map<std::string, std::int32_t> _libraries;
    std::map<const StreamClass*, std::int32_t> _described;  // by the first object of each class
    std::deque<RecordId> _waiting;
};

}  // namespace

std::string WriteObjectStream(const ObjectGraph& graph) {
    return Writer(graph).Stream();
}

}  // namespace bv
