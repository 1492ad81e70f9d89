// An object of the offline catalogue: a deep-sky object or a star, with its
// names, kind, brightness, place at J2000.0 and, for a star, its motion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orrivane::catalogue {

// Where a target of a name comes from.  Solar System bodies (the Moon, the
// planets) are to be a kind of their own: their places are computed for the
// instant by the planner, never looked up in a table.
enum class ObjectKind : std::uint8_t {
    DeepSky,  // OpenNGC and its addendum
    Star,     // the star table, to V 6.5
};

// What an object is, as the catalogue classes it.
enum class ObjectType : std::uint8_t {
    Galaxy,
    GalaxyPair,
    GalaxyTriplet,
    GalaxyGroup,
    OpenCluster,
    GlobularCluster,
    ClusterWithNebula,
    StellarAssociation,
    PlanetaryNebula,
    EmissionNebula,
    HiiRegion,
    ReflectionNebula,
    Nebula,
    DarkNebula,
    SupernovaRemnant,
    Nova,
    Star,
    DoubleStar,
    Other,
};

// A star's proper motion, milliarcseconds a Julian year: along the right
// ascension on the sky (its rate times the cosine of the declination) and
// in declination.
struct ProperMotion {
    double raMasPerYear = 0.0;
    double decMasPerYear = 0.0;
};

struct CatalogueObject {
    ObjectKind kind = ObjectKind::DeepSky;
    ObjectType type = ObjectType::Other;
    std::vector<std::string> names;     // designations and names, the primary first; UTF-8 ("α Lyr")
    std::optional<double> magnitude;    // V, else B for a deep-sky object that has no V; none when unknown
    double raDeg = 0.0;                 // right ascension, degrees, 0 to 360, J2000.0 equator and equinox
    double decDeg = 0.0;                // declination, degrees, J2000.0
    std::optional<double> majorArcmin;  // an extended object's major and minor axes, arcminutes
    std::optional<double> minorArcmin;
    std::optional<ProperMotion> motion;  // a star's, whose place is at epoch 2000.0
};

}  // namespace orrivane::catalogue
