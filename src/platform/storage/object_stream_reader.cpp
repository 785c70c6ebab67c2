/*
 * Turns the bytes of a stream into an ObjectGraph in one forward pass. Stream checks the header
 * and loops over the top records; Record reads an id and leaves the rest to Contents, which goes
 * through Object or Array to Value, and Value comes back to Record for a nested one. They all take
 * from the same `_rest`, so the order of the reads is the format itself. Layouts and library names
 * are kept by id, because later records refer back to them. References stay plain ids and are not
 * followed here.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "platform/storage/object_stream.h"
#include "platform/storage/object_stream_codes.h"

namespace bv {
namespace {

using namespace nrbf;

// Value and Record call each other, so this bounds the stack that a stream can use. Top records
// have depth 0.
constexpr int kMaxNesting = 32;

/// Writers may give a library with or without its version, culture and key, also inside a generic type's name.
std::string WithoutVersion(std::string_view name) {
    const std::size_t start = name.find(", Version=");
    if (start == name.npos) return std::string(name);
    // Cuts up to the next closing bracket, or to the end if there is none: `List[[A, B,
    // Version=1]]` becomes `List[[A, B]]`. Without the min, a missing bracket would make substr
    // throw.
    return std::string(name.substr(0, start)).append(name.substr(std::min(name.find(']', start), name.size())));
}

std::optional<PrimitiveType> PrimitiveOf(const StreamType& type) {
    switch (type.kind) {
        case StreamType::Kind::Boolean: return PrimitiveType::Boolean;
        case StreamType::Kind::Int32: return PrimitiveType::Int32;
        case StreamType::Kind::Int64: return PrimitiveType::Int64;
        default: return std::nullopt;
    }
}

/// How this stream lays out the members of a class.
struct Layout {
    // Slots stand in the order of the stream, while `member` is the index in the StreamClass. If a
    // stream names `_size` before `_items`, its first slot has member 1.
    struct Slot {
        std::size_t member;
        std::optional<PrimitiveType> bare;  // a primitive that stands without a record around it
    };

    const StreamClass* type;
    std::vector<Slot> slots;
};

// What follows a type code: `bare` for a primitive, a name for a class, and a library too unless
// it is a system class. The views point into the input.
struct TypeInfo {
    std::optional<PrimitiveType> bare;
    std::string_view name, library;
};

class Reader {
public:
    Reader(std::string_view bytes, std::span<const StreamClass* const> known)
        : _rest(bytes), _size(bytes.size()), _itemsLeft(bytes.size()), _known(known) {}

    ObjectGraph Stream() && {
        Require(Get<RecordType>() == RecordType::SerializedStreamHeader, "no header");
        const auto root = Get<RecordId>();
        Get<std::int32_t>();  // the headers of a remote call
        // The operands of && run from left to right, so the major version is taken before the
        // minor one.
        Require(Get<std::int32_t>() == kMajorVersion && Get<std::int32_t>() == kMinorVersion, "an unknown version");
        for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) Record(type, 0);
        // An id of 0 without any record is how a null root is written, and the root then stays
        // null. Once there are records, 0 is taken as an id like another.
        if (root != RecordId{0} || !_graph.records.empty()) _graph.root = root;
        return std::move(_graph);
    }

private:
    [[noreturn]] void Fail(std::string_view fault) const {
        // The position is the number of bytes taken so far, so it lies behind the field that was
        // read last.
        Throw<StreamError>("Damaged object stream: {} at byte {}", fault, _size - _rest.size());
    }

    void Require(bool holds, std::string_view fault) const {
        if (!holds) Fail(fault);
    }

    std::string_view Take(std::size_t count) {
        Require(count <= _rest.size(), "an early end");
        // The exchange moves `_rest` past the taken bytes and gives the old view, which is then
        // cut to `count`.
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    template <class Field>
    Field Get() {
        Field field;
        // Copied, because a field may lie at any address. An enumeration can come out with a
        // number that has no name, which is why the switches here have a way to Fail.
        std::memcpy(&field, Take(sizeof field).data(), sizeof field);
        return field;
    }

    std::size_t Count(std::size_t most) {
        const auto count = Get<std::int32_t>();
        Require(count >= 0 && std::cmp_less_equal(count, most), "a count out of range");
        return count;
    }

    std::string_view Text() {
        std::uint64_t length = 0;
        // The length comes in groups of 7 bits, lowest first, and a set high bit says that more
        // follow. The bytes C8 01 give 0x48 + (1 << 7) = 72 + 128 = 200. Five bytes are the limit,
        // and their 35 bits need the 64-bit sum.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t byte = Get<std::uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return Take(length);
        }
        Fail("an endless length");
    }

    StreamValue Primitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return Get<std::uint8_t>() != 0;
            case PrimitiveType::Int32: return Get<std::int32_t>();
            case PrimitiveType::Int64: return Get<std::int64_t>();
        }
        Fail("an unexpected primitive");
    }

    /// Libraries may be declared before any record.
    RecordType NextRecord() {
        RecordType type;
        while ((type = Get<RecordType>()) == RecordType::BinaryLibrary) {
            const auto id = Get<std::int32_t>();
            const std::string_view name = Text();
            // Just the part before the first comma is kept, so that `Lib, Version=1` is compared
            // as `Lib` in CheckLibrary.
            Require(_libraries.emplace(id, name.substr(0, name.find(','))).second, "a repeated library id");
        }
        return type;
    }

    std::string_view Library() {
        const auto found = _libraries.find(Get<std::int32_t>());
        Require(found != _libraries.end(), "an undeclared library");
        return found->second;
    }

    TypeInfo AdditionalInfo(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return {.bare = Get<PrimitiveType>()};
            case BinaryType::SystemClass: return {.name = Text()};
            // Braced initializers run in order, so the name is taken before the library id that
            // follows it.
            case BinaryType::Class: return {.name = Text(), .library = Library()};
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray: return {};
        }
        Fail("an unexpected member type");
    }

    const StreamClass& KnownClass(std::string_view name) const {
        const std::string wanted = WithoutVersion(name);
        for (const StreamClass* known : _known) {
            if (WithoutVersion(known->type.name) == wanted) return *known;
        }
        throw InvalidCast("The object stream holds an unexpected class");
    }

    static void CheckLibrary(const StreamClass& type, std::string_view library) {
        // A known class without a library accepts one from anywhere. A class with a library
        // refuses a system record, which arrives here with none.
        if (type.type.library.empty() || WithoutVersion(type.type.library) == library) return;
        Throw<InvalidCast>("The stored {} is from another library", type.type.name);
    }

    Layout MemberNames(const StreamClass& type) {
        Require(std::cmp_equal(Get<std::int32_t>(), type.members.size()), "a wrong number of members");
        Layout layout{&type};
        while (layout.slots.size() < type.members.size()) {
            const auto member = std::ranges::find(type.members, Text(), &StreamClass::Member::name);
            Require(member != type.members.end(), "an unknown member");
            const std::size_t index = member - type.members.begin();
            // The count matches and the names are known, so without repeats each member has
            // exactly one slot, and Object leaves no value unfilled.
            Require(std::ranges::count(layout.slots, index, &Layout::Slot::member) == 0, "a repeated member");
            layout.slots.push_back({index, PrimitiveOf(member->type)});
        }
        return layout;
    }

    const Layout& ClassLayout(RecordType record, RecordId id) {
        if (record == RecordType::ClassWithId) {
            // The id is that of an earlier object whose record described the class. Its own id was
            // already read by Record.
            const auto found = _layouts.find(Get<RecordId>());
            Require(found != _layouts.end(), "an undescribed class");
            return found->second;
        }
        Layout layout = MemberNames(KnownClass(Text()));
        if (record == RecordType::ClassWithMembersAndTypes ||
            record == RecordType::SystemClassWithMembersAndTypes) {
            // The type codes of the members come first as one block, and their details follow in
            // the same order.
            const std::string_view types = Take(layout.slots.size());
            for (std::size_t i = 0; i < types.size(); ++i) {
                // The details of class members are read just to get past them. The stream's own
                // primitive type replaces the one from the known class, so that the right number
                // of bytes is taken; if the two differ, GraphWalk::As throws when the member is
                // asked for.
                layout.slots[i].bare = AdditionalInfo(static_cast<BinaryType>(types[i])).bare;
            }
        }
        const bool hasLibrary =
            record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes;
        CheckLibrary(*layout.type, hasLibrary ? Library() : "");
        // Stored before the members are read, so an object nested in this one can already refer to
        // the layout. The map keeps the returned reference good while nested records add theirs.
        return _layouts.emplace(id, std::move(layout)).first->second;
    }

    StreamRecord Object(const Layout& layout, int depth) {
        StreamRecord object{StreamRecord::Kind::Object, layout.type, std::vector<StreamValue>(layout.slots.size())};
        std::size_t nulls = 0;
        for (const auto& [member, bare] : layout.slots) {
            // A run of nulls may cover several slots in a row, but a bare primitive has no null
            // form and cannot lie within one.
            Require(!bare || nulls == 0, "a null primitive");
            object.values[member] = bare ? Primitive(*bare) : Value(nulls, depth);
        }
        Require(nulls == 0, "too many nulls");
        return object;
    }

    StreamRecord Array(int depth) {
        Require(Get<BinaryArrayType>() == BinaryArrayType::Single && Get<std::int32_t>() == 1,
                "an unexpected array shape");
        // A run of nulls takes no room in the stream, so all arrays draw on one allowance.
        const std::size_t length = Count(_itemsLeft);
        // With 100 bytes of input, an array of 60 leaves 40, and a second array of 60 is refused
        // before any memory is set aside for it.
        _itemsLeft -= length;
        const TypeInfo item = AdditionalInfo(Get<BinaryType>());
        StreamRecord array{StreamRecord::Kind::Array, &KnownClass(item.name), std::vector<StreamValue>(length)};
        CheckLibrary(*array.type, item.library);
        std::size_t nulls = 0;
        for (StreamValue& value : array.values) value = Value(nulls, depth);
        Require(nulls == 0, "too many nulls");
        return array;
    }

    /// A member or an item. `nulls` is what is left of a run of nulls.
    StreamValue Value(std::size_t& nulls, int depth) {
        // While a run lasts, nothing is read. A run of 3 gives a null now and leaves 2 for the
        // caller's next two values.
        if (nulls == 0) {
            switch (const RecordType type = NextRecord()) {
                case RecordType::MemberReference: return Get<RecordId>();
                case RecordType::MemberPrimitiveTyped: return Primitive(Get<PrimitiveType>());
                case RecordType::ObjectNull: nulls = 1; break;
                case RecordType::ObjectNullMultiple256: nulls = Get<std::uint8_t>(); break;
                // This bound merely refuses absurd numbers. Whether the run fits its object or
                // array is checked by Object and Array when they end.
                case RecordType::ObjectNullMultiple: nulls = Count(_size); break;
                default: return Record(type, depth + 1);
            }
            Require(nulls > 0, "an empty run of nulls");
        }
        --nulls;
        return {};
    }

    RecordId Record(RecordType type, int depth) {
        Require(depth <= kMaxNesting, "records nested too deeply");
        const auto id = Get<RecordId>();
        // Contents runs before the insertion, so nested records enter the graph ahead of the one
        // around them. The outer value holds just their id, as if they had been given by
        // reference.
        Require(_graph.records.emplace(id, Contents(type, id, depth)).second, "a repeated object id");
        return id;
    }

    StreamRecord Contents(RecordType type, RecordId id, int depth) {
        switch (type) {
            case RecordType::BinaryObjectString: return {.text = std::string(Text())};
            case RecordType::BinaryArray: return Array(depth);
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return Object(ClassLayout(type, id), depth);
            default: Fail("an unexpected record");
        }
    }

    std::string_view _rest;
    std::size_t _size, _itemsLeft;
    std::span<const StreamClass* const> _known;
    // The names are views into the input, which must stay in place until Stream returns.
    std::map<std::int32_t, std::string_view> _libraries;
    std::map<RecordId, Layout> _layouts;
    ObjectGraph _graph;
};

}  // namespace

// The graph has its own copies of the texts, but its records point to the classes in `known`,
// which must outlive it.
ObjectGraph ReadObjectStream(std::string_view bytes, std::span<const StreamClass* const> known) {
    return Reader(bytes, known).Stream();
}

}  // namespace bv
