#!/usr/bin/env bash
# Installs what the fuzz build needs besides the ordinary build's tools: clang
# with its libFuzzer runtime (Debian packages). Does nothing when a fuzz target
# already compiles and links. The plain build does not need any of it.
set -e
"$(dirname "$0")/deps.sh"
can_fuzz() {
  command -v clang++ >/dev/null || return 1
  local dir
  dir=$(mktemp -d)
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
    >"$dir/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1
  local status=$?
  rm -rf "$dir"
  return $status
}
if ! can_fuzz; then
  echo "Installing: clang libclang-rt-dev"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q clang libclang-rt-dev
  can_fuzz || { echo "clang cannot build a libFuzzer target on this machine" >&2; exit 1; }
fi
