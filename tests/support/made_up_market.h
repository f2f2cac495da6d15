// The stocks that the stand-in serves. Every name and figure is invented.
#pragma once

#include <string>
#include <vector>

namespace corvanta {

// What the services know of one stock. Figures are JSON as it is served, so that a test can write
// down a number as a number, a string or "-". Empty members leave the stock out of that list.
struct MadeUpStock {
    std::string code;
    std::string name;
    std::string business;
    std::vector<std::string> concepts;
    std::string cost;          // members: "TotalScore":85,"JGCYD":0.4567,...
    std::string research;      // members: "sdltgd":[...],"xsjj":[...],"zlcc":[...],"gdrs":[...]
    std::string forecast;      // members: "thisYearEps":"1.2",...
    std::string preview;       // members: "ndate":"2020-04-18T00:00:00",...
    std::string holder_count;  // members: "HolderNum":12345,...
};

// The same stocks for the same size, in the order of their codes, up to 89,999 of them. Each has
// ten holders and is in every list; now and then a figure is missing, and about one code in a
// hundred begins with each of 2, 8 and 9.
std::vector<MadeUpStock> made_up_market(int size);

}  // namespace corvanta
