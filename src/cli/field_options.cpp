/*
 * Registers the options that fill input fields, each bound to a slot the caller owns and must keep
 * alive until parsing is done. A slot stays empty when its option is not typed.
 */
#include "cli/field_options.hpp"

#include <algorithm>

namespace orrivane {

void AddFriendlyOptions(CLI::App& app, FriendlyTexts& texts, std::span<const std::string_view> skipped) {
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        // A skipped name still uses up its index, so texts[i] belongs to kFriendlyNames[i]
        // whatever is left out.
        if (std::ranges::find(skipped, kFriendlyNames[i].name) != skipped.end()) continue;
        const int field = kFriendlyNames[i].field;
        app.add_option("--" + std::string(kFriendlyNames[i].name), texts[i],
                       std::string(FieldCaption(field)) + " (" + FieldName(field) + ")");
    }
}

void AddSiteOption(CLI::App& app, std::optional<std::string>& site) {
    app.add_option("--site", site, "Take location, longitude, latitude and time zone from the site NAME")
        ->type_name("NAME");
}

void AddObjectOption(CLI::App& app, std::optional<std::string>& object) {
    app.add_option("--object", object,
                   "Take RIGHT ASCENSION, DECLINATION and ABOVE EPOCH (2000) from the catalogue object NAME")
        ->type_name("NAME");
}

}  // namespace orrivane
