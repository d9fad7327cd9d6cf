// Resources as a failed copy, a bad disk or a careless replacement would leave them.
#pragma once

#include "harness/TestEngine.h"
#include "robustness/trials/Dice.h"

namespace tablebright::test {

/// Fills the folder with the built resources, some of them spoilt or left out, and answers how many those
/// are.
int copyResourcesWithDamage(const TemporaryDirectory& folder, Dice& dice);

} // namespace tablebright::test
