// ZOLTRANE's question and result rows on the chart page: each is emptied
// before it is written, so nothing of an earlier, longer line stays beside a
// new one (an old digit after a reply, an old ZN= after a NOT VISIBLE line).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zoltrane_session.h"
#include "zoltrane_support.h"

namespace nav {
namespace {

struct ChartRows : ZoltraneDriver {
  using ZoltraneDriver::ZoltraneDriver;
  // Row of the chart page as it stands, trailing spaces and empty cells dropped.
  std::string row(int r) const {
    std::string text = rowText(display.screen.pages[0], r);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

// The north polar chart of 1992 March 15, 16 h GMT, 40 N 70 W.
const std::string kToChart = "\n3\n15\n1992\n40\n0\n-70\n0\n16\n0\n0\n90\n";

// Runs the session on the replies until they end (a question then waits).
void runToEndOfReplies(ChartRows& r) {
  EXPECT_THROW(r.runUntil(ZoltraneStep::End), InputEnded);
}

TEST(ZoltraneRows, QuestionRowHoldsOnlyTheQuestionAndItsReply) {
  struct Case {
    const char* replies;
    const char* row2;
    const char* why;
  };
  const Case cases[] = {
      // Star 44 stood on the row; the another-star question waits with no "4".
      {"S\n\n44\n", "DO YOU WANT ANOTHER STAR  (Y/N) ?", "earlier reply"},
      // X and its reminder stood after the question; Y is shown alone.
      {"S\n\n44\nX\n", "DO YOU WANT ANOTHER STAR  (Y/N) ?", "earlier reminder"},
      // A long refused planet number with its reminder, then 292.
      {"P\n\n12345\n\n292\n", "SELECT ANOTHER PLANET  (Y/N)        ?", "planet question"},
      {"P\n\n12345\n\n", " ENTER PLANET NUMBER    291-294   ?", "planet number again"},
  };
  for (const Case& c : cases) {
    ChartRows r(kToChart + c.replies);
    runToEndOfReplies(r);
    EXPECT_EQ(r.row(2), c.row2) << c.why;
  }
}

TEST(ZoltraneRows, ResultRowHoldsOnlyTheLastResult) {
  // VEGA's result line, then SIRIUS, which is below the horizon: its NOT
  // VISIBLE line is shorter, and VEGA's ZN= must not stay beside it.
  ChartRows r(kToChart + "S\n\n56\nY\n\n53\n");
  runToEndOfReplies(r);
  EXPECT_EQ(r.row(3), "SIRIUS         NOT VISIBLE THIS CHART");
}

}  // namespace
}  // namespace nav
