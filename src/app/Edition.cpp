/*
 * Turns a package id into an edition by comparing it with each edition's configured id. An id that
 * matches none gives an empty result, which isEdition() finds equal to no edition.
 */
#include "app/Edition.h"

#include "app/Config.h"
#include "app/keys/Platform.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

std::optional<Edition> editionOf(std::string_view packageId) {
    for (const Edition edition : {Edition::Klondike, Edition::Spider, Edition::Pyramid, Edition::FreeCell}) {
        if (packageId == config::of(edition).packageId)
            return edition;
    }
    return std::nullopt;
}

std::optional<Edition> storedEdition() {
    return editionOf(engine::store().get(keys::BundleIDSolitaire));
}

bool isEdition(Edition edition) {
    return storedEdition() == edition;
}

} // namespace tablebright
