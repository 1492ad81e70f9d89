#include "catalogue/object_lookup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shipped_catalogue.hpp"

namespace orrivane::catalogue {
namespace {

// Each way of typing a name, with the primary name of the one target it finds.
struct NameCase {
    const char* typed;
    const char* primary;
};

class NameLookup : public testing::TestWithParam<NameCase> {};

TEST_P(NameLookup, FindsItsObject) {
    const ObjectMatch match = LookUpObject(Shipped(), GetParam().typed);
    ASSERT_TRUE(match.resolved) << GetParam().typed;
    ASSERT_FALSE(match.objects.empty());
    EXPECT_EQ(match.objects.front()->names.front(), GetParam().primary) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfName, NameLookup,
    testing::Values(
        // Messier, NGC and IC numbers: case, blanks and leading zeros aside.
        NameCase{"M31", "M 31"}, NameCase{"m 31", "M 31"}, NameCase{"M031", "M 31"}, NameCase{"NGC224", "M 31"},
        NameCase{"NGC 0224", "M 31"}, NameCase{"ngc 224", "M 31"}, NameCase{"M42", "M 42"},
        NameCase{"NGC 7000", "NGC 7000"}, NameCase{"IC 434", "IC 434"},
        // A duplicate row names the object it duplicates; the addendum's objects.
        NameCase{"IC 11", "NGC 281"}, NameCase{"M 102", "M 101"}, NameCase{"M45", "M 45"}, NameCase{"Pleiades", "M 45"},
        NameCase{"Hyades", "C 41"}, NameCase{"Double Cluster", "C 14"}, NameCase{"Coalsack Nebula", "C 99"},
        NameCase{"M 40", "M 40"},
        // Other catalogues' numbers among the cross-identifiers.
        NameCase{"UGC 454", "M 31"}, NameCase{"PGC 2557", "M 31"}, NameCase{"C 20", "NGC 7000"},
        // The source glues two identifiers of IC 1166 NED01 for want of a comma.
        NameCase{"PGC 56771", "IC 1166 NED01"},
        // Common names: whole, without case, by their start, by a part.
        NameCase{"Andromeda Galaxy", "M 31"}, NameCase{"andromeda galaxy", "M 31"}, NameCase{"orion neb", "M 42"},
        NameCase{"North America", "NGC 7000"}, NameCase{"whirlpool", "M 51"},
        // Proper names, whole, by start, and traditional aliases.
        NameCase{"Vega", "Vega"}, NameCase{"vega", "Vega"}, NameCase{"Arctur", "Arcturus"}, NameCase{"Agena", "Hadar"},
        NameCase{"Sirrah", "Alpheratz"}, NameCase{"Alcaid", "Alkaid"}, NameCase{"Adara", "Adhara"},
        NameCase{"Etamin", "Eltanin"}, NameCase{"Gienah Corvi", "Gienah"}, NameCase{"Schedar", "Shedar"},
        NameCase{"Shedar", "Shedar"},
        // Bayer letters as letters, abbreviations or words; constellations
        // as abbreviations, names or genitives; Flamsteed numbers.
        NameCase{"α Lyr", "Vega"}, NameCase{"alpha Lyr", "Vega"}, NameCase{"alf Lyr", "Vega"},
        NameCase{"Alpha Lyrae", "Vega"}, NameCase{"alpha lyra", "Vega"}, NameCase{"3 Lyr", "Vega"},
        NameCase{"16 Boo", "Arcturus"}, NameCase{"alpha Bootis", "Arcturus"}, NameCase{"alpha Boötis", "Arcturus"},
        NameCase{"alpha Canis Majoris", "Sirius"}, NameCase{"alpha2 Cen", "Toliman"},
        NameCase{"α1 Cen", "Rigil Kentaurus"}, NameCase{"58 alf Ori", "Betelgeuse"},
        // Star catalogue numbers.
        NameCase{"HR 7001", "Vega"}, NameCase{"HD 172167", "Vega"}, NameCase{"HIP 91262", "Vega"},
        NameCase{"hip091262", "Vega"}));

TEST(BayerLetterWithoutIndex, TakesTheBrightestAndNamesTheOthers) {
    const ObjectMatch match = LookUpObject(Shipped(), "alpha Cen");
    ASSERT_TRUE(match.resolved);
    ASSERT_EQ(match.objects.size(), 2u);
    EXPECT_EQ(match.objects[0]->names.front(), "Rigil Kentaurus");
    EXPECT_EQ(DistinctName(Shipped(), *match.objects[1], "alpha Cen"), "Toliman");
}

TEST(SeveralMatches, AreListedNotTaken) {
    const ObjectMatch omega = LookUpObject(Shipped(), "Omega");
    EXPECT_FALSE(omega.resolved);
    std::vector<std::string> names;
    for (const CatalogueObject* object : omega.objects) names.push_back(object->names.front());
    EXPECT_NE(std::find(names.begin(), names.end(), "M 17"), names.end());      // the Omega Nebula
    EXPECT_NE(std::find(names.begin(), names.end(), "NGC 5139"), names.end());  // Omega Centauri
}

TEST(NoMatch, OffersTheNearestNames) {
    const ObjectMatch match = LookUpObject(Shipped(), "Betelgeuze");
    EXPECT_TRUE(match.objects.empty());
    EXPECT_FALSE(match.resolved);
    ASSERT_FALSE(match.nearestNames.empty());
    EXPECT_EQ(match.nearestNames.front(), "Betelgeuse");
    EXPECT_LE(match.nearestNames.size(), kOfferedNameCount);
}

TEST(Designations, MatchOnlyWhole) {
    // "NGC 22" is an object of its own, not the start of NGC 224 or NGC 2200.
    const ObjectMatch match = LookUpObject(Shipped(), "NGC 22");
    ASSERT_TRUE(match.resolved);
    EXPECT_EQ(match.objects.front()->names.front(), "NGC 22");
    EXPECT_TRUE(LookUpObject(Shipped(), "HD 17216").objects.empty());
}

TEST(Results, CarryNamesTypeMagnitudeAndSize) {
    const CatalogueObject& m31 = *LookUpObject(Shipped(), "M31").objects.front();
    EXPECT_EQ(m31.kind, ObjectKind::DeepSky);
    EXPECT_EQ(m31.type, ObjectType::Galaxy);
    EXPECT_EQ(m31.names[0], "M 31");
    EXPECT_EQ(m31.names[1], "NGC 224");
    EXPECT_NE(std::find(m31.names.begin(), m31.names.end(), "Andromeda Galaxy"), m31.names.end());
    ASSERT_TRUE(m31.magnitude && m31.majorArcmin && m31.minorArcmin);
    EXPECT_DOUBLE_EQ(*m31.magnitude, 3.44);
    EXPECT_DOUBLE_EQ(*m31.majorArcmin, 177.83);
    EXPECT_DOUBLE_EQ(*m31.minorArcmin, 69.66);
    const CatalogueObject& vega = *LookUpObject(Shipped(), "Vega").objects.front();
    EXPECT_EQ(vega.kind, ObjectKind::Star);
    EXPECT_EQ(vega.names, (std::vector<std::string>{"Vega", "α Lyr", "3 Lyr", "HR 7001", "HD 172167", "HIP 91262"}));
    EXPECT_FALSE(vega.majorArcmin);
    ASSERT_TRUE(vega.motion);
}

TEST(NonexistentObjects, AreLeftOut) {
    // IC 67 and IC 68 are nominal places where nothing exists.
    EXPECT_TRUE(LookUpObject(Shipped(), "IC 67").objects.empty());
}

}  // namespace
}  // namespace orrivane::catalogue
