/*
 * Stores settings as rows of an SQLite table and tries to keep the player's values when the file
 * or disk misbehaves. load() opens the file for writing, moves a damaged one aside, and on other
 * errors falls back to a read-only rescue. save() goes through commit(), which opens a connection
 * when none is left and writes the given keys in one transaction. The flags `unread_` and
 * `replaced_` carry what happened earlier into later saves: the first blocks them, the second
 * makes the next one write everything.
 */
#include "engine/storage/SettingsFile.h"

#include "engine/core/Format.h"
#include "engine/core/System.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Gives a null statement when the SQL cannot be prepared. A statement must be gone before its
// connection closes, since sqlite3_close refuses while one is open.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

sqlite3* open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    // The result is left in the connection, where the caller reads it with sqlite3_errcode. A
    // failed open can still return a handle that needs closing.
    sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    return database;
}

bool holdsBytes(const std::string& path) {
    std::error_code error;
    // On failure file_size returns the largest possible number, so the size alone would make an
    // absent file look full.
    return std::filesystem::file_size(path, error) > 0 && !error;
}

/// Reads without the locks and side files that SQLite cannot make on a full or read-only disk.
sqlite3* openForRescue(const std::string& path) {
    std::string uri = "file:";
    // These characters have a meaning of their own in a URI: "a#1" has to become "a%231".
    for (const char c : path)
        uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
    // After a kill the newest values are in the log, which an immutable database would pass over.
    uri += holdsBytes(path + "-wal") ? "?vfs=unix-none" : "?immutable=1";
    sqlite3* database = open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // Closing must leave the log as it is instead of copying it into the database.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Has to precede the first read: in exclusive mode SQLite can read the log without a shared
    // memory file.
    execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

/// A plain error means that the table is not ours.
bool meansDamage(int result) {
    // A busy file or a full disk is not damage, so a good file is not moved aside for it.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

template <class Container>
Container bytesAt(sqlite3_stmt* row, int column) {
    const auto* first = static_cast<const typename Container::value_type*>(sqlite3_column_blob(row, column));
    // The length comes from the column, so zero bytes inside a text survive.
    return Container(first, first + sqlite3_column_bytes(row, column));
}

std::optional<StoredValue> valueAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT)
        return bytesAt<std::string>(row, column);
    if (type == SQLITE_BLOB)
        return bytesAt<Bytes>(row, column);
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column)))
        return sqlite3_column_int(row, column);
    // Reals, nulls and integers that do not fit an `int`, such as 3000000000 in 32 bits, have no
    // value here; readAll() lists their keys as unreadable.
    return std::nullopt;
}

// SQLITE_STATIC means that SQLite does not copy the data, so `value` must stay unchanged until the
// statement has run. Empty bytes are bound as a zero-length blob, because a null pointer would
// store NULL, which valueAt() cannot read back.
void bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* number = std::get_if<int>(&value))
        sqlite3_bind_int(statement, index, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else if (const auto& bytes = std::get<Bytes>(value); !bytes.empty())
        sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    else
        sqlite3_bind_zeroblob(statement, index, 0);
}

std::set<std::string> keysOf(const StoredValues& values) {
    std::set<std::string> keys;
    for (const auto& entry : values)
        keys.insert(entry.first);
    return keys;
}

} // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)), database_(nullptr, sqlite3_close) {}

StoredValues SettingsFile::load(std::set<std::string, std::less<>>& unreadable) {
    StoredValues values;
    int result = openForWriting();
    if (result == SQLITE_OK)
        result = readAll(values, unreadable);
    if (result == SQLITE_OK)
        return values;

    // The connection is closed before the file is renamed or opened again, and keys from a read
    // that broke off are dropped.
    database_.reset();
    unreadable.clear();
    if (meansDamage(result)) {
        moveAside("the game starts afresh");
        return {};
    }
    if (holdsBytes(path_)) {
        database_.reset(openForRescue(path_));
        // If even the rescue fails, save() refuses to write, so values that were never read are
        // not overwritten.
        unread_ = readAll(values, unreadable) != SQLITE_OK;
        database_.reset();
    }
    return values;
}

bool SettingsFile::save(const StoredValues& values, const std::set<std::string>& keys) {
    int result = unread_ ? SQLITE_CANTOPEN : commit(values, keys);
    // Some damage shows only to a writer, and would refuse every commit from then on.
    if (meansDamage(result) && moveAside("a new one takes over its values"))
        result = commit(values, keys);
    // Warns at the first failure only; a success leaves `warned_` alone.
    if (result != SQLITE_OK && !std::exchange(warned_, true))
        logWarning(format("Progress cannot be saved to %s for now (%s).", path_, sqlite3_errstr(result)));
    return result == SQLITE_OK;
}

int SettingsFile::commit(const StoredValues& values, const std::set<std::string>& keys) {
    int result = database_ ? SQLITE_OK : openForWriting();
    if (result == SQLITE_OK)
        result = writeAll(values, replaced_ ? keysOf(values) : keys);
    if (result == SQLITE_OK)
        replaced_ = false;
    else
        database_.reset(); // Rolls the transaction back; the next attempt starts from a fresh connection.
    return result;
}

int SettingsFile::openForWriting() {
    database_.reset(open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    if (const int result = sqlite3_errcode(database_.get()); result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(database_.get(), 50);
    return execute(database_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

int SettingsFile::readAll(StoredValues& values, std::set<std::string, std::less<>>& unreadable) {
    const Statement select = prepare(database_.get(), "SELECT key, value FROM settings");
    if (!select)
        return sqlite3_errcode(database_.get());
    int result = SQLITE_OK;
    // Rows read before an error stay in `values`; the result tells the caller that the read was
    // incomplete.
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto key = bytesAt<std::string>(select.get(), 0);
        if (auto value = valueAt(select.get(), 1))
            values.insert_or_assign(std::move(key), std::move(*value));
        else
            unreadable.insert(std::move(key));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SettingsFile::writeAll(const StoredValues& values, const std::set<std::string>& keys) {
    // Unlike a replace, an upsert rewrites only the changed pages of the large saved game.
    const Statement upsert = prepare(database_.get(), "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                                                      "ON CONFLICT(key) DO UPDATE SET value = ?2");
    // One transaction covers all keys, so a save takes effect as a whole or not at all.
    if (!upsert || execute(database_.get(), "BEGIN") != SQLITE_OK)
        return sqlite3_errcode(database_.get());
    for (const std::string& key : keys) {
        sqlite3_bind_text64(upsert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        // Each key must be present in `values`, or at() throws.
        bindValue(upsert.get(), 2, values.at(key));
        if (const int result = sqlite3_step(upsert.get()); result != SQLITE_DONE)
            return result;
        // A statement that has run must be reset before new values can be bound to it.
        sqlite3_reset(upsert.get());
    }
    return execute(database_.get(), "COMMIT");
}

bool SettingsFile::moveAside(std::string_view consequence) {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    // Earlier damaged files are kept: the names run ".damaged", ".damaged-2", ".damaged-3".
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = format("%s.damaged-%d", path_, number);
    // Each rename overwrites `error`, so only the last one, of the database itself, decides; the
    // side files may well be absent.
    for (const char* suffix : {"-wal", "-shm", ""})
        std::filesystem::rename(path_ + suffix, aside + suffix, error);
    if (error)
        return false;
    replaced_ = true;
    logWarning(format("The settings file is damaged; it is kept as %s and %s.", aside, consequence));
    return true;
}

} // namespace engine
