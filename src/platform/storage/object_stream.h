#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/storage/object_graph.h"

// The published MS-NRBF format, as far as a graph of classes, strings, integers, booleans and arrays of classes
// needs it.
namespace bv {

/// From the header record to the end record.
std::string WriteObjectStream(const ObjectGraph& graph);

/// Reads up to the end record and ignores the rest. The records may come in any order, nested or by reference.
/// Throws a `StreamError` for a damaged stream, and an `InvalidCast` for a class that is not among the known.
ObjectGraph ReadObjectStream(std::string_view bytes, std::span<const StreamClass* const> known);

}  // namespace bv
