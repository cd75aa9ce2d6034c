#!/usr/bin/env bash
# Runs zendrel-probe against documented literal outputs: the default profile, history line forms, summaries,
# format detection and the profiles file's pretty layout. Usage: probe_examples.sh PATH/TO/zendrel-probe
set -u
probe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME EXPECTED ACTUAL
expect() {
  if [[ "$2" != "$3" ]]; then
    printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  else
    printf 'ok   %s\n' "$1"
  fi
}

# --- default profile --------------------------------------------------------------------------------------------
web='{"name":"Web","version":1,"global":{"metadata":"strip_all","resize":null,"keep_originals":"none","quality_guard":null,"preserve_dates":true},"formats":{"png":{"action":"optimize","convert_to":null,"lossy":false,"quantize":{"quality_min":65,"quality_max":85,"colors":256,"dithering":0.8},"lossless":{"pngopt_level":"max","zopfli":false,"strip":"safe"}},"jpeg":{"action":"optimize","convert_to":null,"lossy":false,"encoder":"jpegli","quality":82,"chroma_subsampling":"420","progressive":true,"trellis":true},"gif":{"action":"optimize","convert_to":null,"lossy":false,"lossy_level":30,"colors":256,"dithering":0.0,"optimize_frames":true},"webp":{"action":"optimize","convert_to":null,"lossy":false,"quality":80,"method":6,"alpha_quality":100},"avif":{"action":"optimize","convert_to":null,"lossy":true,"quality":60,"speed":6,"depth":"8","subsampling":"420","lossless":false},"heic":{"action":"convert","convert_to":"jpeg","quality":80,"speed":6,"depth":"8"},"jxl":{"action":"optimize","convert_to":null,"effort":7,"distance":1.0,"lossless_jpeg_transcode":true},"svg":{"action":"optimize","convert_to":null,"precision":3,"remove_comments":true,"remove_metadata":true,"collapse_groups":true},"tiff":{"action":"optimize","convert_to":null,"compression":"deflate"},"raw":{"action":"convert","convert_to":"avif","raw_quality":80,"basic_develop":false}}}'
expect "default-profile Web" "$web" "$("$probe" default-profile Web)"
expect "default-profile with an empty name" "${web/\"name\":\"Web\"/\"name\":\"\"}" "$("$probe" default-profile "")"

# --- history lines ----------------------------------------------------------------------------------------------
history="$work/sub/history.jsonl"
expect "history-record" '{"ok":true}' "$("$probe" history-record "$history" "1710000000:jpeg:3:500000:350000")"
expect "history line form" $'{"v":1,"t":1710000000,"f":"jpeg","n":3,"b":500000,"a":350000}\n|' "$(cat "$history"; echo '|')"

# The only JPEG line of March 2024 folds into its monthly aggregate once the file grows past 262,144 bytes.
compacted="$work/compacted.jsonl"
head -c 262144 /dev/zero | tr '\0' '\n' >"$compacted"
"$probe" history-record "$compacted" "1710000000:jpeg:3:500000:350000" >/dev/null
expect "compacted aggregate form" $'{"v":1,"t":1710504000,"f":"jpeg","n":3,"b":500000,"a":350000,"m":true}\n|' \
  "$(cat "$compacted"; echo '|')"

# Bytes after above bytes before are stored equal; a second entry of 0 files is dropped.
"$probe" history-record "$work/clamp.jsonl" "5: PNG :1:10:20" "6:gif:0:1:1" >/dev/null
expect "clamped after, normalised format" $'{"v":1,"t":5,"f":"png","n":1,"b":10,"a":10}\n|' \
  "$(cat "$work/clamp.jsonl"; echo '|')"

sums="$work/sums.jsonl"
"$probe" history-record "$sums" "1711927800:png:3:100:40" "1711927800:jpeg:2:50:50" >/dev/null
expect "history-summary all" \
  '{"buckets":[{"year":0,"month":0,"files":5,"bytes_before":150,"bytes_after":90,"bytes_saved":60}],"total":{"year":0,"month":0,"files":5,"bytes_before":150,"bytes_after":90,"bytes_saved":60},"first_timestamp":1711927800,"last_timestamp":1711927800}' \
  "$("$probe" history-summary "$sums" all 0)"
# 31 March 2024 23:30 UTC is April at +3600 and March at -3600.
expect "history-summary month, east of UTC" \
  '{"buckets":[{"year":2024,"month":4,"files":5,"bytes_before":150,"bytes_after":90,"bytes_saved":60}],"total":{"year":0,"month":0,"files":5,"bytes_before":150,"bytes_after":90,"bytes_saved":60},"first_timestamp":1711927800,"last_timestamp":1711927800}' \
  "$("$probe" history-summary "$sums" month 3600)"
expect "history-summary month, west of UTC" \
  '{"buckets":[{"year":2024,"month":3,"files":5,"bytes_before":150,"bytes_after":90,"bytes_saved":60}],"total":{"year":0,"month":0,"files":5,"bytes_before":150,"bytes_after":90,"bytes_saved":60},"first_timestamp":1711927800,"last_timestamp":1711927800}' \
  "$("$probe" history-summary "$sums" month -3600)"
# No file: zeros, one recent bucket for months 0, no since.
expect "history-overview of nothing" \
  '{"this_month":{"year":2024,"month":3,"files":0,"bytes_before":0,"bytes_after":0,"bytes_saved":0},"this_year":{"year":2024,"month":0,"files":0,"bytes_before":0,"bytes_after":0,"bytes_saved":0},"all_time":{"year":0,"month":0,"files":0,"bytes_before":0,"bytes_after":0,"bytes_saved":0},"recent_months":[{"year":2024,"month":3,"files":0,"bytes_before":0,"bytes_after":0,"bytes_saved":0}],"since":null}' \
  "$("$probe" history-overview "$work/none.jsonl" 0 1710000000 0)"
expect "history-clear of a missing file" '{"ok":true}' "$("$probe" history-clear "$work/none.jsonl")"
expect "history-clear of a folder" '{"ok":false}' "$("$probe" history-clear "$work/sub")"

# --- format detection -------------------------------------------------------------------------------------------
printf 'BM' >"$work/two.bmp"
expect "detect BM" '{"format":"Bmp"}' "$("$probe" detect "$work/two.bmp")"
printf '\xef\xbb\xbf  <SVG/>' >"$work/bom.svg"
expect "detect SVG after a byte-order mark" '{"format":"Svg"}' "$("$probe" detect "$work/bom.svg")"
expect "detect refuses a folder" '{"error":"could not read: Is a directory (os error 21)"}' "$("$probe" detect "$work/sub")"
mkfifo "$work/fifo"
expect "detect refuses a FIFO without blocking" '{"error":"could not read: not a regular file"}' \
  "$(timeout 60 "$probe" detect "$work/fifo")"
# candidates and pngopt read their file through the engine's reader too.
expect "candidates refuses a folder" '{"error":"could not read: Is a directory (os error 21)"}' \
  "$("$probe" candidates "$work/sub" 2>&1)"
expect "candidates refuses a FIFO without blocking" '{"error":"could not read: not a regular file"}' \
  "$(timeout 60 "$probe" candidates "$work/fifo" 2>&1)"
expect "pngopt refuses a FIFO without blocking" \
  "{\"file\":\"$work/fifo\",\"error\":\"could not read: not a regular file\"}" \
  "$(timeout 60 "$probe" pngopt "$work/fifo" --preset 1 2>&1)"

# --- profiles file ----------------------------------------------------------------------------------------------
export ZENDREL_CONFIG_DIR="$work/config"
mkdir -p "$ZENDREL_CONFIG_DIR"
printf '\xef\xbb\xbf[]' >"$ZENDREL_CONFIG_DIR/profiles.json"
expect "load-profiles with a byte-order mark" '[]' "$("$probe" load-profiles)"
rm "$ZENDREL_CONFIG_DIR/profiles.json"
printf '{"name":"Big","formats":{"png":{"quantize":{"dithering":1e20}},"jxl":{"distance":0.000001}}}' >"$work/big.json"
"$probe" save-profile "$work/big.json" >/dev/null
file="$ZENDREL_CONFIG_DIR/profiles.json"
opening=$'[\n  {\n    "name": "Big",\n    "version": 1,\n    "global": {\n      "metadata": "strip_all",'
expect "pretty layout opens" "$opening" "$(head -c ${#opening} "$file")"
closing=$'        "basic_develop": false\n      }\n    }\n  }\n]'
expect "pretty layout closes without a final line feed" "$closing|" "$(tail -c ${#closing} "$file"; echo '|')"
expect "f32 with an exponent" '          "dithering": 1e20' "$(grep '"dithering": 1e' "$file")"
expect "f32 below one thousandth" '        "distance": 0.000001,' "$(grep '"distance"' "$file")"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
