// Start-up as the user sees it, timed from outside: the program and the yardstick (an
// empty Qt Widgets window with one label) are started one after the other, each as a new
// process, and timed from the start of the process until its window is shown: mapped on
// the screen, its first frame painted and the program answering again. The last is what
// the X protocol lets an outsider see: after the window is mapped the driver pings it
// twice (_NET_WM_PING, which Qt answers from its event loop), and the second answer can
// only come once the event loop has handled the expose that the map caused.
//
// Run under a display, e.g.
//     xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_window_start --runs 9
// It prints each run, then the medians of both and their ratio, in wall time and in the
// CPU time the process had used when its window was shown.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Times
{
    double mapped = 0; // ms from the start of the process
    double shown = 0;  // mapped, painted and answering
    double cpu = 0;    // CPU ms the process had used by then
};

class XDisplay
{
public:
    XDisplay()
    {
        m_dpy = XOpenDisplay(nullptr);
        if (!m_dpy) {
            std::fprintf(stderr, "no display: run under xvfb-run -a\n");
            std::exit(2);
        }
        m_root = DefaultRootWindow(m_dpy);
        // Qt sends its answer to a ping to the root window with StructureNotify in the mask.
        XSelectInput(m_dpy, m_root, SubstructureNotifyMask | StructureNotifyMask);
        m_protocols = XInternAtom(m_dpy, "WM_PROTOCOLS", False);
        m_ping = XInternAtom(m_dpy, "_NET_WM_PING", False);
        m_pid = XInternAtom(m_dpy, "_NET_WM_PID", False);
        XSync(m_dpy, False);
    }
    ~XDisplay() { XCloseDisplay(m_dpy); }

    // The next event, or false when none came within the time left.
    bool next(XEvent& event, Clock::time_point deadline)
    {
        while (!XPending(m_dpy)) {
            const double left =
                std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(ConnectionNumber(m_dpy), &fds);
            timeval tv{0, static_cast<suseconds_t>(std::min(left, 100.0) * 1000)};
            select(ConnectionNumber(m_dpy) + 1, &fds, nullptr, nullptr, &tv);
        }
        XNextEvent(m_dpy, &event);
        return true;
    }

    long windowPid(Window w)
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(m_dpy, w, m_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    // Pings the window and waits for its answer; false on a time-out.
    bool ping(Window w, long stamp, Clock::time_point deadline)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = m_protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(m_ping);
        e.xclient.data.l[1] = stamp;
        e.xclient.data.l[2] = static_cast<long>(w);
        XSendEvent(m_dpy, w, False, NoEventMask, &e);
        XFlush(m_dpy);
        XEvent answer;
        while (next(answer, deadline)) {
            if (getenv("KV_DRIVER_DEBUG"))
                std::fprintf(stderr, "event %d %ld %ld\n", answer.type, answer.xclient.data.l[0],
                             answer.xclient.data.l[1]);
            if (answer.type == ClientMessage &&
                static_cast<Atom>(answer.xclient.data.l[0]) == m_ping &&
                answer.xclient.data.l[1] == stamp)
                return true;
        }
        return false;
    }

    // Drops what is queued from earlier runs.
    void drain()
    {
        XSync(m_dpy, False);
        XEvent e;
        while (XPending(m_dpy))
            XNextEvent(m_dpy, &e);
    }

    Window root() const { return m_root; }

private:
    ::Display* m_dpy = nullptr;
    Window m_root = 0;
    Atom m_protocols = 0;
    Atom m_ping = 0;
    Atom m_pid = 0;
};

bool run(XDisplay& display, const std::string& exe, const std::string& folder,
         const std::string& home, const std::string& temp, long& stamp, Times& out)
{
    display.drain();
    std::fflush(stdout);
    std::fflush(stderr);
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        // A temporary folder of its own: the single-instance lock and socket live there, so
        // a copy of the program that someone else runs is not taken for this one.
        setenv("TMPDIR", temp.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const Clock::time_point deadline = t0 + std::chrono::seconds(20);
    Window window = 0;
    XEvent e;
    while (!window && display.next(e, deadline)) {
        if (e.type != MapNotify || e.xmap.event != display.root() || e.xmap.override_redirect)
            continue;
        if (getenv("KV_DRIVER_DEBUG"))
            std::fprintf(stderr, "map %lx pid %ld (child %d)\n", e.xmap.window,
                         display.windowPid(e.xmap.window), int(pid));
        if (display.windowPid(e.xmap.window) == pid)
            window = e.xmap.window;
    }
    bool ok = window != 0;
    if (ok) {
        out.mapped = msSince(t0);
        ok = display.ping(window, ++stamp, deadline) && display.ping(window, ++stamp, deadline);
        out.shown = msSince(t0);
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    return ok;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string loadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 7;
    std::string edition = "velmar";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--edition") && i + 1 < argc)
            edition = argv[++i];
    }

    // A program folder as an installation lays it out, and a home of its own.
    char pattern[] = "/tmp/kv_start_XXXXXX";
    const fs::path base = mkdtemp(pattern);
    const fs::path prog = base / "prog";
    fs::create_directories(prog / "systemdata");
    fs::create_directories(base / "home");
    fs::create_directories(base / "tmp");
    fs::copy_file(KV_PROGRAM, prog / "KV_QX9");
    for (const char* f : {"sys", "mst"})
        fs::copy_file(fs::path(KV_SOURCE_DIR) / "data" / edition / "systemdata" / f,
                      prog / "systemdata" / f);

    XDisplay display;
    long stamp = 0;
    struct Subject
    {
        const char* name;
        std::string exe;
        std::string folder;
        std::vector<Times> times;
    } subjects[] = {{"empty window", KV_EMPTY_WINDOW, base.string(), {}},
                    {"KV_QX9", (prog / "KV_QX9").string(), prog.string(), {}}};

    std::printf("load average before: %s\n", loadAverage().c_str());
    // One run each first, not counted: the files come into the cache.
    for (Subject& s : subjects) {
        Times t;
        run(display, s.exe, s.folder, (base / "home").string(), (base / "tmp").string(), stamp, t);
    }
    for (int r = 0; r < runs; ++r) {
        for (Subject& s : subjects) {
            Times t;
            if (!run(display, s.exe, s.folder, (base / "home").string(), (base / "tmp").string(),
                     stamp, t)) {
                std::fprintf(stderr, "%s: no window within 20 s\n", s.name);
                return 1;
            }
            s.times.push_back(t);
            std::printf("run %d %-13s mapped %7.1f ms  shown %7.1f ms  CPU %7.1f ms\n", r + 1,
                        s.name, t.mapped, t.shown, t.cpu);
        }
    }
    std::printf("load average after: %s\n", loadAverage().c_str());

    double shown[2], cpu[2];
    for (int i = 0; i < 2; ++i) {
        std::vector<double> w, c, m;
        for (const Times& t : subjects[i].times) {
            w.push_back(t.shown);
            c.push_back(t.cpu);
            m.push_back(t.mapped);
        }
        shown[i] = median(w);
        cpu[i] = median(c);
        std::printf("%-13s median of %d: mapped %.1f ms, shown %.1f ms, CPU %.1f ms\n",
                    subjects[i].name, runs, median(m), shown[i], cpu[i]);
    }
    std::printf("start to main window shown / empty window: %.2fx wall time, %.2fx CPU time\n",
                shown[1] / shown[0], cpu[1] / cpu[0]);
    fs::remove_all(base);
    return 0;
}
