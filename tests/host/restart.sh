#!/usr/bin/env bash
# restart.sh PROGRAM: an app that is only a start script ticks, quits, and remembers its last run.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

mkdir -p "$folder/app/Resources/Scripts/Tovin"
cat >"$folder/app/Resources/Scripts/Tovin/PreStart.lua" <<'END'
function prestart(game)
    function game:Update()
        local runs = (PlayerPrefs:GetString("runs") or "") .. "I"
        PlayerPrefs:SetString("runs", runs)
        print("runs", runs)
        self:Quit()
    end
end
END

for expected in "runs,I" "runs,II"; do
    "$1" "$folder/app" --headless --data "$folder/data" | tee "$folder/log"
    grep -qx "$expected" "$folder/log"
    grep -qx "Game destroyed" "$folder/log"
done
