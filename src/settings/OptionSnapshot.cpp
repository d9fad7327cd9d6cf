/*
 * Copies four options to snapshot keys in the settings store and later compares each pair. Both
 * functions work on the stored values alone, so a snapshot must be taken before the comparison
 * means anything.
 */
#include "settings/OptionSnapshot.h"

#include "app/Edition.h"
#include "app/keys/Options.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {
namespace {

using engine::Key;
using engine::store;

template <class T>
struct Watched {
    Key<T> option;
    Key<T> snapshot;

    void take() const { store().set(snapshot, store().get(option)); }
    bool changed() const { return store().get(snapshot) != store().get(option); }
};

constexpr Watched<int> count{keys::SettingSuits, keys::SettingSuitsTemp};
constexpr Watched<bool> secondVariant{keys::isSpiderette, keys::isSpideretteTemp};
constexpr Watched<bool> vegas{keys::SettingDarkenRow, keys::SettingDarkenRowTemp};
constexpr Watched<bool> leftHand{keys::SettingLeft, keys::SettingLeftTemp};

} // namespace

void takeOptionSnapshot() {
    count.take();
    secondVariant.take();
    vegas.take();
    leftHand.take();
}

bool optionsChangedSinceSnapshot() {
    const bool dealChanged = count.changed() || secondVariant.changed();
    if (!isEdition(Edition::Klondike))
        return dealChanged;
    // On Klondike a changed left-hand option settles the answer before vegas is looked at: it is
    // true unless the second variant is on both now and in the snapshot.
    if (leftHand.changed())
        return !(store().get(secondVariant.option) && store().get(secondVariant.snapshot));
    return dealChanged || vegas.changed();
}

} // namespace tablebright
