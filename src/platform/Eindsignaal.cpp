// SPDX-License-Identifier: EUPL-1.2
#include "Eindsignaal.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// These three signals are caught, and the destructor restores the same three.
constexpr int Signalen[] = {SIGTERM, SIGHUP, SIGINT};
// The pipe is shared at file scope, so only one instance can hold it; -1 means not open.
int pijp[2] = {-1, -1}; // the handler writes to [0], the event loop reads [1]

void bijSignaal(int)
{
    // write may change errno, and the interrupted code may be reading it, so the value is
    // restored.
    const int bewaard = errno;
    const char byte = 1;
    // The result is ignored: when the non-blocking socket is full, a byte is already waiting.
    [[maybe_unused]] const auto n = ::write(pijp[0], &byte, 1);
    errno = bewaard;
}

} // namespace

Eindsignaal::Eindsignaal(QObject* ouder) : QObject(ouder)
{
    // A second instance, or a failed socketpair, returns with m_melder null and the signals
    // untouched.
    if (pijp[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pijp) != 0)
        return;
    // A full pipe must never block the handler: one byte waiting is enough.
    ::fcntl(pijp[0], F_SETFL, ::fcntl(pijp[0], F_GETFL) | O_NONBLOCK);
    m_melder = new QSocketNotifier(pijp[1], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Reads up to 16 waiting bytes at once, so signals that arrived together raise ontvangen
        // once.
        [[maybe_unused]] const auto n = ::read(pijp[1], buffer, sizeof buffer);
        emit ontvangen();
    });
    struct sigaction actie {};
    actie.sa_handler = bijSignaal;
    sigemptyset(&actie.sa_mask);
    // System calls cut off by the signal are restarted rather than failing with EINTR.
    actie.sa_flags = SA_RESTART;
    for (int s : Signalen)
        ::sigaction(s, &actie, nullptr);
}

Eindsignaal::~Eindsignaal()
{
    if (!m_melder)
        return;
    // The default actions are put back before the sockets close, so no later signal writes to a
    // closed descriptor.
    for (int s : Signalen)
        ::signal(s, SIG_DFL);
    delete m_melder;
    ::close(pijp[0]);
    ::close(pijp[1]);
    // Resetting to -1 lets a later instance set up the pipe again.
    pijp[0] = pijp[1] = -1;
}

#else

// Elsewhere nothing is set up, and ontvangen is never raised.
Eindsignaal::Eindsignaal(QObject* ouder) : QObject(ouder) {}
Eindsignaal::~Eindsignaal() = default;

#endif
