/*
 * Turns a direction into galactic angles by a matrix product on its unit vector, then reads
 * longitude and latitude off the turned vector with the same angle function. The field texts take
 * those radians, pack them as degrees and cut the result to a fixed width.
 */
#include "coords/galactic_coords.hpp"

#include <cmath>

#include "coords/direction_vectors.hpp"
#include "numeric/angle_functions.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"

namespace orrivane {

namespace {

// Rows: the galactic centre, the galactic plane 90 degrees east of it, and
// the north galactic pole, as equatorial unit vectors at 2000.0.
constexpr Matrix kEquatorialToGalactic{{
    {-0.0565477, -0.873375, -0.4837545},
    {0.4933276, -0.44569, 0.7469862},
    {-0.8680036, -0.1964092, 0.4560627},
}};

constexpr std::size_t kFieldWidth = 9;

}  // namespace

GalacticPosition GalacticCoords(double raRad, double decRad) {
    const Vector q = Turned(kEquatorialToGalactic, UnitVector(raRad, decRad));
    const double longitude = AngleFromXY(q[0], q[1]);
    const double rho = std::sqrt(q[0] * q[0] + q[1] * q[1]);
    double latitude = AngleFromXY(rho, q[2]);
    // As rho is never negative, a southern latitude arrives as an angle in the last quarter turn;
    // taking off the full turn makes 350 degrees into -10.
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
