// SPDX-License-Identifier: EUPL-1.2
#pragma once
// Why a file could not be written, in words a teacher can act on: a full disk
// and a read-only folder need someone to look, a file in use only patience.
#include <QString>

namespace Schijffout {

// The reason of a failed write or open, from the system's error number (errno;
// 0 when the system gave none) and, failing that, the system's own text.
// Lower case, without a full stop: it finishes a sentence.
QString reden(int systeemfout, const QString& systeemtekst);

// The number of the last failed system call (errno; 0 where there is none).
int laatste();

} // namespace Schijffout
