/*
 * Copies the texts of the site, date, time, twilight altitude and target into a night request,
 * without parsing them.
 */
#include "app/run/night_request_fields.hpp"

#include <utility>

namespace orrivane {

night::NightRequest NightRequestOfFields(const FieldTexts& fields, std::string targetName) {
    night::NightRequest request;
    request.siteName = fields[kLocationField];
    request.longitude = fields[kLongitudeField];
    request.latitude = fields[kLatitudeField];
    request.zone = fields[kTimeZoneField];
    request.date = fields[kDateField];
    request.time = fields[kTimeField];
    request.twilight = fields[kTwilightAltitudeField];
    // The target is filled by position: name, right ascension, declination, epoch. The new epoch
    // field is not passed on.
    request.targets.push_back(
        {std::move(targetName), fields[kRightAscensionField], fields[kDeclinationField], fields[kAboveEpochField]});
    return request;
}

}  // namespace orrivane
