/*
 * Runs an engine on an empty scene and collects what it logs, so that a test can take the errors
 * it expects and fails on the rest.
 */
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace bv {

TestEngine::TestEngine() {
    Log::SetSink([this](Log::Level level, std::string_view message) { Record(level, message); });
    Use<Scenes>().Define("Empty", [](Scene&) {});
    Use<Scenes>().Load("Empty");
    Tick();
}

TestEngine::~TestEngine() {
    // Unloading comes first, so that errors logged on the way down are still recorded. The sink
    // captures this object and has to be gone before it is.
    Use<Scenes>().UnloadAll();
    Log::SetSink(nullptr);
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void TestEngine::Record(Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) _errors.emplace_back(message);
    if (level == Log::Level::Warning) _warnings.emplace_back(message);
}

Object& TestEngine::AddRoot(std::string name, const Vec3& position) {
    return Use<Scenes>().Active().AddRoot(std::move(name), position);
}

void TestEngine::Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) _engine.Tick();
}

void TestEngine::Wait(float seconds) {
    Tick(static_cast<int>(std::lround(seconds * kTicksPerSecond)));
}

}  // namespace bv
