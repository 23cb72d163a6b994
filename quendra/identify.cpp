#include "identify.h"

#include <cmath>

#include "console.h"
#include "numbers.h"
#include "planets.h"

namespace nav {

namespace {

const char* const kMatchLine = "MATCH BOTH ALT & AZ";
const char* const kContinueListing = "TO CONTINUE LISTING, PRESS SPACE BAR";

// Lists a body that stands high enough and compares it with the sight.
// Returns true on a match (after the match line), false otherwise.
bool listAndCompare(Console& c, const std::string& name, const HorizonCoordinates& h,
                    float comparedZnDeg, float hoDeg, float estimateDeg) {
  printListingLine(c, name, h);
  if (!sightMatches(hoDeg, h.hc, estimateDeg, comparedZnDeg)) return false;
  c.bell();
  printText(c, kMatchLine);
  printAt(c, 35);
  printText(c, name);
  c.endLine();
  return true;
}

}  // namespace

bool sightMatches(float hoDeg, float hcDeg, float azimuthEstimateDeg, float comparedZnDeg) {
  const float dAlt = std::fabs(hoDeg - hcDeg);
  const float dAz = std::fabs(azimuthEstimateDeg - comparedZnDeg);
  return dAlt < kAltitudeToleranceDeg && dAz < kAzimuthToleranceDeg;
}

EquatorialPlace planetEquatorialFixedObliquity(float longitudeDeg, float latitudeRad) {
  return eclipticToEquatorialAt(longitudeDeg, latitudeRad, kFixedObliquityRad);
}

BodyPosition planetSearchPosition(Planet planet, const TimeQuantities& t) {
  const PlanetPosition p = planetPosition(planet, t);
  return bodyAt(planetEquatorialFixedObliquity(p.longitudeDeg, p.latitudeRad));
}

AltitudeFloor listingFloor() { return altitudeFloor(kListingThresholdDeg); }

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

void printListingLine(Console& c, const std::string& name, const HorizonCoordinates& h) {
  const float degrees = static_cast<float>(truncate(h.hc));
  const float minutes = (h.hc - degrees) * 60.0f;
  printText(c, name);
  printAt(c, 16);
  printText(c, "HC=");
  printNumber(c, degrees);
  printAt(c, 23);
  printText(c, "DEG");
  printAt(c, 27);
  printNumber(c, static_cast<float>(floorInt(minutes)));
  printAt(c, 31);
  printText(c, "MIN");
  printAt(c, 36);
  printText(c, "ZN=");
  printNumber(c, static_cast<float>(floorInt(h.zn)));
  printAt(c, 45);
  printLine(c, "DEG");
}

std::optional<IdentifiedBody> identifyBody(Console& c, const StarFile& file,
                                           const SearchInput& input) {
  const float estimate = static_cast<float>(textValue(input.azimuthEstimate));  // [deg]
  // The assumed position and the instant are the same for all 294 bodies.
  const ObserverFrame frame =
      observerFrame(input.time.ghaAries, input.latitude, input.longitude);
  const AltitudeFloor floor = listingFloor();
  // All the stars in one read of the file, before the list starts.
  const StarFileRecords records = readStarFile(file);

  for (BodyNumber n = kFirstNavigationalStar; n <= kLastStar; ++n) {
    const StarRecord& record = records.stars[static_cast<std::size_t>(n - 1)];
    const std::optional<HorizonCoordinates> h =
        starSearchHorizon(record, input.time.t2000, frame, floor);
    if (!h) continue;  // below the listing threshold
    if (listAndCompare(c, record.name, *h, h->zn, input.ho, estimate))
      return IdentifiedBody{n, record.name, *h};
    if (c.cursorRow() == kListingPauseRow) {
      printLine(c, kContinueListing);
      waitForKey(c);
    }
  }

  for (Planet planet : kPlanets) {
    const std::optional<HorizonCoordinates> h =
        planetSearchHorizon(planet, input.time, frame, floor);
    if (!h) continue;
    const std::string name = planetName(planet);
    // A planet's azimuth is compared in whole degrees below Zn.
    if (listAndCompare(c, name, *h, static_cast<float>(floorInt(h->zn)), input.ho, estimate))
      return IdentifiedBody{bodyNumber(planet), name, *h};
  }
  return std::nullopt;
}

}  // namespace nav
