// SPDX-License-Identifier: EUPL-1.2
#include "TestHoofd.h"

#include "platform/Klassiek.h"
#include "platform/Lettertypen.h"

namespace testhoofd {

void voorbereiden()
{
    // Tests never need a display; they run the same on a desktop and in CI.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Lettertypen::voorbereiden();
}

void naStart()
{
    Klassiek::toepassen();
}

} // namespace testhoofd
