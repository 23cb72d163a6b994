// How well a body fits a sight, the choice among fitting bodies, and
// QUENDRA's pass over its 294 bodies.
#include "identification.h"

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "numbers.h"
#include "star_place.h"
#include "planets.h"

namespace nav {

// The second fold takes the shorter way round: 359 against 2 gives 357, and 360 - 357 = 3.
float azimuthApartDeg(float aDeg, float bDeg) {
  float d = std::fabs(aDeg - bDeg);
  // Whole turns go first: 725 becomes 5. Left as it is, 725 would come out of the last step as
  // -365, and a negative difference passes any "less than" test.
  if (d >= 360.0f) d = std::fmod(d, 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

SightFit sightFit(float sightAltitudeDeg, float hcDeg, float azimuthEstimateDeg,
                  float comparedZnDeg) {
  // The magnitude stays 0 here; fitsOf fills it in before the fits are scored against each other.
  return SightFit{std::fabs(sightAltitudeDeg - hcDeg),
                  azimuthApartDeg(azimuthEstimateDeg, comparedZnDeg)};
}

bool fits(const SightFit& fit) {
  // A NaN difference fails its comparison, so such a body does not fit.
  return fit.altitudeDeg < kFitAltitudeToleranceDeg && fit.azimuthDeg < kFitAzimuthToleranceDeg;
}

// Smaller is better, and the score can go below zero. Differences of 0.11 deg and 3 deg at
// magnitude 1 give 0.04 + 0.04 + 0.08 = 0.16; an exact fit at magnitude -1.5 gives -0.12.
float fitScore(const SightFit& fit) {
  const float alt = fit.altitudeDeg / kFitAltitudeToleranceDeg;
  const float az = fit.azimuthDeg / kFitAzimuthToleranceDeg;
  // Brighter than SIRIUS counts as SIRIUS: a planet gains no more than the
  // brightest star.
  return alt * alt + az * az + kFitMagnitudeWeight * std::fmax(fit.magnitude, -1.5f);
}

// Equal fits give false both ways round. bestFit relies on this to keep the earlier body, and
// std::stable_sort needs it of its comparison.
bool fitsBetter(const SightFit& a, const SightFit& b) {
  const float sa = fitScore(a), sb = fitScore(b);
  if (sa != sb) return sa < sb;
  if (a.altitudeDeg != b.altitudeDeg) return a.altitudeDeg < b.altitudeDeg;
  return a.azimuthDeg < b.azimuthDeg;
}

std::size_t bestFit(const std::vector<SightFit>& fitsInSearchOrder) {
  // An empty list also gives 0, which is then no valid index, so the caller tests for an empty
  // list first.
  std::size_t best = 0;
  for (std::size_t k = 1; k < fitsInSearchOrder.size(); ++k)
    if (fitsBetter(fitsInSearchOrder[k], fitsInSearchOrder[best])) best = k;
  return best;
}

// The results are indices into the list passed in, not body numbers. An index past the end as
// taken leaves nothing out.
std::vector<std::size_t> othersByFit(const std::vector<SightFit>& fitsInSearchOrder,
                                     std::size_t taken) {
  std::vector<std::size_t> others;
  for (std::size_t k = 0; k < fitsInSearchOrder.size(); ++k)
    if (k != taken) others.push_back(k);
  // The stable sort keeps equal fits in search order, because the indices were pushed in that
  // order.
  std::stable_sort(others.begin(), others.end(), [&](std::size_t a, std::size_t b) {
    return fitsBetter(fitsInSearchOrder[a], fitsInSearchOrder[b]);
  });
  return others;
}

// ---------------------------------------------------------------------------

AltitudeFloor listingFloor() { return altitudeFloor(kListingThresholdDeg); }

// For ho = 30 the window is 29.45 to 30.55, while the floor stays at the listing threshold. The
// window only rules bodies out, so searchFits still tests the altitude itself.
AltitudeFloor fitWindow(float hoDeg) {
  return altitudeWindow(kListingThresholdDeg, hoDeg - kFitAltitudeToleranceDeg,
                        hoDeg + kFitAltitudeToleranceDeg);
}

EquatorialPlace planetEquatorialFixedObliquity(float longitudeDeg, float latitudeRad) {
  return eclipticToEquatorialAt(longitudeDeg, latitudeRad, kFixedObliquityRad);
}

// searchPlaces repeats this conversion for its planets; change both together, or the two stop
// agreeing to the bit.
BodyPosition planetSearchPosition(Planet planet, const TimeQuantities& t) {
  const PlanetPosition p = planetPosition(planet, t);
  return bodyAt(planetEquatorialFixedObliquity(p.longitudeDeg, p.latitudeRad));
}

BodyPosition searchPosition(BodyNumber n, const TimeQuantities& t) {
  Planet planet{};
  // The planet variable is read only when the call returns true; any other number goes on to the
  // star catalogue.
  if (planetOfNumber(n, planet)) return planetSearchPosition(planet, t);
  return bodyAt(precessedPlace(cataloguePlace(kQuendraStars, n), t.t2000));
}

SearchPlaces searchPlaces(const SkyInstant& sky) {
  // The pointer's type picks the TimeQuantities overload; the bare name would stand for both
  // overloads, this one included.
  SearchPlaces (*shortPlaces)(const TimeQuantities&) = searchPlaces;
  return placesOfNumbers(sky, shortPlaces);
}

SearchPlaces searchPlaces(const TimeQuantities& t) {
  SearchPlaces places{};
  const CataloguePlaces& stars = cataloguePlaces(kQuendraStars);
  for (std::size_t k = 0; k < static_cast<std::size_t>(kLastStar); ++k)
    places[k] = bodyAt(precessedPlace(stars[k], t.t2000));
  const std::array<PlanetPosition, 4> planets = planetPositions(t);
  for (Planet planet : kPlanets) {
    // Two numberings meet here: planetIndex counts within the four planets, while the slot in
    // places is the body number less one, so Saturn, 294, goes to 293.
    const PlanetPosition& p = planets[static_cast<std::size_t>(planetIndex(planet))];
    places[static_cast<std::size_t>(bodyNumber(planet) - 1)] =
        bodyAt(planetEquatorialFixedObliquity(p.longitudeDeg, p.latitudeRad));
  }
  return places;
}

std::optional<HorizonCoordinates> starSearchHorizon(const StarRecord& record, float t2000,
                                                    const ObserverFrame& frame,
                                                    const AltitudeFloor& floor) {
  return horizonCoordinatesAbove(bodyAt(starPosition(record, t2000)), frame, floor);
}

std::optional<HorizonCoordinates> planetSearchHorizon(Planet planet, const TimeQuantities& t,
                                                      const ObserverFrame& frame,
                                                      const AltitudeFloor& floor) {
  return horizonCoordinatesAbove(planetSearchPosition(planet, t), frame, floor);
}

float comparedAzimuth(BodyNumber n, const HorizonCoordinates& h) {
  // A planet at Zn 123.7 is compared as 123: an estimate of 138.5 is then 15.5 away and does not
  // fit, though a star at the same Zn would, at 14.8.
  return n >= kVenus ? static_cast<float>(floorInt(h.znDeg)) : h.znDeg;
}

// Works out all the places anew on each call, whatever the starting number. For several passes
// over one instant, work them out once and use the overload that takes them.
std::vector<SearchFit> searchFits(const SearchInput& input, const ObserverFrame& frame,
                                  BodyNumber from) {
  return searchFits(input, frame, searchPlaces(input.time), from);
}

std::vector<SearchFit> searchFits(const SearchInput& input, const ObserverFrame& frame,
                                  const SearchPlaces& places, BodyNumber from) {
  const float estimate = input.azimuthEstimateDeg;
  const AltitudeFloor window = fitWindow(input.hoDeg);
  std::vector<SearchFit> found;
  // Starting below 1 would index before the first place; starting above 294 gives an empty list.
  for (BodyNumber n = from < 1 ? 1 : from; n <= kSaturn; ++n) {
    const std::optional<HorizonAltitude> a =
        horizonAltitudeAbove(places[static_cast<std::size_t>(n - 1)], frame, window);
    // The test is written as a negated "less than" so that a NaN altitude is skipped as well.
    if (!a || !(std::fabs(input.hoDeg - a->h.hcDeg) < kFitAltitudeToleranceDeg)) continue;
    const HorizonCoordinates h = withAzimuth(*a, frame);
    const SightFit fit = sightFit(input.hoDeg, h.hcDeg, estimate, comparedAzimuth(n, h));
    if (fits(fit)) found.push_back(SearchFit{n, h, fit});
  }
  return found;
}

// The order is kept, so an index from bestFit or othersByFit on the result also picks the entry in
// found.
std::vector<SightFit> fitsOf(const std::vector<SearchFit>& found) {
  std::vector<SightFit> differences;
  differences.reserve(found.size());
  for (const SearchFit& f : found) {
    SightFit fit = f.fit;
    // The cast relies on the Planet values being the body numbers themselves.
    fit.magnitude = f.number >= kVenus ? typicalPlanetMagnitude(static_cast<Planet>(f.number))
                                       : starMagnitude(f.number);
    differences.push_back(fit);
  }
  return differences;
}

}  // namespace nav
