#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// What a binary object stream holds, as inert data: strings, objects and arrays that refer to one another by id.
namespace bv {

/// The bytes are not a stream, or not one of the expected graph.
class StreamError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The stream holds something of another type than was asked for.
class InvalidCast final : public StreamError {
public:
    using StreamError::StreamError;
};

struct StreamType {
    enum class Kind { Boolean, Int32, Int64, String, Class };

    Kind kind = Kind::Class;
    /// Both in full, and for classes only. The system's own classes have no library.
    std::string name, library;

    StreamType Array() const { return {Kind::Class, name + "[]", library}; }
};

struct StreamClass {
    struct Member {
        std::string name;
        StreamType type;
    };

    StreamType type;
    std::vector<Member> members;
};

/// The generic list of a class. Its members are its array, the count in use and the count of changes.
StreamClass ListClass(const StreamType& item);

enum class RecordId : std::int32_t {};
/// `std::monostate` is the null reference.
using StreamValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, RecordId>;

struct StreamRecord {
    enum class Kind { String, Object, Array };

    Kind kind = Kind::String;
    /// Of the object, or of the array's items. It must outlive the record.
    const StreamClass* type = nullptr;
    /// The items, or the members in the order of `type`.
    std::vector<StreamValue> values;
    std::string text;
};

struct ObjectGraph {
    StreamValue root;
    std::map<RecordId, StreamRecord> records;

    RecordId Add(StreamRecord record);
};

/// Follows the references of a graph that came from outside, and throws where they lead to the wrong thing.
///
/// Records may be shared, so a small stream could unfold without measure: a walk may fetch only a fixed multiple
/// of the stream's size.
class GraphWalk {
public:
    GraphWalk(const ObjectGraph& graph, std::size_t streamBytes);

    template <class Primitive>
    static Primitive As(const StreamValue& value) {
        if (!std::holds_alternative<Primitive>(value)) throw InvalidCast("A stored member has the wrong type");
        return std::get<Primitive>(value);
    }

    std::span<const StreamValue> Members(const StreamValue& object, const StreamClass& type);
    // A null string, array or list reads as an empty one.
    std::string Text(const StreamValue& string);
    std::span<const StreamValue> ArrayItems(const StreamValue& array, const StreamClass& item);
    std::span<const StreamValue> ListItems(const StreamValue& list, const StreamClass& type,
                                           const StreamClass& item);

private:
    const StreamRecord& Fetch(const StreamValue& reference, StreamRecord::Kind kind, const StreamClass* type);

    const ObjectGraph& _graph;
    std::size_t _bytesLeft;
};

inline bool IsNull(const StreamValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

}  // namespace bv
