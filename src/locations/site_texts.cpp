/*
 * Builds the four field texts by position, so their order must match the struct.
 */
#include "locations/site_texts.hpp"

#include "numeric/number_text.hpp"

namespace orrivane {

SiteFieldTexts SiteFieldTextsOf(const Location& site) {
    return {site.name, BlankLedText(site.longitude), BlankLedText(site.latitude), BlankLedText(site.zone)};
}

}  // namespace orrivane
