// The night requests the planner's tests start from: Palomar in a fixed
// zone of 8 hours west, M42 as the one target, twilight at -18 degrees.
#pragma once

#include <string>

#include "night/night_request.hpp"

namespace orrivane::night {

inline NightRequest PalomarRequest(const std::string& date = "2024.0305", const std::string& time = "22") {
    NightRequest request;
    request.siteName = "Palomar";
    request.longitude = "116.5154";
    request.latitude = "33.2123";
    request.zone = "8";
    request.date = date;
    request.time = time;
    request.twilight = "-18";
    request.targets.push_back({"m42", "5.3517", "-5.2328", "2000"});
    return request;
}

}  // namespace orrivane::night
