#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace bv {

/// A running engine with an empty scene. Errors that are logged and never taken fail the test.
class TestEngine {
public:
    TestEngine();
    ~TestEngine();

    Object& AddRoot(std::string name, const Vec3& position = {});
    void Tick(int ticks = 1);
    void Wait(float seconds);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

protected:
    void Record(Log::Level level, std::string_view message);

private:
    std::vector<std::string> _errors, _warnings;
    Engine _engine;
};

}  // namespace bv
