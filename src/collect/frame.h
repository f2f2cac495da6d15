// The frame round every collector: the busy mark, the ways to end (done, empty, failed, stopped),
// the item file and the update of extern_user.txt.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collect/collector.h"

namespace corvanta {

// One press of the start button.
struct CollectionRun {
    void report(std::string_view name, std::string_view problem);
    void report_failed(Item item, std::string_view name, std::string_view reason);

    Collection& collection;
    const Services services;
    std::vector<std::string> problems;  // the lines of the closing message
    std::set<Item> failed_items;        // their rows stay checked
};

// Gives whether the collector has handed over to the item's next stage. The settings are those that
// the item starts with; the user may confirm others meanwhile.
bool run_collector(CollectionRun& run, const Collector& collector, const ItemSettings& settings);

}  // namespace corvanta
