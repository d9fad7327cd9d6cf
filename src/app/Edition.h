// The four editions, and which of them is running.
#pragma once

#include <optional>
#include <string_view>

namespace tablebright {

/// The single-game app that the library runs as. It selects texts, defaults and menu entries; the
/// table plays FreeCell in all of them.
enum class Edition { Klondike, Spider, Pyramid, FreeCell };

/// Empty for a package id that belongs to no edition.
std::optional<Edition> editionOf(std::string_view packageId);

/// The edition recorded at the first start; empty when the stored id is none of the four.
std::optional<Edition> storedEdition();

/// Whether the recorded edition is this one. An unknown stored id is no edition at all.
bool isEdition(Edition edition);

/// These two editions share most of their menus and records.
constexpr bool isKlondikeOrFreeCell(std::optional<Edition> edition) {
    return edition == Edition::Klondike || edition == Edition::FreeCell;
}

} // namespace tablebright
