// Every key of the settings store, in `tablebright::keys`. A constant is named exactly as its key
// is stored. Installed copies rely on these spellings, so none may be corrected.
#pragma once

#include "app/keys/Challenges.h"
#include "app/keys/Game.h"
#include "app/keys/Markers.h"
#include "app/keys/Options.h"
#include "app/keys/Platform.h"
#include "app/keys/Statistics.h"
