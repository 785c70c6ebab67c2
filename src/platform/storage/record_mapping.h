/*
 * Converts a plain struct to an object stream and back, driven by a table of fields that each
 * carry a pair of closures. Writing goes from `Write` to `Store`, which asks each field for its
 * value and adds the finished object to the graph. Reading goes from `Read` to `Load`, which hands
 * each field its value by position. Vectors of structs recurse into the mapping of the item type,
 * so that mapping has to be built first.
 */
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/storage/object_stream.h"

namespace bv {

/// How a plain struct is stored in an object stream: its class name, and its members in order.
/// Graphs and other mappings point into it, so it is made once and stays where it is.
template <class Record>
class RecordMapping {
public:
    struct Field {
        StreamClass::Member member;
        std::function<StreamValue(ObjectGraph&, const Record&)> store;
        std::function<void(GraphWalk&, const StreamValue&, Record&)> load;
        std::vector<const StreamClass*> classes;  // that its value may hold
    };

    // `_class` is declared ahead of `_listClass` and must stay so, because the list class is built
    // from its type. The default value of `_classes` is in place before the body runs, so the body
    // adds to this mapping's own two classes.
    RecordMapping(std::string name, std::string library, std::vector<Field> fields)
        : _class{{.name = std::move(name), .library = std::move(library)}},
          _listClass(ListClass(_class.type)),
          _fields(std::move(fields)) {
        // Keeps `_class.members` in the order of `_fields`; `Store` and `Load` match values to
        // members by that order alone. Two fields with the same item type add its classes twice.
        for (const Field& field : _fields) {
            _class.members.push_back(field.member);
            _classes.insert(_classes.end(), field.classes.begin(), field.classes.end());
        }
    }
    RecordMapping(const RecordMapping&) = delete;

    std::string Write(const Record& root) const {
        ObjectGraph graph;
        graph.root = Store(graph, root);
        return WriteObjectStream(graph);
    }

    /// None for a null root. Throws a `StreamError` unless the stream holds just this record and what it owns.
    std::optional<Record> Read(std::string_view bytes) const {
        const ObjectGraph graph = ReadObjectStream(bytes, _classes);
        if (IsNull(graph.root)) return std::nullopt;
        GraphWalk walk(graph, bytes.size());
        return Load(walk, graph.root);
    }

    // The kinds of member.
    static Field Member(std::string name, bool Record::*field) { return Primitive(name, Kind::Boolean, field); }
    static Field Member(std::string name, std::int32_t Record::*field) {
        return Primitive(name, Kind::Int32, field);
    }
    static Field Member(std::string name, std::int64_t Record::*field) {
        return Primitive(name, Kind::Int64, field);
    }

    // A string becomes a record of its own, and the field's value is the id that `Add` returns.
    static Field Member(std::string name, std::string Record::*field) {
        return {{std::move(name), {Kind::String}},
                [=](ObjectGraph& graph, const Record& from) { return graph.Add({.text = from.*field}); },
                [=](GraphWalk& walk, const StreamValue& value, Record& to) { to.*field = walk.Text(value); }};
    }

    template <class Item>
    static Field Array(std::string name, std::vector<Item> Record::*field) {
        // The closures go on using `item` after this returns, so `Mapping()` has to give a
        // reference to a mapping that lives on. Its class list is copied here, so it must already
        // be complete.
        const RecordMapping<Item>& item = Item::Mapping();
        return {
            {std::move(name), item._class.type.Array()},
            [field, &item](ObjectGraph& graph, const Record& from) { return item.StoreArray(graph, from.*field); },
            [field, &item](GraphWalk& walk, const StreamValue& value, Record& to) {
                to.*field = item.LoadAll(walk, walk.ArrayItems(value, item._class));
            },
            item._classes};
    }

    template <class Item>
    static Field List(std::string name, std::vector<Item> Record::*field) {
        // Differs from `Array` in the object wrapped around the array, which is why reading needs
        // both the list class and the item class.
        const RecordMapping<Item>& item = Item::Mapping();
        return {
            {std::move(name), item._listClass.type},
            [field, &item](ObjectGraph& graph, const Record& from) { return item.StoreList(graph, from.*field); },
            [field, &item](GraphWalk& walk, const StreamValue& value, Record& to) {
                to.*field = item.LoadAll(walk, walk.ListItems(value, item._listClass, item._class));
            },
            item._classes};
    }

private:
    // `Array` and `List` use private members of `RecordMapping<Item>`, which is a different class
    // from this one.
    template <class>
    friend class RecordMapping;
    using Kind = StreamType::Kind;

    template <class Value>
    static Field Primitive(const std::string& name, Kind kind, Value Record::*field) {
        return {{name, {kind}},
                [=](ObjectGraph&, const Record& from) { return from.*field; },
                [=](GraphWalk&, const StreamValue& value, Record& to) { to.*field = GraphWalk::As<Value>(value); }};
    }

    // Adds children before their owner, since the fields store their records first. A struct with
    // a string and then an array of two flat items gives string, item, item, array, struct.
    RecordId Store(ObjectGraph& graph, const Record& record) const {
        StreamRecord object{StreamRecord::Kind::Object, &_class};
        for (const Field& field : _fields) object.values.push_back(field.store(graph, record));
        return graph.Add(std::move(object));
    }

    // An empty vector gives an array record without values, not a null.
    RecordId StoreArray(ObjectGraph& graph, const std::vector<Record>& records) const {
        StreamRecord array{StreamRecord::Kind::Array, &_class};
        for (const Record& record : records) array.values.emplace_back(Store(graph, record));
        return graph.Add(std::move(array));
    }

    RecordId StoreList(ObjectGraph& graph, const std::vector<Record>& records) const {
        const auto size = static_cast<std::int32_t>(records.size());
        // Three records give the values {array id, 3, 3}. They have to follow the members of
        // `ListClass` in number and order.
        return graph.Add({StreamRecord::Kind::Object, &_listClass, {StoreArray(graph, records), size, size}});
    }

    Record Load(GraphWalk& walk, const StreamValue& object) const {
        // `values[i]` belongs to `_fields[i]`, so there must be a value for each field.
        const auto values = walk.Members(object, _class);
        Record record;
        for (std::size_t i = 0; i < _fields.size(); ++i) _fields[i].load(walk, values[i], record);
        return record;
    }

    std::vector<Record> LoadAll(GraphWalk& walk, std::span<const StreamValue> objects) const {
        std::vector<Record> records;
        for (const StreamValue& object : objects) records.push_back(Load(walk, object));
        return records;
    }

    StreamClass _class, _listClass;
    std::vector<Field> _fields;
    std::vector<const StreamClass*> _classes{&_class, &_listClass};
};

}  // namespace bv
