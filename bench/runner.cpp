// gx_bench: runs every benchmark program of the game and prints one table of figures, each
// against a reference measured in the same run. It measures; it never passes or fails.
//
// Plain C++ and POSIX: it starts one X server (Xvfb) for the whole run, spawns each program
// in a fresh working folder, times it from the outside and reads its peak memory from wait4.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Milliseconds on the monotonic clock, so a change of the wall clock during a run cannot bend a
// figure. Only differences mean something: spawn() stamps the start with it, and collect() takes
// the deadline, the paint time and the total time from that same stamp.
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A median of NAN stands for "no samples". It is the default and what stats() returns for an empty
// list, so a part that measured nothing travels on to spread(), which prints "n/a".
struct Stats {
    double median = NAN, min = NAN, max = NAN;
    bool empty() const { return std::isnan(median); }
};

// Takes its list by value because it sorts it; the caller's samples keep their order.
Stats stats(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an even count the median is the mean of the middle two: 1, 2, 3, 4 gives 2.5, while 1,
    // 2, 9 gives 2.
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

// The attribute has the compiler check the arguments against the format string, as it does for
// printf.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    // Longer texts are cut at 511 characters; vsnprintf still ends them with a zero. A longer note
    // needs a larger buffer.
    char buf[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

// "12.3 (11.9-13.0)": the median and, when there was more than one run, the spread.
std::string spread(Stats s, const char* unit, int decimals = 1)
{
    if (s.empty())
        return "n/a";
    // Equal ends mean one sample or samples all alike, and then a range would say nothing.
    if (s.min == s.max)
        return format("%.*f %s", decimals, s.median, unit);
    return format("%.*f %s (%.*f-%.*f)", decimals, s.median, unit, decimals, s.min, decimals, s.max);
}

// What the command line can change. The defaults are a full run; --quick sets all the counts
// lower, and an empty `only` runs every part.
struct Options {
    int runs = 9;       // rounds of the start-ups (a multiple of three: each case goes first as often)
    int cycles = 3;     // whole race cycles for the memory figure
    int waitRounds = 3; // rounds over every window that waits
    // Length of one measured wait. It is handed to the programs as an argument and also enters the
    // time limit in waitingWindows().
    int waitSeconds = 4;
    int races = 1;    // races per speed for the tick fidelity
    std::string only; // one part alone: "rules", "startup" (start-up and memory), "waiting", "ticks"
};

// One way of putting windows on a screen: the name for the table and the environment entries that
// make Qt choose it.
struct Platform {
    std::string name; // "Xvfb" or "offscreen"
    std::vector<std::string> env;
};

// What one finished program left behind. paintedMs stays NAN when the line "painted" never came,
// so callers test it apart from ok, which speaks only of a clean end in time.
struct RunResult {
    bool ok = false;
    double paintedMs = NAN; // from just before the spawn to the line "painted"
    double wallMs = NAN;
    long maxRssKb = 0;
    double cpuSeconds = 0;
    std::vector<std::string> lines;
};

// Owns what the run needs outside this process: the temporary folder, the X server and the busy
// loops. startXvfb() has to come before display() or platforms() is used, since it fills the list
// of platforms. Each spawn() needs its collect(), which closes the pipe, reaps the child and
// removes its folder.
class Runner {
public:
    Runner(fs::path binDir, Options options) : bin_(std::move(binDir)), opt_(options)
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/gx-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        runtime_ = root_ / "runtime";
        fs::create_directory(runtime_);
        cache_ = root_ / "cache";
        // XDG_RUNTIME_DIR is expected to belong to its user alone, and Qt complains about other
        // permissions. create_directory leaves the mode to the umask, so it is set here outright.
        chmod(runtime_.c_str(), 0700);
        log_ = root_ / "stderr.log";
    }
    // The server goes first, then the folder. After a run that did not end cleanly the folder
    // stays, because the note about it points to the log inside. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    ~Runner()
    {
        stopXvfb();
        std::error_code ignored;
        if (!keep_)
            fs::remove_all(root_, ignored);
    }

    void startXvfb();
    void stopXvfb();
    const std::vector<Platform>& platforms() const { return platforms_; }
    // The X server when there is one: the game's own surroundings.
    const Platform& display() const { return platforms_.front(); }

    // A started program that has not been collected yet. `out` is the reading end of its standard
    // output, `started` is the zero point of its times, and a pid of -1 or less means nothing was
    // started.
    struct Child {
        pid_t pid = -1;
        int out = -1;
        double started = 0;
        int timeoutS = 0;
        std::string what;
        fs::path folder;
    };
    // Starts a program in a fresh folder; collect() waits for its end and takes its figures.
    Child spawn(const std::string& program, const std::vector<std::string>& args, const Platform& p, int timeoutS);
    RunResult collect(Child& child);
    // One program from start to end. raceTicks() uses spawn() and collect() directly instead,
    // since it needs two programs alive at once.
    RunResult run(const std::string& program, const std::vector<std::string>& args, const Platform& p, int timeoutS)
    {
        Child c = spawn(program, args, p, timeoutS);
        return collect(c);
    }
    // Notes are gathered while measuring and printed by main below the table, in the order they
    // were added.
    void note(const std::string& line) { notes_.push_back(line); }
    const std::vector<std::string>& notes() const { return notes_; }
    void startBusyLoops(int n);
    void stopBusyLoops();
    const Options& options() const { return opt_; }
    // The pictures the game keeps between runs go: the next run starts as a first one does.
    void forgetPictures()
    {
        std::error_code ignored;
        fs::remove_all(cache_, ignored);
    }

private:
    fs::path bin_;
    Options opt_;
    fs::path root_, runtime_, cache_, log_;
    pid_t xvfb_ = -1;
    std::vector<Platform> platforms_;
    std::vector<pid_t> busy_;
    std::vector<std::string> notes_;
    // Numbers the working folders: run1, run2 and so on, so that two programs alive together never
    // share one.
    int serial_ = 0;
    // Set by collect() after a bad run; tells the destructor to leave the folder and its log.
    bool keep_ = false;
};

// With -displayfd the server picks a free display itself and writes its number to the pipe when it
// is ready, so reading the number is also the wait for the server. "99" and a newline become
// DISPLAY=:99. Without a number the run goes on with the offscreen platform alone.
void Runner::startXvfb()
{
    int fds[2];
    if (pipe(fds) == 0) {
        xvfb_ = fork();
        if (xvfb_ == 0) {
            // Only the reading end is closed here: the writing end has to stay open across the
            // exec, as its number is what the server is told to write to.
            close(fds[0]);
            const int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            // -noreset keeps the server from resetting itself whenever its last client leaves,
            // which happens here between one program and the next.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            // Reached only when Xvfb could not be executed. _exit ends the forked copy without
            // running the parent's exit handlers or flushing its copied output buffers.
            _exit(127);
        }
        // The parent's copy of the writing end must go, or a server that dies early would give no
        // end of file and the loop below would sit out its whole wait.
        close(fds[1]);
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        char c;
        // Reads one byte at a time up to the newline. The ten seconds apply to each wait for a
        // byte, and an end of file stops the loop too.
        while (poll(&pfd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            platforms_.push_back({"Xvfb", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + number}});
        else
            stopXvfb();
    }
    if (platforms_.empty())
        note("No X server could be started: the Xvfb figures are missing.");
    // Added last on purpose: display() takes the front, which is Xvfb when it started, and rules()
    // takes the back, which is offscreen either way.
    platforms_.push_back({"offscreen", {"QT_QPA_PLATFORM=offscreen"}});
}

// Can be called again without effect, as the pid goes back to -1 once the server has been reaped.
void Runner::stopXvfb()
{
    // The guard matters beyond tidiness: after a failed fork the pid is -1, and kill(-1, ...)
    // would signal every process this user may signal.
    if (xvfb_ <= 0)
        return;
    kill(xvfb_, SIGTERM);
    waitpid(xvfb_, nullptr, 0);
    xvfb_ = -1;
}

// Builds the environment and the arguments completely before the fork, so the child has only
// descriptors and the folder to set before it becomes the program. When the pipe or the fork
// fails, the returned pid is not positive and collect() answers with a result that is not ok.
Runner::Child Runner::spawn(const std::string& program, const std::vector<std::string>& args, const Platform& p,
                            int timeoutS)
{
    Child c;
    c.timeoutS = timeoutS;
    // Name for the note about a bad run, for example "bench_waiting 3 on Xvfb".
    c.what = program + (args.empty() ? "" : " " + args[0]) + " on " + p.name;
    // Every run starts in an empty folder: the state files of one never reach the next.
    c.folder = root_ / ("run" + std::to_string(++serial_));
    fs::create_directory(c.folder);
    // This has to be an absolute path, as the child changes folder before execve. It is one
    // because main takes the program folder from /proc/self/exe.
    const std::string path = (bin_ / program).string();

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // four names set below are dropped from the inherited entries first; with two entries of
        // one name it would be open which one the program reads.
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0
            && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 && entry.rfind("XDG_CACHE_HOME=", 0) != 0)
            env.push_back(entry);
    }
    // An offscreen program gets no DISPLAY at all: the inherited one was dropped and its platform
    // adds none.
    env.insert(env.end(), p.env.begin(), p.env.end());
    env.push_back("XDG_RUNTIME_DIR=" + runtime_.string());
    // The run's own cache folder, where the game keeps the pictures it has drawn.
    env.push_back("XDG_CACHE_HOME=" + cache_.string());
    // execve wants arrays of writable C strings closed by a null pointer. The pointers lead into
    // env, arg0 and argsCopy, so these must not be changed or resized between here and the exec.
    std::vector<char*> envp, argv;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = path;
    argv.push_back(arg0.data());
    std::vector<std::string> argsCopy = args;
    for (std::string& a : argsCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return c;
    // All programs share one log. O_APPEND sends each write to its end, also when two programs
    // write at the same time. If it cannot be opened, the child keeps the runner's own standard
    // error.
    const int errFd = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Taken just before the fork, so the times include creating the process and loading its
    // libraries, as a player would wait for them.
    c.started = nowMs();
    c.pid = fork();
    if (c.pid == 0) {
        close(out[0]);
        dup2(out[1], 1);
        if (errFd >= 0)
            dup2(errFd, 2);
        // 126 for a missing folder and 127 for a failed exec are exit codes other than 0, so
        // collect() reports both as a run that did not end cleanly.
        if (chdir(c.folder.c_str()) != 0)
            _exit(126);
        execve(path.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // Only the child may hold the writing end now. Otherwise collect() would never see the end of
    // file, and a program spawned next would inherit this end and hold it open as well.
    close(out[1]);
    if (errFd >= 0)
        close(errFd);
    c.out = out[0];
    return c;
}

// Follows the program's output until it closes or the time is up, then reaps it. Lines are stamped
// as they arrive, which is why the programs flush after "painted". A child that was never started
// gives back an empty result that is not ok.
RunResult Runner::collect(Child& c)
{
    RunResult r;
    if (c.pid <= 0)
        return r;
    std::string pending;
    // Counts from the spawn and not from this call: of two programs started together, the second
    // one's time runs on while the first is being collected.
    const double deadline = c.started + c.timeoutS * 1000.0;
    bool timedOut = false;
    for (;;) {
        const double left = deadline - nowMs();
        if (left <= 0) {
            timedOut = true;
            // After SIGKILL the wait below returns soon, so the child is reaped in this case as
            // well.
            kill(c.pid, SIGKILL);
            break;
        }
        pollfd pfd{c.out, POLLIN, 0};
        // The cast cuts 0.4 ms down to 0, which would make the last fraction a busy spin; adding 1
        // avoids that. A timeout or an interrupted poll goes back to the deadline check above.
        if (poll(&pfd, 1, static_cast<int>(left) + 1) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = read(c.out, buf, sizeof buf);
        if (n <= 0)
            break;
        // Stamped before the text is taken apart, so splitting the lines does not count. Lines
        // that arrive in one read share the stamp.
        const double at = nowMs();
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        // A read may end in the middle of a line. "pain" followed by "ted\nmem" gives the line
        // "painted" and leaves "mem" for the next read. Text without a closing newline at the end
        // of the output is dropped.
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            // The first "painted" counts; a later one leaves the time alone.
            if (line == "painted" && std::isnan(r.paintedMs))
                r.paintedMs = at - c.started;
            r.lines.push_back(std::move(line));
        }
    }
    close(c.out);
    int status = 0;
    rusage ru{};
    // wait4 gives the usage of just this child. getrusage for all children would give the largest
    // peak memory among those reaped so far, and a small program after a large one would inherit
    // its figure.
    wait4(c.pid, &status, 0, &ru);
    r.wallMs = nowMs() - c.started;
    // On Linux this is in kilobytes; the tables divide by 1024 for MB.
    r.maxRssKb = ru.ru_maxrss;
    r.cpuSeconds = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    r.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!r.ok) {
        // Keeps the temporary folder beyond the end of the run, as the note names a file in it.
        keep_ = true;
        note(format("%s did not finish cleanly (%s); its messages are in %s", c.what.c_str(),
                    timedOut ? "timed out" : "exit status", log_.c_str()));
    }
    std::error_code ignored;
    // The working folder goes even after a bad run; the log lies one level up and is not touched.
    fs::remove_all(c.folder, ignored);
    return r;
}

// Loads the machine with n processes that do nothing but count. They never leave their loop, so
// stopBusyLoops() has to follow, or they would outlive the runner.
void Runner::startBusyLoops(int n)
{
    for (int i = 0; i < n; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            // volatile obliges the compiler to carry out each addition, so the loop cannot be
            // optimised away.
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        if (pid > 0)
            busy_.push_back(pid);
    }
}

void Runner::stopBusyLoops()
{
    // All are killed before the first wait, so none keeps spinning while another is reaped.
    for (pid_t pid : busy_)
        kill(pid, SIGKILL);
    for (pid_t pid : busy_)
        waitpid(pid, nullptr, 0);
    busy_.clear();
}

// Reads "key v1 v2 …" lines: every value of each key, in order.
std::map<std::string, std::vector<double>> values(const std::vector<std::string>& lines)
{
    // Reading stops at the first word that is not a number, and a key enters the map only with its
    // first value. So "painted" leaves no entry, nor does a "memory start ..." line, whose second
    // word is a name; memoryAt() reads those. A key on several lines collects the values of all of
    // them.
    std::map<std::string, std::vector<double>> m;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        double v;
        while (in >> v)
            m[key].push_back(v);
    }
    return m;
}

// The values of a program's "memory <step> rss hwm anon file" line for that step.
std::vector<double> memoryAt(const RunResult& r, const std::string& step)
{
    // Takes the first line for that step. Without one the result is empty, so callers check for
    // four values before they use [2], heap and stack, and [3], mapped files.
    for (const std::string& line : r.lines) {
        std::istringstream in(line);
        std::string key, name;
        if (in >> key >> name && key == "memory" && name == step) {
            std::vector<double> v;
            double x;
            while (in >> x)
                v.push_back(x);
            return v;
        }
    }
    return {};
}

// One table line, already formatted. The figure has to begin with the digit of its part, because
// main sorts the rows by that character.
struct Row {
    std::string figure, value, reference, ratio, goal, met;
};

// Three outcomes: no value means it was not measured and prints "-", which must not be mistaken
// for a missed goal.
std::string verdict(std::optional<bool> met)
{
    return !met ? "-" : *met ? "yes" : "NO";
}

// For each platform, measures start-up times first and the memory of race cycles second. The bare
// label's peak memory from the start-up rounds serves as the reference for the cycles too, so the
// two halves belong together.
void startUpAndMemory(Runner& runner, std::vector<Row>& rows)
{
    const Options& opt = runner.options();
    for (const Platform& p : runner.platforms()) {
        // One warm-up of each, not counted: it fills the disk cache with the libraries.
        runner.run("bench_bare", {}, p, 30);
        // The game's warm-up also comes before the first "kept" start, which in round 0 has no
        // other start of the game ahead of it.
        runner.run("bench_startup", {}, p, 30);
        // Rounds of the three starts, the bare label, the game with its pictures kept and a
        // player's first start (no pictures kept yet), each round in another order: the three
        // take the first, the second and the last turn equally often, so that neither a drift
        // of the machine's speed nor the turn after another benchmark falls on one case alone.
        enum class Start { bare, kept, first };
        std::vector<double> bare, game, first, ratios, firstRatios, bareRss, bareAnon, bareFile;
        for (int i = 0; i < opt.runs; ++i) {
            std::array<Start, 3> order = {Start::bare, Start::kept, Start::first};
            // Round 4 rotates by 4 % 3 = 1 and runs kept, first, bare.
            std::rotate(order.begin(), order.begin() + i % 3, order.end());
            // NAN marks a start that failed in this round. It then drops out of the ratios, while
            // the other starts of the round still count.
            double b = NAN, k = NAN, f = NAN;
            for (Start start : order) {
                if (start == Start::first)
                    runner.forgetPictures();
                const RunResult r = runner.run(start == Start::bare ? "bench_bare" : "bench_startup", {}, p, 30);
                if (!r.ok || std::isnan(r.paintedMs))
                    continue;
                (start == Start::bare ? b : start == Start::kept ? k : f) = r.paintedMs;
                if (start == Start::bare) {
                    bareRss.push_back(r.maxRssKb / 1024.0);
                    const auto m = memoryAt(r, "painted");
                    if (m.size() >= 4) {
                        bareAnon.push_back(m[2] / 1024.0);
                        bareFile.push_back(m[3] / 1024.0);
                    }
                }
            }
            if (!std::isnan(b))
                bare.push_back(b);
            if (!std::isnan(k))
                game.push_back(k);
            if (!std::isnan(f))
                first.push_back(f);
            // Each ratio pairs two starts of the same round, so slow drift of the machine largely
            // cancels: 110 ms against 100 ms gives 1.10. The row shows the median of these ratios,
            // which need not equal the ratio of the two medians beside it.
            if (!std::isnan(b) && !std::isnan(k))
                ratios.push_back(k / b);
            if (!std::isnan(b) && !std::isnan(f))
                firstRatios.push_back(f / b);
        }
        const Stats r = stats(ratios);
        // The verdict uses the unrounded median: 1.204 prints as 1.20x and still gets a "NO".
        rows.push_back({"1. start-up to start window painted, " + p.name, spread(stats(game), "ms"),
                        spread(stats(bare), "ms") + " bare label", spread(r, "x", 2), "<= 1.2x",
                        verdict(r.empty() ? std::nullopt : std::optional(r.median <= 1.2))});
        const Stats fr = stats(firstRatios);
        rows.push_back({"1. the same, first start (no pictures kept yet), " + p.name, spread(stats(first), "ms"),
                        "bare label as above", spread(fr, "x", 2), "<= 1.2x",
                        verdict(fr.empty() ? std::nullopt : std::optional(fr.median <= 1.2))});

        // A player's first race cycle draws its pictures and keeps them; every later one reads
        // them back. Both in turn, which of them goes first changing from round to round; a
        // kept cycle reads what the cycle before it kept.
        std::vector<double> rss, firstRss, cycleMs, anon, file;
        // Warm-up cycle, not counted; it also precedes the first kept cycle.
        runner.run("bench_cycle", {}, p, 120);
        for (int i = 0; i < opt.cycles; ++i) {
            // Round 0 runs {true, false}, a first cycle and then a kept one; round 1 runs {false,
            // true}.
            for (const bool firstCycle : {i % 2 == 0, i % 2 != 0}) {
                if (firstCycle)
                    runner.forgetPictures();
                const RunResult c = runner.run("bench_cycle", {}, p, 120);
                if (!c.ok)
                    continue;
                // A first cycle gives only its peak memory; the times and the heap and file shares
                // in the note come from kept cycles.
                if (firstCycle) {
                    firstRss.push_back(c.maxRssKb / 1024.0);
                    continue;
                }
                rss.push_back(c.maxRssKb / 1024.0);
                // bench_cycle puts its paint probe on the next race window at the end, so here
                // "painted" marks the whole cycle and not the start window.
                cycleMs.push_back(c.paintedMs);
                const auto m = memoryAt(c, "next-race");
                if (m.size() >= 4) {
                    anon.push_back(m[2] / 1024.0);
                    file.push_back(m[3] / 1024.0);
                }
            }
        }
        const Stats ref = stats(bareRss);
        for (const auto& [figure, values] :
             {std::pair{"2. peak memory, whole race cycle, ", &rss},
              std::pair{"2. the same, first cycle (no pictures kept yet), ", &firstRss}}) {
            const Stats m = stats(*values);
            // If either side has no samples the ratio becomes NAN, and the verdict below turns
            // that into "-".
            const double ratio = m.median / ref.median;
            rows.push_back({figure + p.name, spread(m, "MB"), spread(ref, "MB") + " bare label", format("%.2fx", ratio),
                            "<= 1.25x", verdict(std::isnan(ratio) ? std::nullopt : std::optional(ratio <= 1.25))});
        }
        if (!cycleMs.empty())
            runner.note(format("The race cycle on %s took %s from process start to the next race window; "
                               "resident at its end %s heap and stack + %s mapped files (libraries, "
                               "fonts), the bare label %s + %s.",
                               p.name.c_str(), spread(stats(cycleMs), "ms", 0).c_str(),
                               spread(stats(anon), "MB").c_str(), spread(stats(file), "MB").c_str(),
                               spread(stats(bareAnon), "MB").c_str(), spread(stats(bareFile), "MB").c_str()));
    }
}

// "wait <window> <wake-ups/s> <% core> <main thread's wake-ups/s>" lines, by window.
struct WaitCosts {
    // The three maps are filled together, so a window found in one is in all of them. The .at()
    // calls in waitingWindows() rest on that.
    std::map<std::string, std::vector<double>> wakeUps, cpu, mainWakeUps;
};

// A line counts only when all five fields can be read, so cut or foreign lines are skipped.
// Several rounds of a window line up as samples under its name.
WaitCosts waitCostsOf(const RunResult& r)
{
    WaitCosts c;
    for (const std::string& line : r.lines) {
        std::istringstream in(line);
        std::string key, window;
        double wakeUps, cpu, main;
        if (in >> key >> window >> wakeUps >> cpu >> main && key == "wait") {
            c.wakeUps[window].push_back(wakeUps);
            c.cpu[window].push_back(cpu);
            c.mainWakeUps[window].push_back(main);
        }
    }
    return c;
}

// Runs the game's waiting windows and then the two bare programs, and puts all costs into one set
// of maps, the references under "bare" and "bare-edit". The goal concerns the net cost: the
// window's median less that of its reference.
void waitingWindows(Runner& runner, std::vector<Row>& rows)
{
    const Options& opt = runner.options();
    const Platform& p = runner.display();
    const std::string rounds = std::to_string(opt.waitRounds), seconds = std::to_string(opt.waitSeconds);
    // With the defaults this allows 3 * 4 * 20 + 60 = 300 seconds.
    const int timeout = opt.waitRounds * opt.waitSeconds * 20 + 60; // fourteen windows and boxes a round
    const RunResult w = runner.run("bench_waiting", {rounds, seconds}, p, timeout);
    WaitCosts c = waitCostsOf(w);
    // bench_bare looks only for the word "edit"; "label" stands for the other case and merely
    // fills the argument.
    for (const char* mode : {"label", "edit"}) {
        const WaitCosts b = waitCostsOf(runner.run("bench_bare", {"idle", rounds, seconds, mode}, p, timeout));
        for (const auto& [window, v] : b.wakeUps) {
            c.wakeUps[window] = v;
            c.cpu[window] = b.cpu.at(window);
            c.mainWakeUps[window] = b.mainWakeUps.at(window);
        }
    }
    struct Waiting {
        // The key must be the window name that the program prints in its "wait" lines; a key
        // without such lines shows "n/a".
        const char* key;
        const char* name;
        const char* reference; // "bare" a label, "bare-edit" a text box whose cursor blinks
    };
    static const std::vector<Waiting> windows = {
        {"start", "start window", "bare"},
        {"idle", "idle window", "bare"},
        {"names", "names dialog", "bare"},
        {"next-race", "next race window", "bare"},
        {"betting", "betting window, a human's turn", "bare"},
        {"betting-stake", "betting window, stake box in focus", "bare-edit"},
        {"box", "a box over the betting window", "bare"},
        {"box-bets", "a computer player's \"Player Two bets...\" box", "bare"},
        {"box-bankrupt", "a bankrupt player's box", "bare"},
        {"box-quit", "the quit question, every human bankrupt", "bare"},
        {"box-goodbye", "\"All Players have no money. Good Bye !\"", "bare"},
        {"results", "results window", "bare"},
        {"highscore", "high score window", "bare"},
        {"help", "help window", "bare"},
    };
    auto costs = [&](const std::string& key) {
        // The check has to come first: operator[] would add an empty entry for a missing window,
        // and later count() calls would take it for measured.
        if (!c.wakeUps.count(key))
            return std::string("n/a");
        return format("%s, %s", spread(stats(c.wakeUps[key]), "wake-ups/s", 1).c_str(),
                      spread(stats(c.cpu[key]), "% core", 3).c_str());
    };
    for (const Waiting& window : windows) {
        const std::string ref = window.reference;
        const bool have = c.wakeUps.count(window.key) && c.wakeUps.count(ref);
        // A difference, not a ratio: 5.0 wake-ups against the label's 4.2 gives +0.8/s, inside the
        // limit of 2. It can be negative when the window is quieter than its reference.
        const double wakeUps = have ? stats(c.wakeUps[window.key]).median - stats(c.wakeUps[ref]).median : NAN;
        const double cpu = have ? stats(c.cpu[window.key]).median - stats(c.cpu[ref]).median : NAN;
        rows.push_back({format("3. waiting: %s, %s", window.name, p.name.c_str()), costs(window.key),
                        (ref == "bare" ? "bare label " : "bare text box, cursor blinking ") + costs(ref),
                        have ? format("net %+.1f/s, %+.3f%%", wakeUps, cpu) : "n/a", "net <= 2/s, <= 0.1%",
                        verdict(have ? std::optional(wakeUps <= 2 && cpu <= 0.1) : std::nullopt)});
    }
    if (c.mainWakeUps.count("betting-stake") && c.mainWakeUps.count("bare-edit"))
        runner.note(format("Of the wake-ups with a text box in focus, the main thread's: the betting window %s, "
                           "the bare text box %s; the rest are the X connection's own thread.",
                           spread(stats(c.mainWakeUps["betting-stake"]), "/s", 1).c_str(),
                           spread(stats(c.mainWakeUps["bare-edit"]), "/s", 1).c_str()));
    const auto v = values(w.lines);
    // A missing key gives an empty list, which becomes "n/a" further on; v is const, so operator[]
    // is not available.
    auto get = [&](const char* key) { return v.count(key) ? v.at(key) : std::vector<double>{}; };
    const Stats pleite = stats(get("pleite_per_s")), zaehler = stats(get("zaehler_per_s"));
    runner.note(format("While a human thinks, the betting window ran %s of its 2 ms check and %s of its "
                       "50 ms step; the state files %s.",
                       spread(pleite, "passes/s", 1).c_str(), spread(zaehler, "passes/s", 1).c_str(),
                       get("files_ok").empty()   ? "were not checked"
                       : get("files_ok")[0] != 0 ? "held what the game says"
                                                 : "did NOT hold what the game says"));
    const Stats timers = stats(get("timers_pct")), timerWakeUps = stats(get("timers_wakeups")),
                pass = stats(get("pass_us"));
    // The share of a core follows from the microseconds of one pass: 20 us * 500 passes is 10000
    // us in each second, and 10000 / 1e4 gives 1.00%.
    runner.note(format("Had the two timers of 2 and 50 ms run on while a human thinks, doing nothing, they "
                       "would cost %s and %s; each 2 ms pass's state-file work (read pleite.dat, write it "
                       "back) takes %s, %.2f%% of a core at 500 passes a second.",
                       spread(timerWakeUps, "wake-ups/s", 0).c_str(), spread(timers, "% core", 2).c_str(),
                       spread(pass, "us", 1).c_str(), pass.median * 500 / 1e4));
}

// "tick <speed> <nominal ms> <actual ms>" lines: the absolute errors and intervals by nominal.
struct Ticks {
    // Both maps have the nominal interval in ms as key, so ticks of equal length are pooled across
    // races.
    std::map<int, std::vector<double>> errors, actual;
};

Ticks ticksOf(const RunResult& r)
{
    Ticks t;
    for (const std::string& line : r.lines) {
        std::istringstream in(line);
        std::string key;
        int speed, nominal;
        double ms;
        if (in >> key >> speed >> nominal >> ms && key == "tick") {
            // The absolute value lets early and late ticks count alike: 198.5 and 201.5 ms are
            // both 1.5 ms off 200 and cannot cancel out.
            t.errors[nominal].push_back(std::fabs(ms - nominal));
            t.actual[nominal].push_back(ms);
        }
    }
    return t;
}

// Measures the race's ticks on a loaded machine, one busy loop for each core. The load starts
// before both programs and ends only after both are collected, so no tick is taken on an idle
// machine.
void raceTicks(Runner& runner, std::vector<Row>& rows)
{
    const Options& opt = runner.options();
    const Platform& p = runner.display();
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    runner.startBusyLoops(static_cast<int>(cores));
    // The bare timer runs beside the race, so both meet the same load at the same time.
    const int timeout = 60 + 40 * opt.races;
    Runner::Child game = runner.spawn("bench_ticks", {std::to_string(opt.races)}, p, timeout);
    Runner::Child bare = runner.spawn("bench_ticks", {std::to_string(opt.races), "reference"}, p, timeout);
    // The bare timer's lines wait in its pipe meanwhile. That does not spoil its figures, as each
    // interval is measured by the program itself and not by when it is read here.
    const RunResult g = runner.collect(game);
    const RunResult b = runner.collect(bare);
    runner.stopBusyLoops();

    const Ticks tg = ticksOf(g), tb = ticksOf(b);
    std::vector<double> work;
    for (const std::string& line : g.lines) {
        std::istringstream in(line);
        std::string key;
        double ms;
        if (in >> key >> ms && key == "work")
            work.push_back(ms);
    }
    // Sums up one nominal interval; n tells how many ticks stand behind the figures, which matters
    // for the worst one.
    auto errors = [](const Ticks& t, int nominal) -> std::string {
        if (!t.errors.count(nominal))
            return "n/a";
        const Stats s = stats(t.errors.at(nominal));
        return format("err median %.2f, worst %.2f ms (n=%zu)", s.median, s.max, t.errors.at(nominal).size());
    };
    static const std::map<int, const char*> names = {
        {1000, "first tick 1000 ms"}, {400, "Slow 400 ms"}, {300, "Medium 300 ms"}, {200, "Fast 200 ms"}};
    // The map is ordered by interval, so going backwards lists 1000 ms first and 200 ms last.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        const int nominal = it->first;
        const bool have = tg.errors.count(nominal) != 0;
        const Stats s = have ? stats(tg.errors.at(nominal)) : Stats{};
        const Stats a = have ? stats(tg.actual.at(nominal)) : Stats{};
        // The ratio compares the interval with its nominal length, 200.3 ms for 200 giving
        // 1.0015x, while the goal looks at the errors: the median and the single worst tick must
        // both hold.
        rows.push_back({format("4. race tick, %s, %ld busy cores", it->second, cores), errors(tg, nominal),
                        "bare QTimer " + errors(tb, nominal),
                        have ? format("%.4fx interval", a.median / nominal) : "n/a", "median < 2, worst < 15 ms",
                        verdict(have ? std::optional(s.median < 2 && s.max < 15) : std::nullopt)});
    }
    if (!work.empty())
        runner.note(format("A race tick's own work (move, labels) took %s.", spread(stats(work), "ms", 3).c_str()));
}

// Takes over figures that bench_rules has already worked out. That program shows no window, so the
// offscreen platform will do and the part also runs without an X server.
void rules(Runner& runner, std::vector<Row>& rows)
{
    const RunResult r = runner.run("bench_rules", {}, runner.platforms().back(), 120);
    const auto v = values(r.lines);
    auto get = [&](const char* key) -> Stats {
        if (!v.count(key) || v.at(key).size() < 3)
            return {};
        // The program prints median, min, max, the same order as the fields of Stats; the two have
        // to stay in step.
        return {v.at(key)[0], v.at(key)[1], v.at(key)[2]};
    };
    const Stats race = get("race_us"), random = get("random_us"), settle = get("settle_us"),
                clock = get("clock_race_us");
    // Times are microseconds, so 1e6 / median is the rate: 5 us means 200000 races/s. The ratio
    // tells how much a race costs beyond drawing its random numbers.
    rows.push_back({"5. one whole race (startRace + raceStep)",
                    spread(race, "us", 3) + format(", %.0f races/s", 1e6 / race.median),
                    spread(random, "us", 3) + " its draws alone", format("%.2fx", race.median / random.median),
                    "< 20 us", verdict(race.empty() ? std::nullopt : std::optional(race.median < 20))});
    rows.push_back({"5. one settlement of twelve slots (settle)",
                    spread(settle, "us", 3) + format(", %.0f/s", 1e6 / settle.median), "-", "-", "-", "-"});
    if (v.count("ticks_per_race"))
        runner.note(format("A race takes %.1f ticks; with the game's clock-seeded Random, which "
                           "reseeds every tick, a whole race costs %s.",
                           v.at("ticks_per_race")[0], spread(clock, "us", 1).c_str()));
}

// Goes over all rows twice: the widths must be known before the first line is written. They are
// counted in bytes, so a character outside ASCII in a cell would shift its column.
void printTable(const std::vector<Row>& rows)
{
    const std::vector<std::string> heads = {"figure", "value", "reference", "ratio", "goal", "met?"};
    std::vector<size_t> width(heads.size());
    // The order here must match the headings above.
    auto cells = [](const Row& r) {
        return std::vector<std::string>{r.figure, r.value, r.reference, r.ratio, r.goal, r.met};
    };
    for (size_t c = 0; c < heads.size(); ++c)
        width[c] = heads[c].size();
    for (const Row& r : rows) {
        const auto cs = cells(r);
        for (size_t c = 0; c < cs.size(); ++c)
            width[c] = std::max(width[c], cs[c].size());
    }
    auto line = [&](const std::vector<std::string>& cs) {
        std::string out = "|";
        for (size_t c = 0; c < cs.size(); ++c)
            out += " " + cs[c] + std::string(width[c] - cs[c].size(), ' ') + " |";
        std::puts(out.c_str());
    };
    line(heads);
    std::vector<std::string> rule;
    for (size_t w : width)
        rule.push_back(std::string(w, '-'));
    line(rule);
    for (const Row& r : rows)
        line(cells(r));
}

} // namespace

// Checks the arguments before the Runner exists, so a usage error creates no folder and starts no
// server. Then come the X server, the chosen parts, the sorted table and the notes. The exit code
// is 0 whatever the figures say; 2 is for bad arguments.
int main(int argc, char** argv)
{
    Options opt;
    for (int i = 1; i < argc; ++i) {
        // Options apply from left to right: "--quick --runs 6" makes 6 rounds, "--runs 6 --quick"
        // makes 3.
        if (std::strcmp(argv[i], "--quick") == 0) {
            opt.runs = 3;
            opt.cycles = 1;
            opt.waitRounds = 1;
            opt.waitSeconds = 2;
            opt.races = 1;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is no number, and the maximum turns that and negative
            // values into one round.
            opt.runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            opt.only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--quick] [--runs N] [--only rules|startup|waiting|ticks]\n", argv[0]);
            return 2;
        }
    }
    if (!opt.only.empty() && opt.only != "rules" && opt.only != "startup" && opt.only != "waiting"
        && opt.only != "ticks") {
        std::fprintf(stderr, "%s: no part called %s\n", argv[0], opt.only.c_str());
        return 2;
    }
    const auto part = [&](const char* name) { return opt.only.empty() || opt.only == name; };
    // The benchmark programs are looked for beside the runner itself, whatever folder it is called
    // from.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    Runner runner(bin, opt);
    // Needed before every part, as they all take their platform from the list it fills.
    runner.startXvfb();
    std::vector<Row> rows;
    // Goes to standard error so that standard output holds only the table and notes. The estimate
    // covers all parts, even with --only; the defaults give 27 + 120 + 240 + 30 + 20 = 437 s.
    std::fprintf(stderr, "Measuring (about %d s)...\n",
                 opt.runs * 3 + opt.cycles * 40 + opt.waitRounds * (opt.waitSeconds + 1) * 16 + opt.races * 30 + 20);
    if (part("rules"))
        rules(runner, rows);
    if (part("startup"))
        startUpAndMemory(runner, rows);
    if (part("waiting"))
        waitingWindows(runner, rows);
    if (part("ticks"))
        raceTicks(runner, rows);
    // The parts run in another order than they are listed: the rules come first but their figures
    // start with 5. Sorting by the first character puts them last, and the stable sort keeps the
    // rows within a part as they were added. It reads one digit only, so a "10." would land beside
    // "1.".
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.figure[0] < b.figure[0]; });
    printTable(rows);
    for (const std::string& n : runner.notes())
        std::printf("- %s\n", n.c_str());
    return 0;
}
