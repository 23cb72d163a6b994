#include "identify.h"

#include <cmath>
#include <vector>

#include "console.h"
#include "numbers.h"
#include "planets.h"
#include "result_lines.h"

namespace nav {

namespace {

const char* const kMatchLine = "MATCH BOTH ALT & AZ";
const char* const kContinueListing = "TO CONTINUE LISTING, PRESS SPACE BAR";

// The name of body n as the search shows it: the 15 characters of the star
// record (the record read from the file holds this program's catalogue row)
// or the planet's name.
std::string searchName(BodyNumber n) {
  Planet planet{};
  if (planetOfNumber(n, planet)) return planetName(planet);
  return starRecordFromRow(catalogueRow(kQuendraStars, n)).name;
}

// A body as its listing line shows it: Hc in whole degrees (toward zero) and
// whole minutes (floor), Zn in the whole degrees below it.
OtherFit asListed(const std::string& name, const HorizonCoordinates& h) {
  const float degrees = static_cast<float>(truncate(h.hcDeg));
  return OtherFit{name, degrees, static_cast<float>(floorInt((h.hcDeg - degrees) * 60.0f)),
                  static_cast<float>(floorInt(h.znDeg))};
}

// The other bodies that fitted, the best first, as the listing shows them.
std::vector<OtherFit> othersThan(const std::vector<SearchFit>& found, std::size_t taken) {
  std::vector<OtherFit> others;
  for (std::size_t k : othersByFit(fitsOf(found), taken))
    others.push_back(asListed(searchName(found[k].number), found[k].horizon));
  return others;
}

}  // namespace

void printListingLine(Console& c, const std::string& name, const HorizonCoordinates& h) {
  const OtherFit shown = asListed(name, h);
  printHcZnLine(c, kListingColumns, name, shown.degreesShown, shown.minutesShown, shown.znShownDeg);
}

std::optional<IdentifiedBody> identifyBody(Console& c, const StarFile& file,
                                           const SearchInput& input, Ephemeris ephemeris) {
  const float estimate = static_cast<float>(textValue(input.azimuthEstimate));  // [deg]
  // The assumed position and the instant are the same for all 294 bodies.
  const SkyInstant sky = skyInstant(ephemeris, input.time);
  const ObserverFrame frame =
      observerFrame(sky.ghaAriesDeg, input.latitudeDeg, input.longitudeDeg);
  const AltitudeFloor floor = listingFloor();
  // The places of the instant, shared by the listing and the quiet comparison.
  const SearchPlaces places = searchPlaces(sky);
  // All the stars in one read of the file, before the list starts.
  const StarFileRecords records = readStarFile(file);

  // Listed up to the first body that fits.
  std::optional<SearchFit> first;
  for (BodyNumber n = kFirstNavigationalStar; n <= kLastStar && !first; ++n) {
    const StarRecord& record = records.stars[static_cast<std::size_t>(n - 1)];
    // The record holds this program's row n, whose place is worked out once.
    const std::optional<HorizonCoordinates> h =
        horizonCoordinatesAbove(places[static_cast<std::size_t>(n - 1)], frame, floor);
    if (!h) continue;  // below the listing threshold
    printListingLine(c, record.name, *h);
    const SightFit fit = sightFit(input.hoDeg, h->hcDeg, estimate, h->znDeg);
    if (fits(fit)) {
      first = SearchFit{n, *h, fit};
    } else if (c.cursorRow() == kListingPauseRow) {
      printLine(c, kContinueListing);
      waitForKey(c);
    }
  }
  for (Planet planet : kPlanets) {
    if (first) break;
    const std::optional<HorizonCoordinates> h = horizonCoordinatesAbove(
        places[static_cast<std::size_t>(bodyNumber(planet) - 1)], frame, floor);
    if (!h) continue;
    printListingLine(c, planetName(planet), *h);
    // A planet's azimuth is compared in whole degrees below Zn.
    const SightFit fit =
        sightFit(input.hoDeg, h->hcDeg, estimate, comparedAzimuth(bodyNumber(planet), *h));
    if (fits(fit)) first = SearchFit{bodyNumber(planet), *h, fit};
  }
  if (!first) return std::nullopt;

  // The rest compared quietly; the best of all that fit is taken.
  std::vector<SearchFit> found{*first};
  for (const SearchFit& f : searchFits(input, frame, places, first->number + 1)) found.push_back(f);
  const std::size_t taken = bestFit(fitsOf(found));
  const IdentifiedBody body{found[taken].number, searchName(found[taken].number),
                            found[taken].horizon};
  if (taken != 0) printListingLine(c, body.name, body.horizon);
  c.bell();
  printText(c, kMatchLine);
  printAt(c, 35);
  printText(c, body.name);
  c.endLine();
  if (found.size() > 1) printLine(c, otherFitsLine(othersThan(found, taken)));
  return body;
}

}  // namespace nav
