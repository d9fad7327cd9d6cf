// The SQLite file behind the settings store.
#pragma once

#include "engine/storage/SettingsStore.h"

struct sqlite3;

namespace engine {

class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    /// A damaged file is moved aside and reads as empty. The keys of rows whose values no type of the store
    /// can hold go to `unreadable`.
    StoredValues load(std::set<std::string, std::less<>>& unreadable);
    /// Writes the named values in one transaction and answers whether that worked. Warns once when not.
    bool save(const StoredValues& values, const std::set<std::string>& keys);

private:
    // These answer SQLite's result code.
    int openForWriting();
    int commit(const StoredValues& values, const std::set<std::string>& keys);
    int readAll(StoredValues& values, std::set<std::string, std::less<>>& unreadable);
    int writeAll(const StoredValues& values, const std::set<std::string>& keys);

    /// Answers whether that worked, and if so tells the player.
    bool moveAside(std::string_view consequence);

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    /// A file whose values could not be read must not be overwritten with first values.
    bool unread_ = false;
    /// The file has been moved aside, so the next commit must write every value.
    bool replaced_ = false;
    bool warned_ = false;
};

} // namespace engine
