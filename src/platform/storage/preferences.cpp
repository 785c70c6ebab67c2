/*
 * Keeps preferences in memory and carries them to and from a JSON file. Changes set `_unsaved`; a
 * save then runs Store, either at once or on a worker thread with copies of its own. FinishWrite
 * collects the worker's result before another write starts, so the two do not meet on the file.
 * NoteOutcome sets `_unsaved` again after a failure, which is what makes a later save try again.
 */
#include "platform/storage/preferences.h"

#include <cfloat>
#include <future>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/storage/data_directory.h"

namespace bv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The least time between the starts of two background writes. Save does not wait for it.
constexpr std::chrono::milliseconds kWriteInterval{500};

fs::path Previous(fs::path path) {
    return path += ".previous";
}

std::optional<Preferences::Value> ToValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const double number = json.get<double>();
    // The spelling in the file decides the type: 1.0 is read as a float and 1 as an int. A number
    // beyond the range, such as 1e39, gives none, and Load leaves that key out.
    if (json.is_number_float() && std::abs(number) <= FLT_MAX) return static_cast<float>(number);
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    return std::nullopt;
}

/// None if the file is missing or damaged.
std::optional<Preferences::Values> Load(const fs::path& path) {
    std::optional<std::string> text;
    try {
        text = ReadFile(path);
        if (!text) return std::nullopt;
    } catch (const std::system_error& error) {
        // A file that is merely out of reach may be the only good one: starting afresh would bury it.
        if (error.code() != std::errc::file_too_large && error.code() != std::errc::is_a_directory) {
            Throw("Cannot read {}; mend that, or choose another data directory with --data-dir", error.what());
        }
    }

    // Parsing is told not to throw. Text that is not JSON gives a discarded value, which is no
    // object and so is handled like JSON of the wrong kind.
    const Json json = Json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{} is damaged, and has been set aside as {}", path.string(), SetAside(path).string());
        return std::nullopt;
    }
    Preferences::Values values;
    for (const auto& item : json.items()) {
        if (auto value = ToValue(item.value())) values.emplace(item.key(), std::move(*value));
    }
    return values;
}

/// Gives the reason of a failure, or nothing. It takes no lock, so the process may fork while it runs.
std::string Store(const fs::path& path, const Preferences::Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) std::visit([&, &name = key](const auto& v) { json[name] = v; }, value);
    try {
        // With `replace`, a string that is not valid UTF-8 is saved with substitutes. By default
        // dump would throw an exception that the handler below does not catch.
        WriteFileAtomically(path, json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n', Previous(path));
        return {};
    } catch (const std::system_error& error) {
        return error.what();
    }
}

template <class T>
T Get(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

struct Preferences::Write {
    std::future<std::string> failure;
};

Preferences::Preferences(fs::path path) : _path(std::move(path)) {
    if (auto values = Load(_path)) {
        _values = std::move(*values);
    } else if (auto previous = Load(Previous(_path))) {
        _values = std::move(*previous);
        // Marked as unsaved, so that the next save writes the recovered values to the main path
        // again.
        _unsaved = true;
    }
}

Preferences::~Preferences() {
    try {
        Save();
    } catch (const std::exception& error) {
        // Nothing is left to try again, and a destructor that throws ends the program.
        Log::Error("The preferences were not saved on closing: {}", error.what());
    }
    // A forked copy has the future but not its thread, and would wait for ever.
    if (DataDirectory::IsReadOnlyCopy()) std::ignore = _write.release();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(_values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(_values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(_values, key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // The type takes part in the comparison, so changing 1 to 1.0f counts as a change. An equal
    // value causes no write.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsaved = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _unsaved = true;
}

void Preferences::DeleteAll() {
    _values.clear();
    _unsaved = true;
}

void Preferences::Save() {
    if (DataDirectory::IsReadOnlyCopy()) return;
    // This waits for the worker, and must come before `_unsaved` is tested: if the background
    // write failed, the flag is set again here and the values are stored below.
    FinishWrite();
    if (std::exchange(_unsaved, false)) NoteOutcome(Store(_path, _values));
}

void Preferences::SaveInBackground() {
    if (DataDirectory::IsReadOnlyCopy()) return;
    // Waiting for zero seconds just asks whether the worker is done. If not, the changes stay
    // marked for a later call.
    if (_write && _write->failure.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishWrite();

    const auto now = std::chrono::steady_clock::now();
    if (!_unsaved || now < _nextWrite) return;
    // The path and the values are copied for the thread, so the main thread may go on changing its
    // own. The flag is cleared afterwards: if no thread can be started, the exception leaves the
    // changes marked.
    _write = std::make_unique<Write>(std::async(std::launch::async, Store, _path, _values));
    _unsaved = false;
    _nextWrite = now + kWriteInterval;
}

void Preferences::FinishWrite() {
    // The move empties `_write` before the result is awaited, so the write is not collected twice.
    if (const auto write = std::move(_write)) NoteOutcome(write->failure.get());
}

void Preferences::NoteOutcome(const std::string& failure) {
    const bool failed = !failure.empty();
    // Warns at the first of several failures in a row; a success in between lets it warn again.
    if (failed && !_failing) Log::Warning("Could not save the preferences, and will try again: {}", failure);
    _failing = failed;
    // Added to the flag and not assigned, because a change made while the worker ran must stay
    // marked even if that write succeeded.
    _unsaved |= failed;
}

}  // namespace bv
