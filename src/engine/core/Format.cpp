/*
 * Expands printf-style patterns without trusting their letters: the kind stored in each argument
 * decides how it is spelled. The main loop copies plain characters and hands what follows a
 * percent sign to the parser, which moves the pattern on only when it succeeds. The argument is
 * then spelled and padded to its width.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace engine {
namespace {

struct Placeholder {
    /// Counted from 1; 0 takes the next argument.
    std::size_t position = 0;
    bool padWithZeros = false;
    std::size_t width = 0;
    int precision = 6;
};

bool take(std::string_view& rest, char wanted) {
    if (!rest.starts_with(wanted))
        return false;
    rest.remove_prefix(1);
    return true;
}

/// Two digits at most, which bounds what a pattern can make us write.
std::size_t takeNumber(std::string_view& rest) {
    std::size_t number = 0;
    // "%123d" therefore reads 12 as the width, finds 3 where a letter should be and stands as
    // written. Without digits the result is 0 and nothing is consumed.
    const std::string_view digits = rest.substr(0, 2);
    rest.remove_prefix(std::from_chars(digits.begin(), digits.end(), number).ptr - digits.begin());
    return number;
}

/// Reads what follows a percent sign, and consumes it only when it is a placeholder.
std::optional<Placeholder> takePlaceholder(std::string_view& pattern) {
    Placeholder placeholder;
    std::string_view rest = pattern;
    // The number counts as a position only if a dollar sign follows. In "%02d" it reads 02, finds
    // none and goes back, so that the zero can be read again as the padding flag.
    if (const std::size_t position = takeNumber(rest); take(rest, '$'))
        placeholder.position = position;
    else
        rest = pattern;
    placeholder.padWithZeros = take(rest, '0');
    placeholder.width = takeNumber(rest);
    if (take(rest, '.'))
        placeholder.precision = static_cast<int>(takeNumber(rest));
    take(rest, 'l');
    if (rest.empty() || std::string_view("diufs@").find(rest.front()) == std::string_view::npos)
        return std::nullopt;
    pattern = rest.substr(1);
    return placeholder;
}

std::string spell(const FormatArgument& argument, int precision) {
    if (argument.kind == FormatArgument::Kind::Text)
        return std::string(argument.text);
    if (argument.kind == FormatArgument::Kind::Integer)
        return std::to_string(argument.integer);
    // Room for the longest case: a sign, 309 digits, the point and 99 decimals make 410
    // characters.
    std::array<char, 512> digits{};
    char* end =
        std::to_chars(digits.begin(), digits.end(), argument.real, std::chars_format::fixed, precision).ptr;
    return {digits.data(), end};
}

std::string fill(const Placeholder& placeholder, const FormatArgument& argument) {
    std::string text = spell(argument, placeholder.precision);
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is wider than
    // the field.
    const std::size_t padding = placeholder.width - std::min(placeholder.width, text.size());
    // Zeros go behind a minus sign: -5 in width 3 gives "-05".
    if (placeholder.padWithZeros)
        return text.insert(text.starts_with('-') ? 1 : 0, padding, '0');
    return text.insert(0, padding, ' ');
}

} // namespace

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    std::size_t used = 0;
    while (!pattern.empty()) {
        const char next = pattern.front();
        pattern.remove_prefix(1);
        // For "%%" the second sign is consumed here and the first is written below.
        const auto placeholder = next == '%' && !take(pattern, '%') ? takePlaceholder(pattern) : std::nullopt;
        if (!placeholder) {
            result += next;
            continue;
        }
        // An explicit position leaves the counter alone, so in "%2$s %s" the second placeholder
        // takes the first argument.
        const std::size_t index = placeholder->position > 0 ? placeholder->position - 1 : used++;
        if (index < arguments.size())
            result += fill(*placeholder, arguments.begin()[index]);
    }
    return result;
}

} // namespace engine
