// The engine as screens use it, with its names opened to the game.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Localization.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {
using namespace engine;
} // namespace tablebright
