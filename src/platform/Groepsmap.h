// SPDX-License-Identifier: EUPL-1.2
#pragma once
// A data folder that every user of the program reaches through one group is
// usually made setgid (chmod 2770): what is made in it takes the folder's
// group. That helps only when what is made is also writable by the group,
// and a user's umask (022) takes group write away: the next user's first
// write would fail. So where the folder asks for it, this process makes
// files and folders group writable, whatever the umask said.
#include <QString>

namespace Groepsmap {

// When map is a setgid folder: the umask loses its group bits, and true.
// Otherwise nothing changes.
bool pasToe(const QString& map);

} // namespace Groepsmap
