// The benchmark's harness. A file of this folder declares a measurement, which times the real code
// and hands each figure to the report, and the report prints it beside its target:
//
//     const Measurement sorting("sorting", [](Report& report) {
//         report.at_most("ten times the rows", sort_seconds(50'000) / sort_seconds(5'000), 14);
//     });
//
// Targets are ratios where they can be, so that they hold on any machine. Each measurement runs in
// a process of its own.
#pragma once

#include <functional>
#include <string_view>

namespace corvanta {

class Report {
public:
    void at_most(std::string_view what, double figure, double target, std::string_view unit = "x");
    // A figure without a target.
    void note(std::string_view what, double figure, std::string_view unit);
    // Work that went wrong is not fast: a condition that does not hold counts as a missed target.
    void require(std::string_view what, bool holds);

    int missed() const { return missed_; }

private:
    void print(std::string_view what, double figure, std::string_view unit);

    int missed_ = 0;
};

// Declared at namespace scope; that is all it takes to be run.
struct Measurement {
    Measurement(std::string_view name, std::function<void(Report&)> run);
};

double seconds_now();
double seconds_of(const std::function<void()>& work);

// The least figure of several runs, which is the one that other programs disturbed least.
double best_of(int runs, const std::function<double()>& run);

// The memory that the process has to itself.
double private_megabytes();

}  // namespace corvanta
