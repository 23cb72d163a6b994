// Catalogue places carried to the date by linear precession.
#include "star_place.h"

#include "catalogue.h"

namespace nav {

EquatorialPlace starPosition(const StarRecord& place, float t2000) {
  return precessedPlace(cataloguePlaceOf(place), t2000);
}

}  // namespace nav
