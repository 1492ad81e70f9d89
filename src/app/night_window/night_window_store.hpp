// What the night window keeps between runs, in its own settings file in the
// user's configuration folder (never the main window's Vantor2.ini): the
// observing list, and the time zone and height chosen for each site name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/night_window/catalogue_facts.hpp"
#include "night/targets_file.hpp"

namespace orrivane {

// The settings file: orrivane/night-window.ini in the user's configuration
// folder, as QStandardPaths gives it (a folder of its own in test mode).
QString NightWindowStorePath();

// A row of the observing list as kept: its targets row, and for an object
// added by its name, its type and magnitude from the catalogue.
struct StoredRow {
    night::TargetsRow row;
    std::optional<CatalogueFacts> object;
};

// The observing list as kept: the chart choice of the main window's row,
// and the rows after it.
struct StoredList {
    bool mainCharted = true;
    std::vector<StoredRow> rows;
};

void StoreList(const StoredList& list);
// The list as last kept; empty when none was.
StoredList StoredObservingList();

// The zone box's text (empty for the main window's zone) and the height
// chosen for a site.
struct StoredSite {
    std::string zone;
    double heightM = 0.0;
};

// Keeps the choice for the site name; a site without a name keeps none,
// for its choice could not be told from another nameless site's.
void StoreSite(const std::string& siteName, const StoredSite& site);
// The choice last kept for the site name; none when none was, and none
// for an empty name.
std::optional<StoredSite> StoredSiteChoice(const std::string& siteName);

}  // namespace orrivane
