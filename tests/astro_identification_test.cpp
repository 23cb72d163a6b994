// How a body fits a sight and which of several is taken: the angle between
// two azimuths, the strict tolerances, the order of fits, the line naming the
// other bodies, and QUENDRA's pass over its bodies on real skies (Mimosa
// among five other stars that fit, Kochab just east of north). Also the
// catalogue places worked out once, against the precession of the record.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue.h"
#include "identification.h"
#include "numbers.h"
#include "sight.h"
#include "star_place.h"
#include "time_quantities.h"

using namespace nav;

TEST(AzimuthApart, AngleBetweenTwoDirections) {
  struct Case {
    float a, b, apart;
  };
  const Case cases[] = {
      {359.0f, 2.0f, 3.0f},   {2.0f, 359.0f, 3.0f},     {0.0f, 360.0f, 0.0f},
      {10.0f, 190.0f, 180.0f}, {10.0f, 191.0f, 179.0f}, {170.4f, 168.4329f, 1.9671f},
      {25.5f, 10.5f, 15.0f},  {-1.0f, 1.0f, 2.0f},      {720.0f, 3.0f, 3.0f},
      {0.0f, 0.0f, 0.0f},
  };
  for (const Case& k : cases)
    EXPECT_NEAR(azimuthApartDeg(k.a, k.b), k.apart, 1e-4) << k.a << " " << k.b;
  // Within 0..360 the difference is formed exactly as the plain one: 14.6 from
  // 25.5 - 10.9 in single precision, to the bit.
  EXPECT_EQ(azimuthApartDeg(25.5f, 10.9f), std::fabs(25.5f - 10.9f));
}

TEST(SightFitTolerances, StrictAndAcrossNorth) {
  struct Case {
    const char* what;
    float hoDeg, hcDeg, estimate, comparedZn;
    bool fits;
  };
  // 0.25 + 0.55 lies below 1, where single precision holds it exactly, so these
  // two altitudes are exactly the tolerance apart.
  const float low = 0.25f;
  const float high = 0.25f + 0.55f;
  ASSERT_EQ(high - low, 0.55f);
  const float justOver = std::nextafter(30.55f, 100.0f);  // 0.5500011 above 30
  const Case cases[] = {
      {"0.54 above ho", 30.0f, 30.54f, 182.0f, 182.0f, true},
      {"0.54 below ho", 30.54f, 30.0f, 182.0f, 182.0f, true},
      {"exactly 0.55 above ho", low, high, 182.0f, 182.0f, false},
      {"exactly 0.55 below ho", high, low, 182.0f, 182.0f, false},
      // 30.55 is 30.5499992 in single precision: inside the tolerance.
      {"30 against 30.55 as stored", 30.0f, 30.55f, 182.0f, 182.0f, true},
      {"one unit beyond 30.55", 30.0f, justOver, 182.0f, 182.0f, false},
      {"azimuth 14.5 off", 30.0f, 30.0f, 182.0f, 196.5f, true},
      {"azimuth exactly 15 off", 30.0f, 30.0f, 25.5f, 10.5f, false},
      {"azimuth exactly 15 off, other side", 30.0f, 30.0f, 10.5f, 25.5f, false},
      // Mended: the azimuths were once compared as plain numbers (357 and 357
      // apart, no fit); they are 3 degrees apart across north.
      {"estimate 359, body at 2: 3 apart", 30.0f, 30.0f, 359.0f, 2.0f, true},
      {"estimate 2, body at 359: 3 apart", 30.0f, 30.0f, 2.0f, 359.0f, true},
      {"estimate 350, body at 6: 16 apart", 30.0f, 30.0f, 350.0f, 6.0f, false},
      {"estimate 2, body at 2", 30.0f, 30.0f, 2.0f, 2.0f, true},
      {"star at Zn 10.9, estimate 25.5: 14.6", 30.0f, 30.0f, 25.5f, 10.9f, true},
      {"planet at Zn 10.9 counts 10, estimate 25.5: 15.5", 30.0f, 30.0f, 25.5f,
       static_cast<float>(floorInt(10.9f)), false},
      {"altitude fits, azimuth does not", 30.0f, 30.1f, 90.0f, 120.0f, false},
      {"azimuth fits, altitude does not", 30.0f, 31.0f, 90.0f, 90.0f, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(fits(sightFit(k.hoDeg, k.hcDeg, k.estimate, k.comparedZn)), k.fits) << k.what;
}

// Mended: the altitude difference alone once chose, although it also carries
// the DR's error; now both differences against their windows together (the
// squares of their shares of 0.55 and 15 deg summed), with the brighter body
// preferred where two fit alike.
TEST(FitChoice, AltitudeAndAzimuthTogetherThenSearchOrder) {
  const std::vector<SightFit> found = {
      {0.19f, 9.5f},   // HADAR
      {0.44f, 14.8f},  // RIGIL KENTAURUS
      {0.04f, 7.1f},   // DEL-CRU
      {0.007f, 2.0f},  // MIMOSA, nearest in altitude although not first
      {0.19f, 9.5f},   // BET-CEN, HADAR's twin
  };
  EXPECT_EQ(bestFit(found), 3u);
  EXPECT_EQ(othersByFit(found, 3), (std::vector<std::size_t>{2, 0, 4, 1}));
  // A body 0.1 deg nearer in altitude but 13.5 deg further in azimuth is not
  // taken (once it was); a small altitude lead with equal azimuths still
  // decides; equals go to the earlier body.
  EXPECT_EQ(bestFit({{0.1f, 14.0f}, {0.2f, 0.5f}}), 1u);
  EXPECT_EQ(bestFit({{0.1f, 5.0f}, {0.2f, 5.0f}}), 0u);
  EXPECT_EQ(bestFit({{0.1f, 14.0f}, {0.1f, 0.5f}}), 1u);
  EXPECT_EQ(bestFit({{0.1f, 3.0f}, {0.1f, 3.0f}}), 0u);
  // Two that fit alike: the brighter (DENEB, 1.25, against SADR, 2.2).
  EXPECT_EQ(bestFit({{0.12f, 3.0f, 2.2f}, {0.14f, 3.0f, 1.25f}}), 1u);
  // Not where one fits plainly better.
  EXPECT_EQ(bestFit({{0.05f, 1.0f, 2.2f}, {0.4f, 6.0f, 1.25f}}), 0u);
  EXPECT_EQ(bestFit({{0.3f, 1.0f}}), 0u);
  EXPECT_TRUE(othersByFit({{0.3f, 1.0f}}, 0).empty());
}

TEST(CataloguePlaces, WorkedOutOnceToTheBitOfThePrecession) {
  // Every row of both copies of the catalogue (QUENDRA's aCAR differs), at
  // dates from 1900 to 2100: the place kept for the process precesses to the
  // same SHA and declination, bit for bit, as the record read back does.
  const float t2000s[] = {-1.0f, -0.5f, -0.07798768f, 0.0f, 0.2371f, 0.5f, 1.0f};
  for (const StarFileVariant& v : {kQuendraStars, kPlannerStars, kTalvorinStars}) {
    for (BodyNumber n = 1; n <= v.rows; ++n) {
      const StarRecord record = starRecordFromRow(catalogueRow(v, n));
      for (float t : t2000s) {
        const EquatorialPlace kept = precessedPlace(cataloguePlace(v, n), t);
        const EquatorialPlace read = starPosition(record, t);
        ASSERT_EQ(kept.shaDeg, read.shaDeg) << n << " " << t;
        ASSERT_EQ(kept.declinationRad, read.declinationRad) << n << " " << t;
      }
    }
  }
  EXPECT_NE(cataloguePlace(kQuendraStars, 142).decDeg, cataloguePlace(kPlannerStars, 142).decDeg);
  EXPECT_THROW(cataloguePlace(kTalvorinStars, 59), std::out_of_range);
  EXPECT_THROW(cataloguePlace(kQuendraStars, 0), std::out_of_range);
  EXPECT_THROW(cataloguePlace(kQuendraStars, 291), std::out_of_range);
}

namespace {

// A sight of QUENDRA: the GMT instant, the assumed position [deg], the
// sextant altitude (IC 0, height of eye 9 ft, standard weather) and the
// azimuth estimate.
SearchInput quendraSight(const CalendarInstant& when, float latitudeDeg, float longitudeDeg,
                         double hsDeg, double hsMin, float estimate, double eyeFeet = 9) {
  const SightData sight{hsDeg, hsMin, 0, eyeFeet, 50, 50, 29.93, Limb::Upper, estimate};
  return SearchInput{timeQuantitiesAt(when), latitudeDeg, longitudeDeg,
                     observedAltitude(sight, BodyKind::Other, BodyPosition{}), estimate};
}

std::vector<BodyNumber> numbersOf(const std::vector<SearchFit>& found) {
  std::vector<BodyNumber> numbers;
  for (const SearchFit& f : found) numbers.push_back(f.number);
  return numbers;
}

}  // namespace

TEST(SearchFits, DenebNotItsFainterNeighbourWhenTheAltitudeCarriesTheDrError) {
  // DENEB, 2024 June 16, 01h25m GMT, from 41 30 N 70 40 W, Hs 25 18.8,
  // height of eye 8.2 ft, the estimate 50 (the reference puts DENEB at Hs
  // 25 10.3, Zn 50.6, and SADR at 25 13.9, Zn 57.4: the sight stands 8.5'
  // high, as with a DR some miles off). SADR lies nearer in altitude and was
  // once taken ("MATCH BOTH ALT & AZ SADR"); with both differences weighed
  // against their windows DENEB is, and SADR is among the others.
  const SearchInput in = quendraSight(CalendarInstant{6, 16, 2024, 1, 25, 0}, 41.5f,
                                      -(70.0f + 40.0f / 60.0f), 25, 18.8, 50, 8.2);
  const ObserverFrame frame = observerFrame(in.time.ghaAriesDeg, in.latitudeDeg, in.longitudeDeg);
  const std::vector<SearchFit> found = searchFits(in, frame, 1);
  const std::vector<SightFit> fits = fitsOf(found);
  const std::size_t taken = bestFit(fits);
  EXPECT_EQ(found[taken].number, 23);  // DENEB
  std::vector<BodyNumber> others;
  for (std::size_t k : othersByFit(fits, taken)) others.push_back(found[k].number);
  EXPECT_NE(std::find(others.begin(), others.end(), 269), others.end()) << "SADR still told";
}

TEST(SearchFits, MimosaAmongFiveOtherStarsThatFit) {
  // A real sight of Mimosa, 2023 September 20, 18h08m GMT, 63 48 S 120 06 E,
  // Hs 34 33, estimate 170.4. HADAR is the first that fits (once taken for
  // the sighted body); MIMOSA fits best in altitude (0.007 against HADAR's
  // 0.19).
  const SearchInput in = quendraSight(CalendarInstant{9, 20, 2023, 18, 8, 0},
                                      -(63.0f + 48.0f / 60.0f), 120.0f + 6.0f / 60.0f,
                                      34, 33, 170.4f);
  const ObserverFrame frame = observerFrame(in.time.ghaAriesDeg, in.latitudeDeg, in.longitudeDeg);
  const std::vector<SearchFit> found = searchFits(in, frame, 1);
  EXPECT_EQ(numbersOf(found), (std::vector<BodyNumber>{33, 49, 169, 178, 191, 195}));
  ASSERT_EQ(found.size(), 6u);
  EXPECT_EQ(found[bestFit(fitsOf(found))].number, 178);
  EXPECT_LT(found[3].fit.altitudeDeg, 0.01f);
  // The twins HADAR and BET-CEN fit alike.
  EXPECT_EQ(found[0].fit.altitudeDeg, found[4].fit.altitudeDeg);
  // Each fit carries the coordinates the single reduction gives, to the bit.
  for (const SearchFit& f : found) {
    const HorizonCoordinates h = horizonCoordinates(searchPosition(f.number, in.time), frame);
    EXPECT_EQ(f.horizon.hcDeg, h.hcDeg);
    EXPECT_EQ(f.horizon.znDeg, h.znDeg);
  }
  // From a later body on, only those after it.
  EXPECT_EQ(numbersOf(searchFits(in, frame, 170)), (std::vector<BodyNumber>{178, 191, 195}));
}

TEST(SearchFits, KochabJustEastOfNorthAgainstAnEstimateOf359) {
  // 2019 May 20, 22h01m GMT, 40 N 10 E: KOCHAB at Zn 2.03, Hc 55.868. Once no
  // match (357 apart); now 3 apart.
  const TimeQuantities t = timeQuantitiesAt(CalendarInstant{5, 20, 2019, 22, 1, 0});
  const ObserverFrame frame = observerFrame(t.ghaAriesDeg, 40, 10);
  const HorizonCoordinates kochab = horizonCoordinates(searchPosition(36, t), frame);
  EXPECT_NEAR(kochab.znDeg, 2.0259f, 1e-3);
  EXPECT_NEAR(kochab.hcDeg, 55.8678f, 1e-3);
  for (float estimate : {359.0f, 2.0f, 350.0f}) {
    const SearchInput in{t, 40, 10, kochab.hcDeg + 0.1f, estimate};
    EXPECT_EQ(numbersOf(searchFits(in, frame, 1)), std::vector<BodyNumber>{36}) << estimate;
  }
}

TEST(SearchFits, WindowPassesOverOnlyBodiesThatCannotFit) {
  // Against every body worked out in full: the same fits for a spread of
  // observed altitudes, planets included (1992 March 15, 0 h, 40 N 70 W).
  const TimeQuantities t = timeQuantitiesAt(CalendarInstant{3, 14, 1992, 24, 0, 0});
  const ObserverFrame frame = observerFrame(t.ghaAriesDeg, 40, -70);
  for (float ho = 0.5f; ho < 90.0f; ho += 0.37f) {
    for (float estimate : {0.0f, 104.0f, 181.0f, 271.5f}) {
      const SearchInput in{t, 40, -70, ho, estimate};
      std::vector<BodyNumber> expected;
      for (BodyNumber n = 1; n <= kSaturn; ++n) {
        const HorizonCoordinates h = horizonCoordinates(searchPosition(n, t), frame);
        if (h.hcDeg >= kListingThresholdDeg &&
            fits(sightFit(ho, h.hcDeg, estimate,
                          comparedAzimuth(n, h))))
          expected.push_back(n);
      }
      ASSERT_EQ(numbersOf(searchFits(in, frame, 1)), expected) << ho << " " << estimate;
    }
  }
}

// The places the search works out once for an instant are each body's own
// place to the bit, the planets' shared work done once included, over dates
// far apart (1900 to 2100, a place precessed far from J2000 among them).
TEST(SearchPlaces, EveryBodyAsItsOwnPlaceToTheBit) {
  for (const CalendarInstant& when :
       {CalendarInstant{3, 14, 1992, 24, 0, 0}, CalendarInstant{1, 1, 1900, 6, 30, 0},
        CalendarInstant{9, 20, 2023, 18, 8, 0}, CalendarInstant{12, 31, 2099, 23, 59, 59}}) {
    const TimeQuantities t = timeQuantitiesAt(when);
    const SearchPlaces places = searchPlaces(t);
    for (BodyNumber n = 1; n <= kSaturn; ++n) {
      const BodyPosition own = searchPosition(n, t);
      const BodyPosition& kept = places[static_cast<std::size_t>(n - 1)];
      ASSERT_EQ(std::memcmp(&own, &kept, sizeof own), 0) << "body " << n << " year " << when.year;
    }
  }
}
