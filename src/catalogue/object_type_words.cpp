/*
 * Maps types to words with a single switch and reads words back by trying that same switch on each
 * type in turn, so the two directions cannot drift apart.
 */
#include "catalogue/object_type_words.hpp"

namespace orrivane::catalogue {

std::string_view TypeWords(ObjectType type) {
    switch (type) {
        case ObjectType::Galaxy:
            return "galaxy";
        case ObjectType::GalaxyPair:
            return "galaxy pair";
        case ObjectType::GalaxyTriplet:
            return "galaxy triplet";
        case ObjectType::GalaxyGroup:
            return "group of galaxies";
        case ObjectType::OpenCluster:
            return "open cluster";
        case ObjectType::GlobularCluster:
            return "globular cluster";
        case ObjectType::ClusterWithNebula:
            return "star cluster with nebula";
        case ObjectType::StellarAssociation:
            return "stellar association";
        case ObjectType::PlanetaryNebula:
            return "planetary nebula";
        case ObjectType::EmissionNebula:
            return "emission nebula";
        case ObjectType::HiiRegion:
            return "emission nebula (HII region)";
        case ObjectType::ReflectionNebula:
            return "reflection nebula";
        case ObjectType::Nebula:
            return "nebula";
        case ObjectType::DarkNebula:
            return "dark nebula";
        case ObjectType::SupernovaRemnant:
            return "supernova remnant";
        case ObjectType::Nova:
            return "nova";
        case ObjectType::Star:
            return "star";
        case ObjectType::DoubleStar:
            return "double star";
        // Shares the return below with any value that has no case. As there is no default label,
        // compilers that check switches can warn about an enumerator left out.
        case ObjectType::Other:
            break;
    }
    return "other";
}

std::optional<ObjectType> TypeOfWords(std::string_view words) {
    // Other must stay the last enumerator and the values must run from 0 without gaps: a type
    // after Other would not be found, and a gap would be returned for "other".
    for (int t = 0; t <= static_cast<int>(ObjectType::Other); ++t) {
        const auto type = static_cast<ObjectType>(t);
        // Whole words are compared, case included, so "Galaxy" gives none.
        if (TypeWords(type) == words) return type;
    }
    return std::nullopt;
}

}  // namespace orrivane::catalogue
