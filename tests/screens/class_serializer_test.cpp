/*
 * Checks how saved missions are written, read, named and deleted, using real files in a temporary
 * folder. The fixture's members are built first and SetUp then provides the folder, so the
 * serializer has to look the directory up when it is used, not when it is constructed.
 */
#include "screens/state/class_serializer.h"

#include <gtest/gtest.h>

#include "engine/core/locator.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"
#include "progression/missions/mission_records.h"
#include "support/test_engine.h"

namespace bv {
namespace {

class SaveFile : public testing::Test {
protected:
    void SetUp() override { Provide<DataDirectory>(folder.Path()); }

    std::optional<MissionsForDayContainer> Load() const {
        return serializer.GetDeserializingClass<MissionsForDayContainer>();
    }

    const TemporaryDirectory folder{"save-file"};
    TestEngine engine;
    const ClassSerializer serializer{"Missions", "SavedData"};
    // The two values differ, so a comparison tells which of the writes was read back.
    const MissionsForDayContainer week{3, std::vector<MissionsForDay>(7)}, day{0, {{"Monday"}}};
};

// The failed read still creates the SavedData directory, but no file in it, and deleting the
// absent file is no error.
TEST_F(SaveFile, ReadingAnAbsentFileFailsAndLeavesNone) {
    EXPECT_THROW(Load(), std::system_error);
    EXPECT_FALSE(serializer.ExistsSerializationFile());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "SavedData"));
    EXPECT_NO_THROW(serializer.DeleteFile());
}

TEST_F(SaveFile, TheEmptyNameIsTheDefaultFile) {
    serializer.SerializingClass(week, "");
    serializer.SerializingClass(day, "Other");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SavedData/Missions.dat"));
    EXPECT_EQ(Load(), week);
    serializer.DeleteFile("Missions");
    EXPECT_FALSE(serializer.ExistsSerializationFile(""));
    EXPECT_TRUE(serializer.ExistsSerializationFile("Other"));
}

TEST_F(SaveFile, AWriteNeverTouchesTheBytesOfTheOldFile) {
    serializer.SerializingClass(week);
    // A hard link is a second name for the same bytes. Writing in place would change Old as well,
    // so finding the week there shows that the new save became a separate file.
    std::filesystem::create_hard_link(serializer.GetCurrentPath(), serializer.GetCurrentPath("Old"));
    serializer.SerializingClass(day);
    EXPECT_EQ(Load(), day);
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsForDayContainer>("Old"), week);
}

TEST_F(SaveFile, ARootOfAnotherTypeIsAnInvalidCast) {
    serializer.SerializingClass(Mission{"Keys3"});
    EXPECT_THROW(Load(), InvalidCast);
}

}  // namespace
}  // namespace bv
