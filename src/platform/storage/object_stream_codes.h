/*
 * Holds the numbers that mark records, types and the version in a stream. The underlying types
 * count as much as the values, because writer and reader copy these constants byte for byte.
 */
#pragma once

#include <bit>
#include <cstdint>

// The enumerations of MS-NRBF, under its names, for the writer and the reader.
namespace bv::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

// Numbered by position, from Primitive at 0 to ObjectArray at 5, so a new name in between would
// shift the rest.
enum class BinaryType : std::uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Int64 = 9 };
enum class BinaryArrayType : std::uint8_t { Single = 0 };

inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;

}  // namespace bv::nrbf
