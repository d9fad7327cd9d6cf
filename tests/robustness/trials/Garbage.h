// Values that the game never stored: extreme, of the wrong type, or sound ones with a few bytes changed.
#pragma once

#include "engine/storage/SettingsStore.h"
#include "robustness/trials/Dice.h"

namespace tablebright::test {

class Garbage {
public:
    /// Chooses from every key that `src/app/keys` declares, and from what the store holds now.
    explicit Garbage(Dice& dice);

    void fillStore() const;

private:
    engine::StoredValues values_;
};

} // namespace tablebright::test
