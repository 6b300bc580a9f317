// SPDX-License-Identifier: EUPL-1.2
#include "EersteBeeld.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#ifdef BENCH_MET_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

namespace EersteBeeld {
namespace {

// A round trip to the X server: every request sent before it, the pixels of
// the frame included, has then been carried out.
void wachtOpDisplay()
{
#ifdef BENCH_MET_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
#endif
}

long statusKb(const char* veld)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char regel[256];
    long waarde = -1;
    const std::string prefix = std::string(veld) + ':';
    while (std::fgets(regel, sizeof regel, f))
        if (std::string(regel).rfind(prefix, 0) == 0) {
            waarde = std::strtol(regel + prefix.size(), nullptr, 10);
            break;
        }
    std::fclose(f);
    return waarde;
}

void rapporteer()
{
    wachtOpDisplay();
    timespec nu{};
    clock_gettime(CLOCK_MONOTONIC, &nu);
    const long long ns = (long long)nu.tv_sec * 1'000'000'000LL + nu.tv_nsec;
    char regel[128];
    const int lengte = std::snprintf(regel, sizeof regel, "%lld %ld %ld\n", ns, statusKb("VmHWM"),
                                     statusKb("VmRSS"));
    const char* fd = std::getenv("BENCH_MELD_FD");
    const int uit = fd ? std::atoi(fd) : STDOUT_FILENO;
    if (write(uit, regel, lengte) != lengte)
        std::_Exit(3);
    // The measurement is over: tearing the program down is not part of it.
    std::_Exit(0);
}

class Wachter : public QObject {
public:
    explicit Wachter(QWidget* venster) : QObject(venster), m_venster(venster) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_venster && e->type() == QEvent::Paint && m_venster->isVisible() && !m_gezien) {
            m_gezien = true;
            // The paint is still running; the backing store is flushed to the
            // window right after it. Report once that has happened.
            QTimer::singleShot(0, &rapporteer);
        }
        return false;
    }

private:
    QWidget* m_venster;
    bool m_gezien = false;
};

} // namespace

void meldNa(QWidget* venster)
{
    venster->installEventFilter(new Wachter(venster));
}

} // namespace EersteBeeld
