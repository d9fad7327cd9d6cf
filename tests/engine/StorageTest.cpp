/*
 * Checks what reaches the disk and comes back: variant files found by search path, typed settings
 * in an SQLite database, translations with their fallbacks, and the filling in of format strings.
 * Where lasting matters, a settings test writes through one SettingsStore and reads through
 * another opened on the same path, so a value passes only if the file holds it. Damage is written
 * into the file by hand while no store has it open.
 */
#include "engine/TestPictures.h"
#include "engine/storage/Files.h"
#include "harness/TestApp.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tablebright::test {
namespace {

constexpr Key<int> number{"number"};
constexpr Key<bool> flag{"flag"};
constexpr Key<std::string> text{"text"};
constexpr Key<Bytes> blob{"blob"};

// Googletest builds a new fixture for each test, so each starts with a folder of its own. The path
// is made from the folder and must be declared after it.
struct Store : testing::Test {
    TemporaryDirectory folder;
    std::string path = folder.path() + "/settings.db";
};

TEST(Files, AVariantsOwnFileStandsInForTheCommonOneWhereverItLies) {
    const TemporaryDirectory root;
    for (const char* folder : {"Images", "Other"})
        std::filesystem::create_directory(root.path() + "/" + folder);
    root.write("Images/tip.webp", "common");
    root.write("Other/tip~spider.webp", "spider");
    root.write("Images/plain.webp", "plain");
    engine::Files files(root.path());
    files.setSearchPaths({"Images", "Other"});
    const auto read = [&files](std::string_view name) {
        std::ifstream file(files.locate(name));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    EXPECT_EQ(read("tip.webp"), "common");
    files.setVariant("spider");
    EXPECT_EQ(read("tip.webp"), "spider");
    EXPECT_EQ(read("plain.webp"), "plain");
    files.setVariant("pyramid");
    EXPECT_EQ(read("tip.webp"), "common");
    files.setVariant("spider");
    files.setSearchPaths({"Images"});
    EXPECT_EQ(read("tip.webp"), "common") << "only the search paths are looked into";
}

TEST_F(Store, EveryTypeLastsAndAnotherTypeReadsAsMissing) {
    const Bytes bytes{std::byte{0}, std::byte{7}};
    {
        // The block destroys this store before the second one opens, so what is read below can
        // come only from the file.
        SettingsStore first(path);
        first.set(number, -5);
        first.set(flag, true);
        first.set(text, "it's 🂡");
        first.set(blob, bytes);
        first.setData("emptied", {});
    }
    const SettingsStore second(path);
    EXPECT_EQ(second.get(number), -5);
    EXPECT_TRUE(second.get(flag));
    EXPECT_EQ(second.get(text), "it's 🂡");
    EXPECT_EQ(second.get(blob), bytes);
    EXPECT_EQ(second.getInt("text"), 0);
    EXPECT_EQ(second.getString("blob"), "");
    EXPECT_FALSE(second.getBool("number"));
}

TEST_F(Store, ARowOfAValueNoTypeHoldsReadsAsMissingButIsToldFromAnAbsentOne) {
    SettingsStore(path).set(number, 1);
    // A real, a null and two integers outside the range of int. Cut to 32 bits, 4294967297 would
    // read as 1 and -2147483649 as 2147483647, so an answer of 0 shows that neither was cut.
    for (const char* literal : {"1.0", "NULL", "4294967297", "-2147483649"}) {
        SCOPED_TRACE(literal);
        writeToStoreFile(folder.path(), "number", literal);
        SettingsStore settings(path);
        EXPECT_EQ(settings.get(number), 0);
        EXPECT_FALSE(settings.values().contains("number"));
        EXPECT_TRUE(settings.holdsUnreadable("number"));
        EXPECT_FALSE(settings.holdsUnreadable("absent"));
        settings.set(number, 5);
        EXPECT_FALSE(settings.holdsUnreadable("number")) << "written anew";
    }
    EXPECT_FALSE(SettingsStore(path).holdsUnreadable("number"));
}

TEST_F(Store, ACounterStopsAtTheEndOfItsRange) {
    SettingsStore settings(path);
    // One below the end, so that adding 5 would overflow by 4.
    settings.set(number, std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(settings.add(number, 5), std::numeric_limits<int>::max());
}

TEST_F(Store, ADamagedFileIsKeptAsideAndTheStoreStartsAfresh) {
    // The file is damaged twice, and the second copy takes a new name instead of replacing the
    // first.
    for (const char* aside : {".damaged", ".damaged-2"}) {
        folder.write("settings.db", std::string(5000, 'x'));
        testing::internal::CaptureStderr();
        SettingsStore(path).set(number, 3);
        EXPECT_EQ(SettingsStore(path).get(number), 3);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_EQ(std::filesystem::file_size(path + aside), 5000);
    }
}

TEST_F(Store, DamageThatOnlyAWriterMeetsCostsNoValue) {
    SettingsStore(path).set(text, "kept");
    // The third page is the index of the keys, which reading the whole table never touches.
    constexpr int pageSize = 4096;
    // Pages count from 1, so the third starts at byte 8192. An fstream opens for reading and
    // writing without emptying the file, which an ofstream would do.
    std::fstream(path).seekp(2 * pageSize) << std::string(pageSize, 'x');

    SettingsStore(path).set(number, 3);
    const SettingsStore later(path);
    EXPECT_EQ(later.get(number), 3);
    EXPECT_EQ(later.get(text), "kept");
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(Store, TheLastCommitBeforeAKillIsReadEvenWhereNothingCanBeWritten) {
    SettingsStore(path).set(number, 1);
    // This store stays open while its files are copied, as in a killed process. Closing it would
    // let SQLite fold the write-ahead log into the database and delete the log.
    SettingsStore killed(path);
    killed.set(number, 2);
    killed.flush();
    const std::string remains = folder.path() + "/remains.db";
    for (const char* suffix : {"", "-wal"})
        std::filesystem::copy_file(path + suffix, remains + suffix);

    // SQLite keeps the index of the log in a -shm file. The link leads nowhere, so that file can
    // be neither opened nor created.
    std::filesystem::create_symlink("/nowhere/at/all", remains + "-shm");
    EXPECT_EQ(SettingsStore(remains).get(number), 2);
    std::filesystem::remove(remains + "-shm");
    EXPECT_EQ(SettingsStore(remains).get(number), 2) << "and the reading has spoilt nothing";
}

TEST_F(Store, ARefusingDiskWarnsOnceAndIsTriedAgain) {
    const std::string later = folder.path() + "/later";
    SettingsStore settings(later + "/settings.db");
    testing::internal::CaptureStderr();
    for (const int value : {1, 2}) {
        settings.set(number, value);
        settings.flush();
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);

    std::filesystem::create_directory(later);
    // Nothing is set again, so the 2 must have outlasted two failed flushes.
    settings.flush();
    EXPECT_EQ(SettingsStore(later + "/settings.db").get(number), 2);
}

TEST_F(Store, WritesReachTheDiskWhenTheFrameEnds) {
    TestEngine app;
    const auto onDisk = [&] { return SettingsStore(app.dataDirectory() + "/settings.db").get(number); };
    store().set(number, 4);
    EXPECT_EQ(onDisk(), 0);
    app.step();
    EXPECT_EQ(onDisk(), 4);
}

using Texts = WithPictures;

TEST_F(Texts, AKeyFallsBackToTheBaseLanguageThenToEnglish) {
    resources.write("en.json", R"({"a": "en", "b": "en", "c": "en"})");
    resources.write("pt.json", R"({"a": "pt", "b": "pt", "c": 5})");
    resources.write("pt-BR.json", R"({"a": ""})");
    localization().load("pt-BR.json");
    // An empty text counts as a translation, so "a" stops at pt-BR. "b" is absent there and found
    // in pt, and "c" goes on to en because the 5 in pt is not a text.
    EXPECT_EQ(localized("a"), "");
    EXPECT_EQ(localized("b"), "pt");
    EXPECT_EQ(localized("c"), "en");
}

TEST(Format, FillsPlaceholdersInSafely) {
    EXPECT_EQ(format("%d:%02d", 3, 7), "3:07");
    // The width counts the sign, so -4 takes one zero to fill three places.
    EXPECT_EQ(format("%03d|%3s", -4, "a"), "-04|  a");
    EXPECT_EQ(format("%.2f%%", 12.345f), "12.35%");
    EXPECT_EQ(format("%2$s %1$s", "a", std::string("b")), "b a");
    // An argument is written by its own type, whatever the letter asks for, and a placeholder with
    // no argument left gives nothing.
    EXPECT_EQ(format("%s %d %s.", 5, "x"), "5 x .");
    EXPECT_EQ(format("%n 100% sure %", 1), "%n 100% sure %");
}

} // namespace
} // namespace tablebright::test
