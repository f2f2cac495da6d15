/*
 * Gathers named measurements, runs the one that the command line names and turns its missed
 * targets into the exit code. Measurement objects at namespace scope enter their functions in a
 * shared map before main starts. main walks that map in name order and hands its single Report to
 * the chosen function, whose misses add up there. The clock and memory helpers keep no state and
 * can be called at any point of a measurement.
 */
#include "harness.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace corvanta {
namespace {

// The map is a local static, built at the first call, because constructors in other source files
// may register before this file's own globals are initialised.
std::map<std::string, std::function<void(Report&)>>& measurements() {
    static std::map<std::string, std::function<void(Report&)>> by_name;
    return by_name;
}

}  // namespace

Measurement::Measurement(std::string_view name, std::function<void(Report&)> run) {
    // emplace keeps the entry that is already there, so a second measurement of the same name is
    // not entered.
    measurements().emplace(name, std::move(run));
}

void Report::print(std::string_view what, double figure, std::string_view unit) {
    // Leaves the line open for the caller to finish. The copies into std::string supply the
    // terminating null that a string_view need not have.
    std::printf("  %-56s %9.2f %-3s", std::string(what).c_str(), figure, std::string(unit).c_str());
}

void Report::at_most(std::string_view what, double figure, double target, std::string_view unit) {
    // A figure equal to its target is met. A NaN, as from 0 / 0, compares false and so counts as
    // missed.
    const bool met = figure <= target;
    print(what, figure, unit);
    std::printf("  at most %g %s: %s\n", target, std::string(unit).c_str(), met ? "met" : "MISSED");
    if (!met) ++missed_;
}

void Report::note(std::string_view what, double figure, std::string_view unit) {
    print(what, figure, unit);
    std::printf("\n");
}

void Report::require(std::string_view what, bool holds) {
    if (holds) return;
    std::printf("  FAILED: %s\n", std::string(what).c_str());
    ++missed_;
}

double seconds_now() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    // The cast comes before the division, which would otherwise drop the fraction: 15,000,000
    // ticks at 10,000,000 a second are 1.5.
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

double seconds_of(const std::function<void()>& work) {
    const double start = seconds_now();
    work();
    return seconds_now() - start;
}

double best_of(int runs, const std::function<double()>& run) {
    // The first run happens whatever the count, so there is a figure to compare with even for runs
    // of 1 or less.
    double best = run();
    for (int done = 1; done < runs; ++done) {
        best = std::min(best, run());
    }
    return best;
}

double private_megabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    // PagefileUsage is the process's committed private memory in bytes; the result is in units of
    // 1,000,000 bytes.
    return counters.PagefileUsage / 1e6;
}

}  // namespace corvanta

// Runs the measurement that the argument names; without one, lists their names.
int main(int argc, char** argv) {
    // Without a buffer, the lines printed so far are still seen if a measurement crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    corvanta::Report report;
    // A bare listing counts as known; a name that matches no entry leaves this false and ends in a
    // failure exit code.
    bool known = argc == 1;
    for (const auto& [name, run] : corvanta::measurements()) {
        if (argc > 1 && name != argv[1]) continue;
        known = true;
        std::printf("%s\n", name.c_str());
        if (argc > 1) run(report);
    }
    report.require("a measurement has that name", known);
    return report.missed() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
