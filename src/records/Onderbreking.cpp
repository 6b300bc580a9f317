#include "Onderbreking.h"

#include <csignal>

namespace Onderbreking {

namespace {
int grens = -1;
int teller = 0;
} // namespace

void zet(int aantal)
{
    grens = aantal;
    teller = 0;
}

int geteld()
{
    return teller;
}

void punt()
{
    if (grens >= 0 && teller >= grens)
        std::raise(SIGKILL);
    ++teller;
}

} // namespace Onderbreking
