/*
 * Serves the settings from a map in memory that the constructor fills from the file, so a read
 * never touches the disk. The setters all end in `write`, which drops unchanged values and notes
 * the key of a changed one as pending. `flush` then hands the pending keys to the file together,
 * and the destructor flushes a last time.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/storage/SettingsFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

template <class T>
const T& read(const StoredValues& values, std::string_view key) {
    // A static default outlives the call, so a missing key or one of another type can still answer
    // a reference.
    static const T missing{};
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : missing;
}

/// The saved game is compared at every move, and `std::byte` would go one by one.
bool areEqual(const StoredValue& first, const StoredValue& second) {
    const auto* left = std::get_if<Bytes>(&first);
    const auto* right = std::get_if<Bytes>(&second);
    // Empty data may have a null pointer, which `memcmp` must not be given, so it goes to the
    // plain comparison.
    if (left && right && !left->empty() && left->size() == right->size())
        return std::memcmp(left->data(), right->data(), left->size()) == 0;
    return first == second;
}

} // namespace

SettingsStore::SettingsStore(const std::string& path) : file_(std::make_unique<SettingsFile>(path)) {
    values_ = file_->load(unreadable_);
}

SettingsStore::~SettingsStore() {
    flush();
}

int SettingsStore::add(Key<int> key, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in `long long`, so the largest int plus 1 stays the largest int instead of
    // overflowing.
    const auto sum =
        std::clamp<long long>(static_cast<long long>(get(key)) + amount, Limits::min(), Limits::max());
    set(key, static_cast<int>(sum));
    return get(key);
}

void SettingsStore::raise(Key<int> key, int value) {
    // An unset key reads as 0, so a negative value is not kept for it.
    if (get(key) < value)
        set(key, value);
}

bool SettingsStore::toggle(Key<bool> key) {
    set(key, !get(key));
    return get(key);
}

bool SettingsStore::getBool(std::string_view key) const {
    // Bools are stored as ints, and a number other than 1, such as 2, reads as false.
    return getInt(key) == 1;
}

int SettingsStore::getInt(std::string_view key) const {
    return read<int>(values_, key);
}

std::string SettingsStore::getString(std::string_view key) const {
    return read<std::string>(values_, key);
}

const Bytes& SettingsStore::getData(std::string_view key) const {
    return read<Bytes>(values_, key);
}

void SettingsStore::setBool(std::string_view key, bool value) {
    write(key, value ? 1 : 0);
}

void SettingsStore::setInt(std::string_view key, int value) {
    write(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void SettingsStore::setData(std::string_view key, Bytes value) {
    write(key, std::move(value));
}

void SettingsStore::write(std::string_view key, StoredValue value) {
    if (const auto entry = values_.find(key); entry != values_.end() && areEqual(entry->second, value))
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    // Erased through the iterator, because `erase` takes no `string_view` key before C++23.
    if (const auto unread = unreadable_.find(key); unread != unreadable_.end())
        unreadable_.erase(unread);
    pending_.emplace(key);
    changed_ = true;
}

void SettingsStore::flush() {
    // Cleared even if the save fails, so `flushChanges` waits for the next write while the keys
    // stay pending.
    changed_ = false;
    if (!pending_.empty() && file_->save(values_, pending_))
        pending_.clear();
}

void SettingsStore::flushChanges() {
    if (changed_)
        flush();
}

} // namespace engine
