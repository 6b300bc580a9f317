// SPDX-License-Identifier: EUPL-1.2
#pragma once
// The help of the pages where the pupil reads the instrument: the reading at
// ruler position p taken apart into whole millimetres and the vernier's
// hundredths, and added up again under a line, as on paper.
#include <QStringList>

namespace Rekensom {
QStringList regels(int p);
} // namespace Rekensom
