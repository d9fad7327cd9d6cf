// Values that the game never stored: extreme, of the wrong type or of none it stores, or sound ones with a
// few bytes changed.
#pragma once

#include "engine/storage/SettingsStore.h"
#include "robustness/trials/Dice.h"

namespace tablebright::test {

class Garbage {
public:
    /// Chooses from every key that `src/app/keys` declares, and from what the store holds now.
    explicit Garbage(Dice& dice);

    void fillStore() const;
    /// Rows of no type the store holds (reals, NULLs, integers beyond an int) go straight into its file,
    /// while the game is down.
    void fillFile(const std::string& dataDirectory) const;
    /// How many of those rows the store now holds as unreadable.
    int unreadableRowsHeld() const;

private:
    engine::StoredValues values_;
    /// SQL literals by key.
    std::map<std::string, std::string> unreadable_;
};

} // namespace tablebright::test
