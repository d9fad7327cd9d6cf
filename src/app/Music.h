// The background music.
#pragma once

namespace tablebright {

/// Starts or ends the loop as the stored option says. There is never more than one.
void applyMusicOption();

} // namespace tablebright
