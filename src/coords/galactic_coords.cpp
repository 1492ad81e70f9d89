#include "coords/galactic_coords.hpp"

#include <array>
#include <cmath>

#include "numeric/angle_functions.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"

namespace orrivane {

namespace {

using Vector = std::array<double, 3>;

// Rows: the galactic centre, the galactic plane 90 degrees east of it, and
// the north galactic pole, as equatorial unit vectors at 2000.0.
constexpr std::array<Vector, 3> kEquatorialToGalactic{{
    {-0.0565477, -0.873375, -0.4837545},
    {0.4933276, -0.44569, 0.7469862},
    {-0.8680036, -0.1964092, 0.4560627},
}};

constexpr std::size_t kFieldWidth = 9;

}  // namespace

GalacticPosition GalacticCoords(double raRad, double decRad) {
    const Vector p{std::cos(raRad) * std::cos(decRad), std::sin(raRad) * std::cos(decRad), std::sin(decRad)};
    Vector q{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) q[i] += kEquatorialToGalactic[i][j] * p[j];
    }
    const double longitude = AngleFromXY(q[0], q[1]);
    const double rho = std::sqrt(q[0] * q[0] + q[1] * q[1]);
    double latitude = AngleFromXY(rho, q[2]);
    if (latitude > kAngleFromXYHalfTurn) latitude = latitude - kAngleFromXYFullTurn;
    return {longitude, latitude};
}

std::string GalacticLongitudeFieldText(double longitudeRad) {
    const double packedDegrees = static_cast<double>(PackDms(longitudeRad * kRunDegreesPerRadian));
    return BlankLedTextCut(packedDegrees, kFieldWidth);
}

std::string GalacticLatitudeFieldText(double latitudeRad) {
    return CutText(BlankLedTextSingle(PackDms(latitudeRad * kRunDegreesPerRadian)), kFieldWidth);
}

}  // namespace orrivane
