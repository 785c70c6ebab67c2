#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bv {

struct Asset {
    std::string_view path;  // below assets/, such as "icons/crystal.svg"
    std::string_view text;
};

/// The files of assets/, embedded when the program is built.
namespace Assets {

std::span<const Asset> All();
std::optional<std::string_view> Find(std::string_view path);
/// Throws if there is no such file.
std::string_view Text(std::string_view path);

}  // namespace Assets
}  // namespace bv
