#!/usr/bin/env bash
# audio.sh SOURCE OUTPUT: bakes a score (.abc) or a recipe (.sox) to an Ogg file. docs/sound.md describes both.
set -euo pipefail
export LC_ALL=C SOX_OPTS="-R -V1 --no-dither --single-threaded"

readonly RATE=32000
readonly SOUND_BANK=/usr/share/sounds/sf2/TimGM6mb.sf2
# In dB below full scale. A one-shot is measured by its loudest tenth of a second, a loop by its average.
readonly ONE_SHOT_LOUDNESS=-17 LOOP_LOUDNESS=-24 CEILING=-3 LAYER_HEADROOM=-24
readonly CROSSFADE_SECONDS=2
# Of the Ogg encoder. The loops, one for each course and screen, are most of the sound by length: theirs is lower.
readonly ONE_SHOT_QUALITY=3 LOOP_QUALITY=0
# The encoder errs differently where a loop ends than where it starts, a step that would click as it comes round. So a
# loop's file goes on with so many frames (4 ms) of its start, marked in its comment, and the game fades from them into
# the start as it wraps. A one-shot carries no comment.
readonly LOOP_OVERRUN=128

source=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

calculate() {
    awk "BEGIN { printf \"%.6f\", $* }"
}

# Reads the source's settings, which a score writes as comments, and a recipe's layers.
read_source() {
    local line
    while read -r line; do
        if [[ $line =~ ^(% )?(level|loop|room)\ +([-0-9.]+)$ ]]; then
            printf -v "${BASH_REMATCH[2]}" %s "${BASH_REMATCH[3]}"
        elif [[ $line =~ ^[^#] ]]; then
            layers+=("$line")
        fi
    done <"$source"
}

# envelope SHAPE SECONDS: sets "fades" to the effects that give a layer its shape.
envelope() {
    local decay="fade t 0 $2 $2"
    case $1 in
    hit) fades="fade t 0.001 $decay $decay $decay" ;;
    hold) fades="fade t 0.005 $2 0.02" ;;
    puff) fades="fade q $(calculate "$2 / 6") $decay $decay" ;;
    swell) fades="fade h $(calculate "$2 * 0.49") $2 $(calculate "$2 * 0.49")" ;;
    rise) fades="fade t $(calculate "$2 * 0.85") $2 $(calculate "$2 * 0.14")" ;;
    bed) fades="fade q $CROSSFADE_SECONDS $2 $CROSSFADE_SECONDS" ;;
    *) fail "unknown shape \"$1\"" ;;
    esac
}

# shellcheck disable=SC2086
render_recipe() {
    local layer starts seconds gain shape synth fades times inputs=()
    for layer in "${layers[@]}"; do
        read -r starts seconds gain shape synth <<<"$layer"
        envelope "$shape" "$seconds"
        IFS=, read -ra times <<<"$starts"
        inputs+=(-v 1 "$work/layer${#inputs[@]}.sox")
        sox -r $RATE -n "${inputs[-1]}" synth "$seconds" $synth $fades gain -n $((gain + LAYER_HEADROOM)) \
            channels ${#times[@]} delay "${times[@]}" remix -m - || fail "bad layer \"$synth\""
    done
    sox -m "${inputs[@]}" "$work/dry.wav" channels 2
}

render_score() {
    abc2midi "$source" -o "$work/score.mid" >"$work/log"
    if grep -E 'Error|Warning' "$work/log" >&2; then
        fail "the score has mistakes"
    fi
    fluidsynth -qni -R 0 -C 0 -g 0.2 -r $RATE -O s32 -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
        -F "$work/dry.wav" "$SOUND_BANK" "$work/score.mid"
}

# Lays whatever rings on past the end of a loop over its start, so that the seam cannot be heard.
fold() {
    local samples=${1%.*}s
    sox "$work/wet.sox" "$work/tail.sox" trim "$samples"
    sox -m -v 1 "$work/wet.sox" -v 1 "$work/tail.sox" "$work/cut.sox" trim 0 "$samples"
}

# measure FIGURE [EFFECT...]: one of the figures of "sox stats".
measure() {
    sox "$work/cut.sox" -n "${@:2}" stats -w 0.1 2>&1 | awk -v figure="$1" 'index($0, figure) == 1 { print $4 }'
}

level=0 loop="" room=0 layers=()
read_source
case $source in
*.abc)
    render_score
    seconds_per_unit=$(calculate "60 / $(sed -n 's/^Q:.*=//p' "$source")")
    ;;
*)
    render_recipe
    seconds_per_unit=1
    ;;
esac

reverb=()
[ "$room" -eq 0 ] || reverb=(reverb "$room" 60 70 100 8 -4)
sox "$work/dry.wav" "$work/wet.sox" pad 0 2 highpass 35 "${reverb[@]}" gain -n -9 silence 1 1s -60d

# The ear hears less of the bass and more of the treble than a meter does.
ear=(highpass 100 treble 4 1500)
if [ -n "$loop" ]; then
    fold "$(calculate "$loop * $seconds_per_unit * $RATE")"
    wanted="$LOOP_LOUDNESS - ($(measure "RMS lev" "${ear[@]}"))"
    quality=$LOOP_QUALITY
else
    sox "$work/wet.sox" "$work/cut.sox" reverse silence 1 1s -62d fade t 0.005 reverse
    wanted="$ONE_SHOT_LOUDNESS - ($(measure "RMS Pk" "${ear[@]}" pad 0.5 0.5))"
    quality=$ONE_SHOT_QUALITY
fi
wanted="$wanted + ($level)"
allowed="$CEILING - ($(measure "Pk lev"))"
overrun=()
comment=""
if [ -n "$loop" ]; then
    sox "$work/cut.sox" "$work/overrun.sox" trim 0 "${LOOP_OVERRUN}s"
    overrun=("$work/overrun.sox")
    comment="OVERRUN=$LOOP_OVERRUN"
fi
sox "$work/cut.sox" "${overrun[@]}" --comment "$comment" -C "$quality" "$work/baked.ogg" \
    gain "$(calculate "($wanted < $allowed ? $wanted : $allowed)")"
mv "$work/baked.ogg" "$output"
