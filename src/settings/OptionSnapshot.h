// The options that shape a deal, as they stood when the settings opened.
#pragma once

namespace tablebright {

void takeOptionSnapshot();

/// Whether the running game no longer matches the options, so that a new deal is worth offering.
bool optionsChangedSinceSnapshot();

} // namespace tablebright
