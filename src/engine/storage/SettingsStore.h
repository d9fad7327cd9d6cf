// The persistent key-value store.
#pragma once

#include "engine/storage/Key.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

class SettingsFile;

using StoredValue = std::variant<int, std::string, Bytes>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Reads come from memory. A key that was never written, or holds another type, reads as false, 0 or empty;
/// so does a row of the file that holds no value of these types (a real, a NULL, a number beyond an int).
/// Writes reach the disk together, in one transaction: at `flush`, at the end of the frame and at the end.
class SettingsStore {
public:
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();

    bool get(Key<bool> key) const { return getBool(key.name); }
    int get(Key<int> key) const { return getInt(key.name); }
    std::string get(Key<std::string> key) const { return getString(key.name); }
    const Bytes& get(Key<Bytes> key) const { return getData(key.name); }

    void set(Key<bool> key, bool value) { setBool(key.name, value); }
    void set(Key<int> key, int value) { setInt(key.name, value); }
    void set(Key<std::string> key, std::string_view value) { setString(key.name, value); }
    void set(Key<Bytes> key, Bytes value) { setData(key.name, std::move(value)); }

    /// Adds to a counter, stopping at the ends of its range, and answers the new value.
    int add(Key<int> key, int amount = 1);
    /// Keeps the greater of the stored value and this one.
    void raise(Key<int> key, int value);
    /// Flips a switch and answers the new value.
    bool toggle(Key<bool> key);

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    /// Valid until the key is next written.
    const Bytes& getData(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void setData(std::string_view key, Bytes value);

    const StoredValues& values() const { return values_; }
    /// The file holds a row for this key that could not be read, and the key has not been written since.
    bool holdsUnreadable(std::string_view key) const { return unreadable_.contains(key); }

    /// Commits what is pending. What the disk refuses stays pending.
    void flush();
    /// Like `flush`, but tries a refusing disk again only when there is something new.
    void flushChanges();

private:
    void write(std::string_view key, StoredValue value);

    std::unique_ptr<SettingsFile> file_;
    StoredValues values_;
    std::set<std::string, std::less<>> unreadable_;
    std::set<std::string> pending_;
    bool changed_ = false;
};

SettingsStore& store();

} // namespace engine
