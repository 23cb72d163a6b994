// A picture file the programs write for the navigator (ZOLTRANE.PNG,
// PLANNER.PNG, ...), replaced in one step so that a viewer never reads half a
// picture and nothing that stands at the name is written through.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace nav {

// Any failure to encode or write a picture; what() names the file and the reason.
struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes the bytes as `path` atomically: into a new temporary file of the same
// folder, "<path>.<pid>-<16 random hexadecimal digits>.tmp" (created
// exclusively, so no other file is ever overwritten, under a name no other
// process can plant beforehand), then renamed over `path`. A link standing at `path` is
// replaced, never followed; a directory there is refused by the rename. INT,
// TERM and HUP are held back while the temporary file exists. On failure the
// temporary file is removed, `path` is left as it was, and PictureError is
// thrown ("cannot write ZOLTRANE.PNG: No space left on device").
void writePictureFile(const std::string& path, const std::vector<unsigned char>& bytes);

// After a picture could not be written: takes away the earlier pictures of
// these paths (files there would show an earlier drawing; better none than a
// stale one; a link standing at a path goes, never what it points to) and
// returns the failure's message, with "; the earlier picture is removed" where
// one was.
std::string removeStalePictures(const PictureError& failure, const std::vector<std::string>& paths);

// Removes the temporary pictures of `path` that writers which have ended
// left behind (a program killed outright): regular files of this user's named
// "<path>.<pid>-<digits>.tmp" whose process is gone. Returns how many it removed.
int removeLeftoverPictures(const std::string& path);

}  // namespace nav
