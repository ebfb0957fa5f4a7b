#!/usr/bin/env bash
# preferences.sh PROGRAM: two clients on one data folder, and a named pipe where the store's file
# should be. The client that finds the folder taken says so in one line that names it, and the first
# keeps every value it stores; a pipe is refused with a warning, and the run goes on.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 PROGRAM" >&2
    exit 2
fi
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data
mkdir -p "$folder/app/Resources/Scripts/Tovin" "$data"

# WHO=A stores a key a frame until the file "stop" appears; WHO=B stores a few; WHO=check counts A's.
cat >"$folder/app/Resources/Scripts/Tovin/PreStart.lua" <<'END'
tabDisplaySettings = {}
function ResOnSetBundle() end

local who = os.getenv("WHO")
function prestart(game)
    local stop = Game:GetPersistentDataPath() .. "/stop"
    if who == "check" then
        local count, present = tonumber(PlayerPrefs:GetString("A count")), 0
        for i = 1, count do
            if PlayerPrefs:GetString("A" .. i) == "value " .. i then present = present + 1 end
        end
        print("A kept " .. present .. " of " .. count)
        return
    end
    PlayerPrefs:SetString(who .. " started", "yes")
    print(who .. " stored")
    local frame = 0
    function Game:Update()
        frame = frame + 1
        PlayerPrefs:SetString(who .. frame, "value " .. frame)
        PlayerPrefs:SetString(who .. " count", frame)
        local file = io.open(stop)
        if file or frame == 100000 then
            if file then file:close() end
            game:Quit()
        end
    end
end
END

run() { WHO=$1 "$program" "$folder/app" --headless --fixed-step 0.02 --data "$data" "${@:2}"; }

# A holds the folder once it has stored its first value; B starts only then, however long it takes.
run A >"$folder/a.log" 2>&1 &
first=$!
until grep -q '^A stored$' "$folder/a.log"; do
    if ! kill -0 "$first" 2>/dev/null; then
        cat "$folder/a.log"
        exit 1
    fi
    sleep 0.1
done
status=0
run B --frames 200 >"$folder/b.log" 2>&1 || status=$?
touch "$data/stop"
wait "$first"
cat "$folder/b.log"
[ "$status" -eq 0 ]
[ "$(grep -c '^warning: ' "$folder/b.log")" -eq 1 ]
grep -q "warning: $data: another client is using these preferences" "$folder/b.log"
if grep -q '^warning: \|^error: ' "$folder/a.log"; then exit 1; fi
rm "$data/stop"
run check --frames 1 --strict >"$folder/check.log" 2>&1
cat "$folder/check.log"
grep -Eq '^A kept ([0-9]+) of \1$' "$folder/check.log"

# A named pipe is never waited on.
rm -rf "$data" && mkdir "$data" && mkfifo "$data/Preferences.txt"
status=0
timeout 60 env WHO=B "$program" "$folder/app" --headless --frames 5 --data "$data" \
    >"$folder/pipe.log" 2>&1 || status=$?
cat "$folder/pipe.log"
[ "$status" -eq 0 ]
grep -q "cannot write $data/Preferences.txt: it is not a regular file" "$folder/pipe.log"
grep -q '^B stored$' "$folder/pipe.log"
[ -p "$data/Preferences.txt" ]
