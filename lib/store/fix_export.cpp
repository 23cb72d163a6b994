/*
 * Builds JSON and GPX text from an already reduced log, in memory and without writing a file. Both
 * builders append to one string, passing numbers through fixed and free text through the escaper
 * of their format. The GPX builder also does geometry: it turns each position line into two end
 * points on a plane and converts these back to latitude and longitude.
 */
#include "fix_export.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace nav {

namespace {

// A value that is not finite is written as 0, because "nan" or "inf" would not be a valid JSON
// number.
std::string fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::isfinite(v) ? v : 0.0);
  return text;
}

// Works in one pass over the input, so the ampersands of the entities it adds are not escaped
// again: "<" gives "&lt;".
std::string xmlText(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters are not allowed in XML 1.0.
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n') out += ' ';
        else out += ch;
    }
  }
  return out;
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    // Where char is signed, UTF-8 bytes above 0x7F are negative and would pass the test for
    // control characters; the cast prevents that.
    const auto u = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (u < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", u);
      out += esc;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string reductionJson(const std::vector<ExportedSight>& sights, const ExportedFix& fix) {
  std::string j = "{\n  \"sights\": [";
  for (std::size_t i = 0; i < sights.size(); ++i) {
    const ExportedSight& s = sights[i];
    j += i == 0 ? "\n" : ",\n";
    j += "    {\"body\": " + jsonString(s.body) + ", \"time\": " + jsonString(s.timeUtc) +
         ", \"ho_deg\": " + fixed(s.hoDeg, 6) + ", \"hc_deg\": " + fixed(s.hcDeg, 6) +
         ", \"zn_deg\": " + fixed(s.znDeg, 6) + ", \"intercept_nm\": " + fixed(s.interceptNm, 3) +
         ", \"dropped\": " + (s.dropped ? "true" : "false") + "}";
  }
  j += sights.empty() ? "],\n" : "\n  ],\n";
  if (!fix.fixed) return j + "  \"fix\": null\n}\n";
  j += "  \"fix\": {\"time_utc\": " + jsonString(fix.timeUtc) + ", \"lat_deg\": " + fixed(fix.latDeg, 6) +
       ", \"lon_deg\": " + fixed(fix.lonDeg, 6) + ", \"ellipse_nm\": [" +
       fixed(fix.ellipse95.semiMajorNm, 3) + ", " + fixed(fix.ellipse95.semiMinorNm, 3) +
       "], \"ellipse_deg\": " + fixed(fix.ellipse95.majorAxisDeg, 1) + "}\n}\n";
  return j;
}

std::string reductionGpx(const std::vector<ExportedLine>& lines, const ExportedFix& fix,
                         double halfLengthNm) {
  std::string g =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"talvorin\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
  // Leaves the tag open: the waypoint adds ">" and has child elements, a track point adds "/>".
  auto point = [](const char* tag, double lat, double lon) {
    return std::string("<") + tag + " lat=\"" + fixed(lat, 6) + "\" lon=\"" + fixed(lon, 6) + "\"";
  };
  if (fix.fixed) {
    // Takes "12:00" out of "2027-01-01T12:00:00Z". The size test keeps substr from throwing on a
    // short text, which gives an empty time in the name.
    const std::string hhmm = fix.timeUtc.size() >= 16 ? fix.timeUtc.substr(11, 5) : "";
    g += "  " + point("wpt", fix.latDeg, fix.lonDeg) + ">\n";
    g += "    <time>" + xmlText(fix.timeUtc) + "</time>\n";
    g += "    <name>FIX " + xmlText(hhmm) + "</name>\n";
    g += "    <desc>95% error ellipse " + fixed(fix.ellipse95.semiMajorNm, 2) + " by " +
         fixed(fix.ellipse95.semiMinorNm, 2) + " nm, major axis " +
         fixed(fix.ellipse95.majorAxisDeg, 0) + " deg true</desc>\n";
    g += "    <sym>Waypoint</sym>\n  </wpt>\n";
  }
  constexpr double kRad = std::numbers::pi / 180.0;
  for (const ExportedLine& l : lines) {
    const PositionLine& p = l.line;
    // On the plane around the assumed position: the foot of the intercept,
    // then along the line, square to the azimuth.
    const double sinZ = std::sin(p.znDeg * kRad), cosZ = std::cos(p.znDeg * kRad);
    const PlanePoint foot{p.interceptNm * sinZ, p.interceptNm * cosZ};
    g += "  <trk>\n    <name>LOP " + xmlText(l.name) + "</name>\n    <trkseg>\n";
    for (double along : {-halfLengthNm, halfLengthNm}) {
      const PlanePoint end{foot.eastNm + along * cosZ, foot.northNm - along * sinZ};
      double lat = 0, lon = 0;
      fromPlane(end, p.assumedLatDeg, p.assumedLonDeg, lat, lon);
      g += "      " + point("trkpt", lat, lon) + "/>\n";
    }
    g += "    </trkseg>\n  </trk>\n";
  }
  return g + "</gpx>\n";
}

}  // namespace nav
