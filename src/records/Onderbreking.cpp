// SPDX-License-Identifier: EUPL-1.2
#include "Onderbreking.h"

#include <atomic>
#include <utility>
#include <csignal>

namespace Onderbreking {

namespace {
// The lock's beat writes from a thread of its own.
std::atomic<int> grens = -1;
// This counts every punt call since the last zet.
std::atomic<int> teller = 0;
// This is an absolute teller value, not a distance: because zet sets teller back to 0, zetHaak
// belongs after zet.
int haakBij = -1;
std::function<void()> haak;
std::atomic<int> controles = 0;
int controleHaakBij = -1;
std::function<void()> controleHaak;
std::atomic<int> aanroepen = 0;
std::atomic<int> stopBij = -1;
std::function<void()> stopHaak;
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

void zetHaak(int aantal, std::function<void()> h)
{
    // For example, with teller at 5 and aantal 3, haak runs in the punt call that takes n == 8,
    // after three more calls have passed.
    haakBij = teller + aantal;
    haak = std::move(h);
}

void punt()
{
    const int n = teller++;
    if (haak && n == haakBij) {
        // The hook is cleared before it runs, so a punt made from inside h cannot start it a
        // second time.
        const std::function<void()> h = std::exchange(haak, nullptr);
        h();
    }
    // With zet(2), calls 0 and 1 pass and call 2 is killed before its system call, after any hook
    // for that call has run.
    if (grens >= 0 && n >= grens)
        std::raise(SIGKILL);
}

void zetControleHaak(int aantal, std::function<void()> h)
{
    controles = 0;
    controleHaakBij = aantal;
    controleHaak = std::move(h);
}

int controlesGeteld()
{
    return controles;
}

void controle()
{
    const int n = controles++;
    if (controleHaak && n == controleHaakBij) {
        const std::function<void()> h = std::exchange(controleHaak, nullptr);
        h();
    }
}

void zetStop(int aantal, std::function<void()> h)
{
    // While the counter and hook are being replaced, stopBij is -1, and it receives aantal only at
    // the end.
    stopBij = -1;
    aanroepen = 0;
    stopHaak = std::move(h);
    stopBij = aantal;
}

int aanroepenGeteld()
{
    return aanroepen;
}

void aanroep()
{
    const int n = aanroepen++;
    if (n == stopBij && stopHaak) {
        stopBij = -1;
        const std::function<void()> h = std::exchange(stopHaak, nullptr);
        h();
    }
}

} // namespace Onderbreking
