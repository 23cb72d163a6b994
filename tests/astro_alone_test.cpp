// The computation layer builds and links by itself: this program links the
// astronomy library alone (no console, no terminal code) and reduces one sight.
#include <gtest/gtest.h>

#include "horizon.h"
#include "star_file.h"
#include "sun.h"
#include "time_quantities.h"

namespace nav {
namespace {

TEST(AstroAlone, ReducesTheSunWithoutAnyConsole) {
  const TimeQuantities t = timeQuantitiesAt(CalendarInstant{3, 15, 1992, 16, 0, 0});
  EXPECT_NEAR(t.ghaAriesDeg, 53.50124f, 1e-4f);
  const HorizonCoordinates h = horizonCoordinates(sunBodyPosition(t), t.ghaAriesDeg, 40.0f, -70.0f);
  EXPECT_GT(h.hcDeg, -90.0f);
  EXPECT_LT(h.hcDeg, 90.0f);
  EXPECT_EQ(catalogueRow(kTalvorinStars, kPolaris).name, "POLARIS");
}

}  // namespace
}  // namespace nav
