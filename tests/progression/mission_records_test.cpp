/*
 * Checks that a container of daily missions is written to and read from a binary stream laid out
 * by the rules of MS-NRBF. Small functions build single records out of bytes, and constants join
 * these into whole streams of one sample, kSample. The writer's output is compared with such a
 * stream byte for byte, while the reader is given streams that are good, cut short or malformed.
 * Objects are tied together by id, so ids and the references to them must agree; id 2 is the
 * library throughout.
 */
#include "progression/missions/mission_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/record_mapping.h"

// The streams here are laid out by hand from the rules of MS-NRBF, with none of the writer's constants.
// clang-format off
namespace bv {
namespace {

using Bytes = std::string;

Bytes Raw(std::initializer_list<int> bytes) { return {bytes.begin(), bytes.end()}; }
// Little-endian, four bytes: 300 gives 2C 01 00 00. Raw narrows each value to its low byte, so no
// masking is needed, and -1 gives four bytes of FF.
Bytes Int(int n) { return Raw({n, n >> 8, n >> 16, n >> 24}); }
// The length goes before the text in groups of seven bits, lowest first, with the high bit set
// while more follow: a size of 300 becomes 172, 2. Two groups are the most this writes, so a text
// must stay below 16384 bytes.
Bytes Text(const std::string& text) {
    const int size = static_cast<int>(text.size());
    return (size < 128 ? Raw({size}) : Raw({size % 128 + 128, size / 128})) + text;
}
Bytes Names(const std::vector<std::string>& names) {
    Bytes bytes = Int(static_cast<int>(names.size()));
    for (const std::string& name : names) bytes += Text(name);
    return bytes;
}
Bytes Times(int count, const Bytes& bytes) {
    Bytes all;
    while (count-- > 0) all += bytes;
    return all;
}

// These constants are initialised from top to bottom, and later ones use earlier ones, directly or
// through the functions between them, so their order matters.
const std::string kLibrary = "Morvenex.Screens, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kMission = "Packages.Runtime.DailyMissions.DailyMissionsSaveData.Mission";
const std::string kDay = kMission + "sForDay", kContainer = kDay + "Container";
const std::string kList = "System.Collections.Generic.List`1[[" + kMission + ", " + kLibrary + "]]";
const Bytes kNull = Raw({10}), kEnd = Raw({11});

Bytes Header(int root) { return Raw({0}) + Int(root) + Int(-1) + Int(1) + Int(0); }
Bytes Library(const std::string& name = kLibrary) { return Raw({12}) + Int(2) + Text(name); }
Bytes String(int id, const std::string& text) { return Raw({6}) + Int(id) + Text(text); }
Bytes Reference(int id) { return Raw({9}) + Int(id); }
Bytes SameClass(int id, int as) { return Raw({1}) + Int(id) + Int(as); }
Bytes ArrayOf(int id, int length, const std::string& item) {
    return Raw({7}) + Int(id) + Raw({0}) + Int(1) + Int(length) + Raw({4}) + Text(item) + Int(2);
}

const Bytes kMissionNames = Names({"currentMissionName", "currencyId", "finishValue", "currentValue", "productId",
                                   "rewardCount", "isTaken", "isComplete", "groupId"});
const Bytes kDayNames = Names({"currentMissionName", "dateStart", "umberAwardsReceived", "firstShow",
                               "firstShowing", "missionsList", "productId", "isTaken", "rewardCount", "currencyId",
                               "groupId", "isComplete"});
const Bytes kListNames = Names({"_items", "_size", "_version"});

// Id, name, member names, member types, what each type needs said about it, library.
Bytes ContainerClass(int id) {
    return Raw({5}) + Int(id) + Text(kContainer) + Names({"numberMissionsDay", "missionsForDay"}) + Raw({0, 4}) +
           Raw({8}) + Text(kDay + "[]") + Int(2) + Int(2);
}
// The twelve type codes match the names in kDayNames. The details after them keep the same order,
// but cover just the nine primitives and the list's class; the two strings, code 1, add nothing.
Bytes DayClass(int id) {
    return Raw({5}) + Int(id) + Text(kDay) + kDayNames + Raw({1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0}) +
           Raw({9, 8, 1, 1}) + Text(kList) + Raw({8, 1, 8, 8, 1}) + Int(2);
}
// A system class ends without a library id of its own; the Int(2) here belongs to the type of
// _items.
Bytes ListOfMissions(int id) {
    return Raw({4}) + Int(id) + Text(kList) + kListNames + Raw({4, 0, 0}) + Text(kMission + "[]") + Int(2) +
           Raw({8, 8});
}
Bytes MissionClass(int id) {
    return Raw({5}) + Int(id) + Text(kMission) + kMissionNames + Raw({1, 0, 0, 0, 0, 0, 0, 0, 1}) +
           Raw({8, 8, 8, 8, 8, 1, 1}) + Int(2);
}

// The date has eight different bytes and its top bit set, so a swapped byte or a lost sign shows
// up. The accented name makes the length count bytes and not letters.
const MissionsForDayContainer kSample{7, {{"Día", std::int64_t(0x88DE'0102'0304'0506), 2, false, true,
    {{"Keys3", 2, 3, 1, -300, 150, false, true, "Hats"}, {"Gems500", 1, 500, 499, 12, 0, true, false, "Hats"}},
    -301, true, 900, 5, "", false}}};

// The member values of the sample's records.
Bytes Day(const Bytes& name, const Bytes& list, const Bytes& group) {
    return name + Raw({6, 5, 4, 3, 2, 1, 0xDE, 0x88}) + Int(2) + Raw({0, 1}) + list + Int(-301) + Raw({1}) +
           Int(900) + Int(5) + group + Raw({0});
}
Bytes Keys(const Bytes& name, const Bytes& group) {
    return name + Int(2) + Int(3) + Int(1) + Int(-300) + Int(150) + Raw({0, 1}) + group;
}
Bytes Gems(const Bytes& name, const Bytes& group) {
    return name + Int(1) + Int(500) + Int(499) + Int(12) + Int(0) + Raw({1, 0}) + group;
}

// Ends just before the value of missionsForDay, so whatever a case appends first becomes that
// member.
const Bytes kStart = Header(1) + Library() + ContainerClass(1) + Int(7);
// An object met as a member is written as a reference and its record follows later, while strings
// stand in place. The list thus takes id 6 before the empty group name takes 7. Equal strings are
// not shared: "Hats" is written as 12 and again as 14.
const Bytes kBreadthFirst = kStart + Reference(3) +
    ArrayOf(3, 1, kDay) + Reference(4) +
    DayClass(4) + Day(String(5, "Día"), Reference(6), String(7, "")) +
    ListOfMissions(6) + Reference(8) + Int(2) + Int(2) +
    ArrayOf(8, 2, kMission) + Reference(9) + Reference(10) +
    MissionClass(9) + Keys(String(11, "Keys3"), String(12, "Hats")) +
    SameClass(10, 9) + Gems(String(13, "Gems500"), String(14, "Hats")) + kEnd;

/// The sample with every record inside its owner, and the given array of missions.
Bytes Nested(const Bytes& missions, int size = 2) {
    return kStart + ArrayOf(3, 1, kDay) + DayClass(4) +
           Day(String(5, "Día"), ListOfMissions(6) + missions + Int(size) + Int(41), kNull) + kEnd;
}
// The first mission refers to string 12 before the second defines it, and the second has a
// negative id; the reader must accept both.
const Bytes kTwoMissions = MissionClass(9) + Keys(String(11, "Keys3"), Reference(12)) +
                           SameClass(-10, 9) + Gems(String(13, "Gems500"), String(12, "Hats"));

std::optional<MissionsForDayContainer> Read(const Bytes& bytes) {
    return MissionsForDayContainer::Mapping().Read(bytes);
}

TEST(MissionRecords, AreWrittenAsTheFormatLaysThemOut) {
    EXPECT_EQ(MissionsForDayContainer::Mapping().Write(kSample), kBreadthFirst);
}

TEST(MissionRecords, AreReadHoweverAWriterArrangesThem) {
    // Slots past _size are spare and hold nulls, singly or as a run: 2 missions and a run of 510
    // fill an array of 512. Where member types are left out, the reader has to know them itself,
    // and a boxed number brings a type code of its own. A null string reads as an empty one, as
    // the day's group shows.
    const std::pair<const char*, Bytes> cases[] = {
        {"breadth first", kBreadthFirst},
        {"bytes after the end", kBreadthFirst + "left over"},
        {"nested, with a shared string", Nested(ArrayOf(8, 2, kMission) + kTwoMissions)},
        {"a spare slot", Nested(ArrayOf(8, 3, kMission) + kTwoMissions + kNull)},
        {"a short run of spare slots", Nested(ArrayOf(8, 4, kMission) + kTwoMissions + Raw({13, 2}))},
        {"a long run of spare slots", Nested(ArrayOf(8, 512, kMission) + kTwoMissions + Raw({14}) + Int(510))},
        {"leaves first, root last",
         Header(70) + String(20, "Hats") + String(21, "Keys3") + Library() +
         MissionClass(30) + Gems(String(22, "Gems500"), Reference(20)) +
         SameClass(31, 30) + Keys(Reference(21), Reference(20)) +
         ArrayOf(40, 2, kMission) + Reference(31) + Reference(30) +
         ListOfMissions(41) + Reference(40) + Int(2) + Int(0) +
         DayClass(50) + Day(Reference(23), Reference(41), kNull) + String(23, "Día") +
         ArrayOf(60, 1, kDay) + Reference(50) + ContainerClass(70) + Int(7) + Reference(60) + kEnd},
        {"no member types, and short library names",
         Header(1) + Library("Morvenex.Screens") +
         Raw({3}) + Int(1) + Text(kContainer) + Names({"numberMissionsDay", "missionsForDay"}) + Int(2) + Int(7) +
         ArrayOf(3, 1, kDay) + Raw({3}) + Int(4) + Text(kDay) + kDayNames + Int(2) +
         Day(String(5, "Día"), Reference(6), kNull) +
         Raw({2}) + Int(6) + Text("System.Collections.Generic.List`1[[" + kMission + ", Morvenex.Screens]]") +
         kListNames + ArrayOf(8, 2, kMission) + kTwoMissions + Int(2) + Int(2) + kEnd},
        {"members reordered and boxed",
         Header(1) + Library() +
         Raw({5}) + Int(1) + Text(kContainer) + Names({"missionsForDay", "numberMissionsDay"}) + Raw({2, 2}) +
         Int(2) + Reference(3) + Raw({8, 8}) + Int(7) + kBreadthFirst.substr((kStart + Reference(3)).size())},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(EXPECT_EQ(Read(bytes), kSample));
    }
    // A root id of zero stands for no object, which is an empty result and not an error.
    EXPECT_EQ(Read(Header(0) + kEnd), std::nullopt);
}

TEST(MissionRecords, EveryTruncationIsAnError) {
    MissionsForDayContainer fortnight{0, std::vector(14, kSample.missionsForDay[0])};
    const Bytes file = MissionsForDayContainer::Mapping().Write(fortnight);
    ASSERT_EQ(Read(file), fortnight);
    // Losing just the last byte, the end record, must throw as well.
    for (std::size_t size = 0; size < file.size(); ++size) {
        ASSERT_THROW(Read(file.substr(0, size)), StreamError) << size;
    }
}

TEST(MissionRecords, HostileStreamsAreRefused) {
    const Bytes nulls = Raw({14}) + Int(400);
    // Each text is part of the expected message, so a case must fail for its own reason. The
    // string's length bytes decode to 0x7FFFFFFF, far past the end of the stream. A null within
    // the first _size slots is refused, though spare slots may hold one. The last case is small as
    // bytes, but names one mission of 10,000 letters 2001 times, some 20 million letters once
    // copied out.
    const std::pair<const char*, Bytes> cases[] = {
        {"count out of range", kStart + ArrayOf(3, 0x7FFF'FFFF, kDay) + Raw({14}) + Int(0x7FFF'FFFF) + kEnd},
        {"count out of range", kStart + ArrayOf(3, -1, kDay) + kEnd},
        {"count out of range", kStart + kNull + ArrayOf(3, 400, kDay) + nulls + ArrayOf(4, 400, kDay) + nulls},
        {"early end", kStart + Raw({6}) + Int(3) + Raw({0xFF, 0xFF, 0xFF, 0xFF, 7}) + kEnd},
        {"too deeply", kStart + Times(50'000, SameClass(3, 1) + Int(0))},
        {"too many nulls", Nested(ArrayOf(8, 3, kMission) + kTwoMissions + Raw({13, 2}))},
        {"claims 3 items", Nested(ArrayOf(8, 2, kMission) + kTwoMissions, 3)},
        {"wrong type", Nested(ArrayOf(8, 3, kMission) + kTwoMissions + kNull, 3)},
        {"leads nowhere", kStart + Reference(99) + kEnd},
        {"not the expected", kStart + ArrayOf(3, 1, kDay) + Reference(1) + kEnd},
        {"repeated object id", kStart + ArrayOf(1, 0, kDay) + kEnd},
        {"unexpected class", kStart + Raw({2}) + Int(3) + Text("System.Version") + Names({}) + kEnd},
        {"another library", Header(1) + Library("Other") + ContainerClass(1) + Int(0) + kNull + kEnd},
        {"unfolds", Nested(ArrayOf(8, 2001, kMission) + MissionClass(9) +
                           Keys(String(11, std::string(10'000, 'x')), kNull) + Times(2000, Reference(9)), 2001)},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Read(hostile.second); },
                    testing::ThrowsMessage<StreamError>(testing::HasSubstr(hostile.first)));
    }
}

}  // namespace
}  // namespace bv
