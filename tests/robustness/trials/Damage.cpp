/*
 * Mirrors the built resources into a folder, with some files spoilt or missing as the dice decide.
 * One walk over the sorted paths makes the directories, links the files that stay sound, and has
 * the others spoilt in their raw bytes, in the values of their text, or by putting a picture in
 * their place. Spoilt content goes into new files, so the build's own resources are only read.
 */
#include "robustness/trials/Damage.h"

#include "harness/Paths.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace tablebright::test {
namespace {

namespace fs = std::filesystem;

/// Cuts the file off, or changes bytes in its header or all over it.
std::string withBadBytes(std::string content, Dice& dice) {
    const int last = static_cast<int>(content.size()) - 1;
    if (dice.oneIn(3))
        return content.substr(0, dice.pick({0, 10, 31, dice.between(0, last)}));
    // Half the time the changes stay within indexes 0 to 32, or within the whole file if it is
    // shorter.
    const int reach = dice.oneIn(2) ? std::min(last, 32) : last;
    for (int count = dice.pick({1, 3, 50}); count > 0; --count) {
        const auto value = static_cast<char>(dice.between(0, 255));
        content[dice.between(0, reach)] = value;
    }
    return content;
}

/// Replaces what stands between `opening` and `closing`, on about every third line that has both.
std::string withBadValues(const std::string& content, std::string_view opening, std::string_view closing,
                          const std::vector<std::string>& values, Dice& dice) {
    std::string result;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line); result += line + "\n") {
        const std::size_t start = line.find(opening);
        const std::size_t end = line.rfind(closing);
        // A line with nothing between the two marks is left alone. In a sheet,
        // `<string>{220,310}</string>` may become `<string>{nan}</string>`.
        if (start != line.npos && end != line.npos && end > start + opening.size() && dice.oneIn(3))
            line.replace(start + opening.size(), end - start - opening.size(), dice.pick(values));
    }
    return result;
}

std::string withBadFrames(const std::string& sheet, Dice& dice) {
    return withBadValues(sheet, "<string>{", "}</string>",
                         {"", "{0,0},{0,0}", "{0,0},{1,1}", "{0,0},{1,4096}", "{-5,-5},{-220,310}", "nan",
                          "{2147483647,-2147483648},{220,310}", "{0,0},{99999999999,1e30}"},
                         dice);
}

// Each text among the replacements brings its own quotes, as the cut starts right after the colon
// and space: `"a": "b",` may become `"a": null,`. A line without a comma stays as it is.
std::string withBadTexts(const std::string& language, Dice& dice) {
    return withBadValues(language, "\": ", ",",
                         {"null", "7", "[[{}]]", R"("")", R"(" \n\n")", R"("%s%n%99d%9$@%")",
                          R"("a\u0000b\u202e<b>&")", '"' + std::string(3000, 'W') + '"'},
                         dice);
}

std::string damaged(const fs::path& file, const std::vector<fs::path>& pictures, Dice& dice) {
    const std::string content = contentOf(file);
    if (dice.oneIn(2))
        return withBadBytes(content, dice);
    if (file.extension() == ".plist")
        return withBadFrames(content, dice);
    if (file.extension() == ".json")
        return withBadTexts(content, dice);
    // The draw is from `.webp` files only, so a `.png` gets content of another format, and a
    // picture may get its own content back.
    return contentOf(dice.pick(pictures));
}

} // namespace

int copyResourcesWithDamage(const TemporaryDirectory& folder, Dice& dice) {
    const fs::path root = projectPath("build/resources");
    // In the order of their names, which unlike the disk's is the same everywhere.
    const std::set<fs::path> paths(fs::recursive_directory_iterator(root), {});
    std::vector<fs::path> pictures;
    std::ranges::copy_if(paths, std::back_inserter(pictures),
                         [](const fs::path& path) { return path.extension() == ".webp"; });

    // Drawn once for the whole copy: at 1 every picture is hit, at 10 about one in ten.
    const int pictureRarity = dice.pick({1, 3, 10});
    const std::map<fs::path, int> rarities{
        {".webp", pictureRarity}, {".png", pictureRarity}, {".plist", 2}, {".json", 2}};
    int count = 0;
    // A directory sorts before what lies in it, so it exists by the time its files are linked or
    // written.
    for (const fs::path& path : paths) {
        const fs::path name = path.lexically_relative(root);
        const auto rarity = rarities.find(path.extension());
        if (fs::is_directory(path)) {
            fs::create_directory(folder.path() / name);
        } else if (rarity == rarities.end() || !dice.oneIn(rarity->second)) {
            fs::create_symlink(path, folder.path() / name);
        } else {
            ++count;
            // One in six of the files hit is neither written nor linked, yet it has been counted.
            if (!dice.oneIn(6))
                folder.write(name.string(), damaged(path, pictures, dice));
        }
    }
    return count;
}

} // namespace tablebright::test
