/*
 * Draws bad values for a random part of the game's stored keys and puts them where the game will
 * read them. The constructor settles every value at once, and takes saved data from the store to
 * spoil it, so that data must be there by then. What the store has a setter for goes in through
 * the store, and the rest goes into its file as SQL literals. Once the store has read that file,
 * it can be asked how many of those rows it noticed.
 */
#include "robustness/trials/Garbage.h"

#include "challenges/DateRecord.h"
#include "harness/Paths.h"
#include "harness/TestApp.h"
#include "table/rules/History.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

namespace tablebright::test {
namespace {

using engine::Bytes;
using engine::store;

/// The type of each key by its name, read from the headers so that no new key is forgotten.
std::map<std::string, std::string> declaredKeys() {
    // Sorted by name, so that the dice meet the keys in the same order however the directory lists
    // its headers.
    std::map<std::string, std::string> keys;
    for (const auto& header : std::filesystem::directory_iterator(projectPath("src/app/keys"))) {
        std::ifstream file(header.path());
        // Such as: engine::Key<int> lastTime{"lastTime"};
        for (std::string skipped, type, name; std::getline(file, skipped, '<');)
            if (skipped.ends_with("Key") && std::getline(file, type, '>') &&
                std::getline(file, skipped, '"') && std::getline(file, name, '"'))
                keys[name] = type;
    }
    return keys;
}

int oddNumber(Dice& dice) {
    return dice.pick({INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX, INT_MAX - 1, -1, 0, 1, 2, 3, 100, -52,
                      dice.between(-5, 40), dice.between(0, 400), dice.between(INT_MIN, INT_MAX)});
}

std::string oddText(Dice& dice) {
    std::string medals;
    for (int count = dice.pick({1, 5, 300}); count > 0; --count) {
        medals += std::to_string(dice.between(0, 2)) + std::to_string(dice.between(0, 9));
        medals += dice.pick({"2024-", "2026-", "0000-", "9999-", "-001-", "7"});
    }
    // The explicit length keeps the zero byte, at which a plain literal would end. `medals` stands
    // twice, to be drawn in 2 of 13 cases.
    return dice.pick<std::string>({"", "TRUE", "FALSE", "test", "%s%n%99d%1$@", "\xFF\xC0\x80<b>&",
                                   std::string("a\0b", 3), std::string(100'000, '9'), "/", "/dev/zero",
                                   "AH AH", medals, medals});
}

/// A value the store has no type for, which it must tell from an absent row and read as missing.
std::string unreadableLiteral(Dice& dice) {
    // Some of these would look harmless if narrowed: 4294967297 is 2^32 + 1, which cut to 32 bits
    // reads as 1.
    return dice.pick<std::string>({"NULL", "NULL", "0.0", "1.0", "-2.5", "1e308", "9e999", "-9e999",
                                   "2147483648", "-2147483649", "4294967297", "9223372036854775807",
                                   "-9223372036854775808"});
}

Bytes oddDates(Dice& dice) {
    Bytes bytes;
    for (int count = dice.pick({1, 1, 3, 400}); count > 0; --count) {
        DateRecord date = DateRecord::at(dice.between(1'600'000'000, 2'100'000'000));
        // Nine fields with a chance of one in eight each leave about three records in ten
        // untouched, (7/8)^9, so sound dates stand among the bad ones.
        for (auto* field : {&date.second, &date.minute, &date.hour, &date.day, &date.month, &date.year,
                            &date.weekday, &date.dayOfYear, &date.daylightSaving})
            if (dice.oneIn(8))
                *field = oddNumber(dice);
        const Bytes record = date.encode();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

Bytes oddBytes(Dice& dice, Bytes sound) {
    if (dice.oneIn(4))
        return Bytes(dice.pick<std::size_t>({0, 1, 55, 56, 57, sizeof(Snapshot) * History::capacity}),
                     dice.pick({std::byte{0}, std::byte{0x7F}, std::byte{0xFF}}));
    // Data shorter than one `Snapshot`, or none at all, gives way to dates. This also keeps the
    // indexes below, which reach `sizeof(Snapshot) - 1`, inside the data.
    if (sound.size() < sizeof(Snapshot))
        return oddDates(dice);
    // A saved game, spoilt in its first position.
    for (int count = dice.pick({1, 2, 30}); count > 0; --count) {
        const auto value = static_cast<std::byte>(dice.between(0, 255));
        sound[dice.between(0, sizeof(Snapshot) - 1)] = value;
    }
    return sound;
}

} // namespace

Garbage::Garbage(Dice& dice) {
    const auto keys = declaredKeys();
    // The headers are read as plain text, so another way of writing the keys could leave the map
    // empty, and the trial would then run without garbage.
    EXPECT_TRUE(keys.contains("KartenArray")) << "The keys are no longer declared as expected.";
    // Where nearly all is garbage, one bad value hides another.
    const int rarity = dice.pick({1, 2, 2, 4, 8});
    for (auto [name, type] : keys) {
        if (!dice.oneIn(rarity))
            continue;
        // The type drawn may be the key's own again. `type` is a copy, so the map of keys keeps
        // the declared one.
        if (dice.oneIn(6))
            type = dice.pick({"int", "std::string", "engine::Bytes", "none"});
        // A key lands in one of the two maps, never in both, so `fillStore` and `fillFile` don't
        // write the same row. Types not named here, `bool` among them, are stored as an int.
        if (type == "none")
            unreadable_[name] = unreadableLiteral(dice);
        else if (type == "std::string")
            values_[name] = oddText(dice);
        else if (type == "engine::Bytes")
            values_[name] = oddBytes(dice, store().getData(name));
        else
            values_[name] = type == "bool" && dice.oneIn(2) ? 1 : oddNumber(dice);
    }
}

// The constructor puts in only ints, strings and bytes, so with the first two ruled out `std::get`
// finds its type.
void Garbage::fillStore() const {
    for (const auto& [name, value] : values_) {
        if (const auto* number = std::get_if<int>(&value))
            store().setInt(name, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            store().setString(name, *text);
        else
            store().setData(name, std::get<Bytes>(value));
    }
}

void Garbage::fillFile(const std::string& dataDirectory) const {
    for (const auto& [name, literal] : unreadable_)
        writeToStoreFile(dataDirectory, name, literal);
}

// Asks about the keys in `unreadable_` alone, so the answer lies between 0 and the number of rows
// that `fillFile` writes.
int Garbage::unreadableRowsHeld() const {
    return static_cast<int>(std::ranges::count_if(
        unreadable_, [](const auto& row) { return store().holdsUnreadable(row.first); }));
}

} // namespace tablebright::test
