// Checks that the screens with scrolling text have in common.
#pragma once

#include "harness/TestApp.h"
#include "ui/ScrollList.h"

namespace tablebright::test {

/// Runs `check` with each language file loaded in turn. Screens built inside it speak that language.
void forEachLanguage(const std::function<void()>& check);

struct Speaker {
    const char* language;
    const char* country;
};

/// A device's language and country for each language file, for a game that launches in it.
inline constexpr Speaker everySpeaker[]{
    {"en", "US"},  {"en", "AU"}, {"de", "DE"}, {"es", "ES"},  {"es", "MX"}, {"es", "AR"}, {"pt", "PT"},
    {"pt", "076"}, {"fi", "FI"}, {"fi", "PH"}, {"zh", "156"}, {"zh", "TW"}, {"ar", "SA"}, {"he", "IL"}};

/// Scrolls to the end and answers where on the screen the lowest shown label is.
Rect lastLineAtEnd(ui::ScrollList& list);

/// Where on the screen the label's letters are drawn.
Rect worldInkBox(const Label& label);

/// Opens and closes a screen a hundred times, and fails when nodes or textures pile up.
void expectNothingLeftBehind(TestApp& app, const std::function<void()>& openAndClose);

} // namespace tablebright::test
