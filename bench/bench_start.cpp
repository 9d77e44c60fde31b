// The whole-process start: from exec to the first painted window, of Arcwise against a bare Qt
// frame (bare_frame), on Qt's offscreen platform, in alternating pairs so that both see the same
// machine. Each process is ended by first_paint_probe as soon as it has painted; its peak memory
// comes from the kernel's accounting of the ended child.
//   bench_start [PAIRS] [PROGRAM REFERENCE]
// prints the median, minimum and maximum of each, and the ratios of the medians.
// The offscreen screen is a school's 1600x1200 unless ARCWISE_BENCH_SCREEN says otherwise ("800x600"
// is the offscreen platform's own, on which the welcome window is larger than the frame's room
// and scrolls).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double ms;
    double mib;
};

// The probe and the two programs sit beside this one in the build tree.
std::string besideMe(const char* name) {
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size());
    self.resize(n > 0 ? std::size_t(n) : 0);
    return self.substr(0, self.rfind('/') + 1) + name;
}

Run runOnce(const std::string& program, const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // What the programs say on the way (no runtime folder, no window manager) is not the benchmark's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::perror(program.c_str());
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d before or without painting\n", program.c_str(), status);
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void report(const char* what, const std::vector<double>& v, const char* unit) {
    std::printf("  %-10s median %7.2f %s   min %7.2f   max %7.2f\n", what, median(v), unit,
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
}

} // namespace

int main(int argc, char* argv[]) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string program = argc > 3 ? argv[2] : besideMe("../app/arcwise");
    const std::string reference = argc > 3 ? argv[3] : besideMe("bare_frame");

    // A settings folder of its own, so that a remembered zoom does not change what is measured.
    char home[] = "/tmp/bench_start.XXXXXX";
    if (!mkdtemp(home)) {
        std::perror("mkdtemp");
        return 2;
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        for (const char* dropped : {"QT_QPA_PLATFORM=", "LD_PRELOAD=", "XDG_CONFIG_HOME=", "LANGUAGE=", "QT_SCALE_FACTOR="})
            if (entry.rfind(dropped, 0) == 0)
                goto skip;
        env.push_back(entry);
    skip:;
    }
    int width = 1600, height = 1200;
    if (const char* screen = std::getenv("ARCWISE_BENCH_SCREEN"))
        std::sscanf(screen, "%dx%d", &width, &height);
    const std::string screenFile = std::string(home) + "/screen.json";
    if (FILE* f = std::fopen(screenFile.c_str(), "w")) {
        std::fprintf(f, R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %d, "height": %d,)"
                        R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})", width, height);
        std::fclose(f);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + screenFile);
    env.push_back("LANGUAGE=en");
    env.push_back(std::string("XDG_CONFIG_HOME=") + home);
    env.push_back("LD_PRELOAD=" + besideMe("libfirst_paint_probe.so"));

    runOnce(program, env); // the disk's caches warm for both
    runOnce(reference, env);
    std::vector<double> msP, msR, mibP, mibR;
    for (int i = 0; i < pairs; ++i) {
        const Run p = runOnce(program, env);
        const Run r = runOnce(reference, env);
        msP.push_back(p.ms), mibP.push_back(p.mib);
        msR.push_back(r.ms), mibR.push_back(r.mib);
    }
    std::remove(screenFile.c_str());
    rmdir(home);
    std::printf("start to the first painted window, %d pairs (offscreen, %dx%d)\n", pairs, width, height);
    std::printf("%s\n", program.c_str());
    report("time", msP, "ms ");
    report("peak", mibP, "MiB");
    std::printf("%s\n", reference.c_str());
    report("time", msR, "ms ");
    report("peak", mibR, "MiB");
    std::printf("ratio: time %.3fx, peak memory %.3fx\n", median(msP) / median(msR), median(mibP) / median(mibR));
    return 0;
}
