/*
 * Reads and writes flat JSON objects as maps from text to text. Numbers and booleans become text
 * on reading, so a record that is written back holds them as strings.
 */
#include "platform/backends/text_record.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace bv {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMostBytes = 256 << 10;

std::string AsText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number_float()) return value.dump();
    // Never with an exponent, which the writer did not use and the game does not read.
    char digits[512];
    // The longest double in fixed notation needs fewer than 400 characters, so the buffer
    // suffices. 1e21 becomes a 1 with 21 zeros.
    return {digits, std::to_chars(digits, std::end(digits), value.get<double>(), std::chars_format::fixed).ptr};
}

}  // namespace

std::optional<TextRecord> ReadTextRecord(const std::filesystem::path& path) {
    const auto text = ReadFile(path, kMostBytes);
    if (!text) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the next check.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) Throw("{} does not hold a JSON object", path.string());

    TextRecord record;
    for (const auto& item : json.items()) {
        if (item.value().is_structured() || item.value().is_null()) {
            Throw("{}: \"{}\" is not a text, a number or a boolean", path.string(), item.key());
        }
        record[item.key()] = AsText(item.value());
    }
    return record;
}

void WriteTextRecord(const std::filesystem::path& path, const TextRecord& record) {
    // Invalid UTF-8 is replaced instead of making dump throw.
    WriteFileAtomically(path, Json(record).dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace bv
