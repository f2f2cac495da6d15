// Serves a made-up market on loopback until it is ended: stand_in.exe <number of stocks>
// It prints the section of sc.ini that leads there, then an empty line.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/text.h"
#include "support/stand_in_market.h"

int main(int count, char** arguments) {
    using namespace corvanta;
    constexpr long largest_market = 89'999;

    const long size =
        count == 2 && is_digits(arguments[1]) ? std::strtol(arguments[1], nullptr, 10) : -1;
    if (size < 0 || size > largest_market) {
        std::fprintf(stderr, "Usage: stand_in <number of stocks, at most %ld>\n", largest_market);
        return EXIT_FAILURE;
    }
    StandInMarket market(made_up_market(size));
    market.keep_log(false);
    std::puts(replace_text(market.services_section(), crlf, "\n").c_str());
    std::fflush(stdout);
    Sleep(INFINITE);
}
