#!/usr/bin/env bash
# The generator reproduces the committed assets: the photograph at 1x and 2x byte for byte, and
# every icon size pixel for pixel (the committed icons are recompressed, so only their pixels can match).
# usage: card-photo.sh <make-card-photo> <assets dir> <scratch dir>
set -euo pipefail
generator=$1
assets=$2
out=$3
mkdir -p "$out"

status=0
# The photograph, and the same card at twice the resolution for screens at 2x.
for picture in card.jpg:"" card@2x.jpg:--double; do
    name=${picture%%:*}
    option=${picture#*:}
    "$generator" $option "$out/$name"
    if ! cmp -s "$out/$name" "$assets/$name"; then
        echo "card-photo: $out/$name differs from $assets/$name:" \
             "$(compare -metric AE "$out/$name" "$assets/$name" null: 2>&1) pixels differ after decoding" >&2
        status=1
    fi
done
for size in 16 24 32 48 64 128 256; do
    "$generator" --icon "$out/icon-$size.png" "$size"
    # Every channel, alpha included: compare exits 0 only when no pixel differs.
    if ! differ=$(compare -channel RGBA -metric AE "$out/icon-$size.png" "$assets/icons/setup-guide-$size.png" null: 2>&1) \
            || [ "$differ" != 0 ]; then
        echo "card-photo: the $size-pixel icon differs from the committed one (${differ:-no count} pixels)" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "card-photo: the photographs and the icons match the committed ones"
exit $status
