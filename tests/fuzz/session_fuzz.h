// Runs one program's whole session in-process on the bytes of one fuzz input:
// the bytes are the navigator's replies, one per line, as many as there are,
// every byte as typed (NUL, bytes that are no UTF-8, "nan", "inf", hex and
// huge numbers, a last line without its end); the console writes to a string.
// One pair of bytes is not taken as typed: 0xFF 0xFE k stands for the byte
// before it repeated (k + 1) x 64 times, so that a short input can hold a
// line of many kilobytes. The first call moves the process into a fresh
// temporary directory, where the session keeps its files.
//
// A run fails (the process aborts with a message, which libFuzzer reports as a
// crash, with the input) when
// - the session ends by any exception but the end of its input, which the
//   session reports by InputEnded when the replies run out. A failure of
//   STAR2000 counts too: the directory is sound, so the program caused it;
// - a number that is not finite reaches the screen, either through
//   formatNumber (the value is checked on the way in) or as "nan" or "inf"
//   text (unless the replies held such a word, which the screen echoes), or as
//   the largest single value that formatNumber shows for an infinity (unless
//   the replies held a number that large);
// - the directory holds anything afterwards but the program's own files.
// Crashes, hangs and sanitizer reports are libFuzzer's to catch.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nav {

class Console;

namespace fuzz {

// The marker of a run of bytes: 0xFF 0xFE k.
constexpr unsigned char kRunMarker[2] = {0xFF, 0xFE};
constexpr std::size_t kRunUnit = 64;  // [bytes] a run is (k + 1) units long
// The most bytes the runs of one input add, so that a run stays quick; the
// markers after that are dropped.
constexpr std::size_t kMaxRunBytes = 256 * 1024;

// The replies a session gets from the bytes of an input: the bytes as they
// are, each run marker expanded (a marker at the very start repeats 'A'),
// up to kMaxRunBytes of runs in all.
std::string repliesFrom(const std::uint8_t* data, std::size_t size);

// True when the text holds "nan" or "inf" in any case.
bool holdsNonFiniteWord(const std::string& text);

// True when the text shows a number that is not finite: "nan" or "inf" in any
// case with no letter on either side, or the largest single value in
// formatNumber's form when largestAllowed is false.
bool showsNonFinite(const std::string& text, bool largestAllowed);

// True when the replies hold a number of magnitude 1E+30 or more, which a
// program may well show back.
bool holdsHugeNumber(const std::string& replies);

// One whole session on the input; programFiles are the files the program may
// leave in its directory (STAR2000 always). Returns 0 (libFuzzer's "keep
// going") or aborts.
int runSession(const std::uint8_t* data, std::size_t size, int (*session)(Console&),
               const std::vector<std::string>& programFiles);

}  // namespace fuzz
}  // namespace nav
