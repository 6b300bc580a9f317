// SPDX-License-Identifier: EUPL-1.2
// Start-up time of the program to the first painted frame of its opening
// picture, side by side with an empty Qt Widgets window of the same size (the
// floor this toolkit allows), on a real X server. The clock starts just before
// fork() and stops when the child reports, on a pipe, that its first frame has
// reached the X server (see EersteBeeld); the child also reports its resident
// memory at that moment. Runs alternate between the two programs, so that a
// machine that slows down mid-run slows both alike.
//
//     bench_opstart [RUNS]        (default 15, after one warm-up run of each)
//
// With DISPLAY unset it starts its own Xvfb at 640x480x24, the display the
// program was made for.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long nuNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

std::string eigenMap()
{
    char pad[4096];
    const ssize_t n = readlink("/proc/self/exe", pad, sizeof pad - 1);
    if (n <= 0)
        return ".";
    std::string s(pad, size_t(n));
    return s.substr(0, s.rfind('/'));
}

// Reads one line from fd within the time limit; empty on timeout or end.
std::string leesRegel(int fd, int msLimiet)
{
    std::string regel;
    const long long einde = nuNs() + (long long)msLimiet * 1'000'000LL;
    while (regel.find('\n') == std::string::npos) {
        const long long rest = (einde - nuNs()) / 1'000'000LL;
        if (rest <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, int(rest));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return {};
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return {};
        regel.append(buf, size_t(n));
    }
    return regel.substr(0, regel.find('\n'));
}

// The launcher's own process number names it, so the children share it.
const std::string& logPad()
{
    static const std::string pad = "/tmp/bench_opstart." + std::to_string(getpid()) + ".log";
    return pad;
}

struct Meting {
    double ms = 0;
    long hwmKb = 0;
    long rssKb = 0;
};

bool meet(const std::string& programma, Meting& uit)
{
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0)
        return false;
    const std::string& log = logPad();
    const long long start = nuNs();
    const pid_t kind = fork();
    if (kind < 0)
        return false;
    if (kind == 0) {
        // The report pipe stays open across exec; nothing else does.
        fcntl(p[1], F_SETFD, 0);
        setenv("BENCH_MELD_FD", std::to_string(p[1]).c_str(), 1);
        // What the program says goes to a log, shown when it gives no report.
        const int uitvoer = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(uitvoer, STDOUT_FILENO);
        dup2(uitvoer, STDERR_FILENO);
        // Run from the program's own folder, as a pupil's shortcut does.
        if (chdir(programma.substr(0, programma.rfind('/')).c_str()) != 0)
            _exit(126);
        execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(p[1]);
    const std::string regel = leesRegel(p[0], 30'000);
    close(p[0]);
    int status = 0;
    if (waitpid(kind, &status, WNOHANG) == 0) {
        kill(kind, SIGKILL);
        waitpid(kind, &status, 0);
    }
    long long eind = 0;
    if (regel.empty() || std::sscanf(regel.c_str(), "%lld %ld %ld", &eind, &uit.hwmKb, &uit.rssKb) != 3) {
        std::fprintf(stderr, "%s gave no report (%s %d); its output:\n", programma.c_str(),
                     WIFSIGNALED(status) ? "signal" : "exit code",
                     WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        const std::string toon = "tail -n 20 '" + log + "' >&2";
        if (std::system(toon.c_str()) != 0)
            std::fprintf(stderr, "(no output)\n");
        return false;
    }
    uit.ms = double(eind - start) / 1e6;
    return true;
}

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

pid_t startXvfb()
{
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0)
        return -1;
    const pid_t x = fork();
    if (x == 0) {
        fcntl(p[1], F_SETFD, 0);
        const int leeg = open("/dev/null", O_WRONLY);
        dup2(leeg, STDOUT_FILENO);
        dup2(leeg, STDERR_FILENO);
        const std::string fd = std::to_string(p[1]);
        // -noreset: by default the server resets whenever its last client
        // leaves, and a program connecting during the reset is refused. Each
        // run here is the only client, and the program itself connects twice
        // (once to size its stage, once for Qt).
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(p[1]);
    const std::string nummer = leesRegel(p[0], 10'000);
    close(p[0]);
    if (x < 0 || nummer.empty()) {
        if (x > 0)
            kill(x, SIGTERM);
        return -1;
    }
    setenv("DISPLAY", (":" + nummer).c_str(), 1);
    return x;
}

} // namespace

int main(int argc, char** argv)
{
    const int keer = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string map = eigenMap();
    constexpr int Aantal = 3;
    const std::string programmas[Aantal] = {map + "/bench_opstart_glijpeil", map + "/bench_opstart_leeg", map + "/bench_opstart_tekst"};
    const char* namen[Aantal] = {"glijpeil, opening picture", "empty Qt window 641x479", "Qt window, one line of text"};

    pid_t xvfb = 0;
    if (!getenv("DISPLAY") || !*getenv("DISPLAY")) {
        xvfb = startXvfb();
        if (xvfb < 0) {
            std::fprintf(stderr, "could not start Xvfb\n");
            return 1;
        }
    }
    // The real X platform, whatever the shell had chosen.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    std::vector<Meting> metingen[Aantal];
    bool goed = true;
    for (int ronde = -1; ronde < keer && goed; ++ronde) { // round -1 warms the caches
        for (int i = 0; i < Aantal && goed; ++i) {
            Meting m;
            if (!meet(programmas[i], m)) {
                goed = false;
            } else if (ronde >= 0) {
                metingen[i].push_back(m);
            }
        }
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    unlink(logPad().c_str());
    if (!goed)
        return 1;

    std::printf("Start-up to the first painted frame, DISPLAY %s, %d runs of each, alternating\n\n",
                getenv("DISPLAY"), keer);
    std::printf("%-28s %10s %8s %8s %10s %10s\n", "program", "median ms", "min ms", "max ms", "VmHWM MiB",
                "VmRSS MiB");
    double medianen[Aantal];
    for (int i = 0; i < Aantal; ++i) {
        std::vector<double> ms, hwm, rss;
        for (const Meting& m : metingen[i]) {
            ms.push_back(m.ms);
            hwm.push_back(m.hwmKb / 1024.0);
            rss.push_back(m.rssKb / 1024.0);
        }
        medianen[i] = mediaan(ms);
        std::printf("%-28s %10.1f %8.1f %8.1f %10.1f %10.1f\n", namen[i], medianen[i],
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                    mediaan(hwm), mediaan(rss));
    }
    std::vector<double> verhoudingen;
    for (int r = 0; r < keer; ++r)
        verhoudingen.push_back(metingen[0][r].ms / metingen[1][r].ms);
    std::printf("\nratio glijpeil / empty window: %.2f (median of the run-by-run ratios %.2f)\n",
                medianen[0] / medianen[1], mediaan(verhoudingen));
    std::printf("ratio glijpeil / window with text: %.2f\n", medianen[0] / medianen[2]);
    return 0;
}
