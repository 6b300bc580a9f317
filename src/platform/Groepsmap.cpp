// SPDX-License-Identifier: EUPL-1.2
#include "Groepsmap.h"

#include <QFile>

#include <sys/stat.h>

namespace Groepsmap {

bool pasToe(const QString& map)
{
    struct stat st {};
    // When stat fails, or the path is not a folder or lacks the setgid bit, the function returns
    // false with the umask unchanged.
    if (::stat(QFile::encodeName(map).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_ISGID))
        return false;
    // The umask can be read only by setting it, so it is set to 0 and then replaced. Example: 022
    // becomes 002.
    const mode_t oud = ::umask(0);
    ::umask(oud & ~mode_t(S_IRWXG));
    return true;
}

} // namespace Groepsmap
