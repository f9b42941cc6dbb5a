#!/bin/sh
# Plays the real program with the keys and the wheel, on the display that it is given: Right and
# Left walk the ring, an arrow under the market's shop does not answer, the wheel scrolls a list of
# the shop within its bounds, and Escape closes the shop. The saved files and the log of what was
# pressed must then say so. Positions are those of the default 500 x 800 window.
set -u
. "$(dirname "$0")/real_game.sh"

# A player who has met the pet already.
quillop 2>"$home/game.log" &
pid=$!
await_first_save
kill -TERM "$pid"
wait "$pid" || fail "the first run ends cleanly"
sed -i 's/"sawTutorial":false/"sawTutorial":true/' "$data/pet.json"

quillop --verbose >"$home/pressed.log" 2>"$home/game.log" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name Quillop | head -n 1)
[ -n "$window" ] || fail "the window opens"
sleep 2

key() {
    kill -0 "$pid" || fail "it is still running before the key $1"
    xdotool key "$1"
    sleep 1.5
}

click() {
    kill -0 "$pid" || fail "it is still running before the click at $1,$2"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 2
}

# Turns the wheel over the point: button 4 turns it up, 5 down.
wheel() {
    xdotool mousemove --window "$window" "$1" "$2"
    for notch in $(seq "$4"); do
        xdotool click "$3"
        sleep 0.1
    done
    sleep 1
}

count() {
    grep -cx "$1" "$home/pressed.log"
}

# Bedroom, lab, market, lab, market. The shop that the basket opens is the market's.
key Right
key Right
key Left
key Right
click 60 736
key Right

# In the meals, two notches of the wheel bring the eggs' row to where the cereal's was. Turned far
# up, the list stops at its start, with the cereal back in place.
click 140 300
wheel 250 500 5 2
click 407 293
expect pet.json '"coins":970' "the eggs are bought from where the cereal was"
wheel 250 500 4 10
click 407 293
expect pet.json '"coins":955' "the cereal is bought after the list came back to its start"
expect kitchen.json '"inventory":\[{[^]]*},{' "both are in the market's bar"

key Escape
kill -TERM "$pid"
wait "$pid" || fail "it ends cleanly"
pid=

[ "$(count right_hit)" = 3 ] || fail "Right walks three times and not from under the shop"
[ "$(count left_hit)" = 1 ] || fail "Left walks once"
[ "$(count close_kitchen_hit)" = 1 ] || fail "Escape closes the market's shop"
