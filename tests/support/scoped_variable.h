#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace bv {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        setenv(name, value, 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

}  // namespace bv
