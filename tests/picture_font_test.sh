#!/usr/bin/env bash
# A font that fontconfig names but whose file cannot be read (here emptied
# after fontconfig took note of it): the picture fails with the font and its
# file named as the reason (cairo itself says only "out of memory"), and the
# session goes on to its normal end.
# Usage: picture_font_test.sh PROGRAM SESSION.in
set -u
program=$(realpath "$1") input=$(realpath "$2")
for tool in fc-match fc-cache; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
font=$(fc-match -f '%{file}' 'DejaVu Sans')
[ -s "$font" ] || { echo "no DejaVu Sans installed: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/cache"
cp "$font" "$work/fonts/"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf
fc-cache >/dev/null 2>&1
copy=$work/fonts/$(basename "$font")
: >"$copy"

cd "$work" || exit 1
timeout 60 "$program" <"$input" >out 2>err
status=$?
ok=1
[ "$status" = 0 ] || { echo "status $status, expected 0"; ok=0; }
if ! grep -qF "cannot draw the picture: the font DejaVu Sans ($copy) cannot be loaded" err ||
   grep -q "out of memory" err; then
  echo "standard error does not name the font:"; cat err; ok=0
fi
[ $ok = 1 ] && echo "$(basename "$program"): the broken font is named"
[ $ok = 1 ]
