# Sourced by the scripts that run an app under an address-space limit: a temporary app folder whose
# scripts' budget is far above any limit, so that the system runs out first. Sets $folder, removed
# on exit, and $scripts, where the start script goes.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
scripts="$folder/app/Resources/Scripts/Tovin"
mkdir -p "$scripts"
echo '{"scriptMemory": 65536}' >"$folder/app/app.json"
