// Type-safe text formatting with printf-style placeholders.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    FormatArgument(std::integral auto value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    FormatArgument(std::floating_point auto value) : kind(Kind::Real), real(value) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& value) : kind(Kind::Text), text(value) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "%d", "%02d", "%s", "%.1f" and "%2$s" in; "%%" is a percent sign. Each argument prints as what it
/// is, whatever the letter says, a placeholder without an argument prints nothing and anything else stands as
/// written, so a pattern may safely come from a language file.
std::string format(std::string_view pattern, const auto&... arguments) {
    return formatArguments(pattern, {FormatArgument(arguments)...});
}

} // namespace engine
