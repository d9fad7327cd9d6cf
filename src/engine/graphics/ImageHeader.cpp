// Reads a picture's size without decoding it, which the decoders cannot do.
#include "engine/graphics/Image.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

/// Bytes beyond the end of the file read as zero.
std::string read(std::istream& file, std::size_t count) {
    // A short read also sets the stream's fail state, which stays until someone clears it.
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher bits. The bytes 1
    // and 0 give 256.
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

// The signature takes 8 bytes, and the first chunk's length and type another 8, so the width
// starts at 16.
Size pngSize(std::string_view header) {
    return {bigEndian(header.substr(16, 4)), bigEndian(header.substr(20, 4))};
}

// The first two kinds store each side less one, so a stored 99 means 100. The last stores it as it
// is, with two scaling bits on top that the mask removes.
Size webpSize(std::string_view header) {
    constexpr std::uint32_t fourteenBits = 0x3FFF;
    const std::string_view kind = header.substr(12, 4);
    if (kind == "VP8X")
        return {littleEndian(header.substr(24, 3)) + 1, littleEndian(header.substr(27, 3)) + 1};
    if (kind == "VP8L") {
        const std::uint32_t bits = littleEndian(header.substr(21, 4));
        return {(bits & fourteenBits) + 1, (bits >> 14 & fourteenBits) + 1};
    }
    if (kind == "VP8 ")
        return {littleEndian(header.substr(26, 2)) & fourteenBits,
                littleEndian(header.substr(28, 2)) & fourteenBits};
    return {};
}

// The three exceptions lie within the range but mark other segments, which hold no size.
bool isStartOfFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Size jpegSize(std::istream& file) {
    // Reading the header of a file under 32 bytes has failed the stream, and seeking would fail
    // with it.
    file.clear();
    file.seekg(2);
    while (file.get() == 0xFF) {
        // Any number of 0xFF fill bytes may stand before a marker.
        while (file.peek() == 0xFF)
            file.get();
        const int marker = file.get();
        const std::uint32_t length = bigEndian(read(file, 2));
        if (isStartOfFrame(marker)) {
            const std::string frame = read(file, 5);
            // Byte 0 is the sample precision; the height comes before the width.
            return {bigEndian(frame.substr(3, 2)), bigEndian(frame.substr(1, 2))};
        }
        // The length counts its own two bytes, so 16 means 14 to skip. A smaller value than 2
        // would wrap around in the subtraction.
        if (length < 2)
            break;
        file.seekg(length - 2, std::ios::cur);
    }
    return {};
}

} // namespace

std::optional<Size> readImageSize(const std::string& path) {
    // Keeps directories and pipes out; opening a pipe could block.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    // The furthest field read ends at byte 30, and the zero filling keeps every substr in range
    // for shorter files.
    const std::string header = read(file, 32);
    Size size;
    if (header.starts_with("\x89PNG\r\n\x1A\n"))
        size = pngSize(header);
    else if (header.starts_with("RIFF") && header.substr(8, 4) == "WEBP")
        size = webpSize(header);
    else if (header.starts_with("\xFF\xD8"))
        size = jpegSize(file);
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

} // namespace engine
