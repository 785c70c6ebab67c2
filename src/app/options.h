#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/platform.h"

namespace bv {

struct GameOptions {
    PlatformOptions platform;
    std::optional<glm::ivec2> size;
};

/// One option of a command line. A name without dashes is an argument; one without a value is a switch.
struct Option {
    std::string name, value, help;
    std::function<void(const std::string&)> take;  // for each time that it is given; throws if the value is bad
};

std::vector<Option> OptionsFor(GameOptions& options);

/// The whole of a program's `main`: reads the command line, then runs the body. Whatever is thrown becomes one
/// line on the standard error stream, and a failing exit status.
int RunProgram(const std::string& name, const std::string& about, const std::vector<Option>& options, int argc,
               char** argv, const std::function<int()>& body);

}  // namespace bv
