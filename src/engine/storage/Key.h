// The name of a stored value, with its type.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::byte>;

/// `T` is `bool`, `int`, `std::string` or `Bytes`.
template <class T>
struct Key {
    std::string_view name;

    constexpr bool operator==(const Key&) const = default;
};

} // namespace engine
