#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/locator.h"

namespace bv {

/// Integers, floats and strings by key, kept across runs. Main thread only.
///
/// A change reaches the disk within a second without being asked for, and at once on a pause, an exit or a forced
/// crash. A key that is absent, or holds another type, reads as the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is set aside, and the last good one used.
    explicit Preferences(std::filesystem::path path);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const Values& All() const { return _values; }

    /// Returns when the disk has the values. A failure is logged, leaves the old file whole and is tried again.
    void Save();
    /// For the platform, between two ticks: hands changes to a worker thread, and never waits for it.
    void SaveInBackground();

private:
    struct Write;

    void FinishWrite();
    void NoteOutcome(const std::string& failure);

    std::filesystem::path _path;
    Values _values;
    bool _unsaved = false, _failing = false;
    std::unique_ptr<Write> _write;  // under way
    std::chrono::steady_clock::time_point _nextWrite;
};

inline Preferences& Prefs() {
    return Use<Preferences>();
}

}  // namespace bv
