"""concurrent_art.py EXAMPLES: two builds make the example's art at once, from changed sources,
while a reader looks at it without pause. The reader must find every folder whole and the stamp in
place throughout, and the art must have changed in the end."""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GENERATED = ["BuiltIn/Art", "BuiltIn/UI/Art", "BuiltIn/UI/UISmallMap"]
FILES = ["BuiltIn/Art/.generated", "BuiltIn/UI/Base/tsd_31_zjm.png", "Resources/Extras.zip"]
CHANGED = "BuiltIn/UI/Art/Map.png"


def generate(examples, app):
    command = [sys.executable, "-B", str(examples / "art/generate.py"), str(app)]
    return subprocess.Popen(command)


def counts(app):
    return {path: sum(1 for _ in (app / path).rglob("*")) for path in GENERATED}


def flaw(app, expected):
    missing = [path for path in FILES if not (app / path).is_file()]
    if missing:
        return f"missing: {missing}"
    found = counts(app)
    return None if found == expected else f"{found} in place of {expected}"


def main(examples):
    with tempfile.TemporaryDirectory() as folder:
        app = Path(folder) / "village"
        # The templates that the map is drawn from, without the art made of them.
        made = shutil.ignore_patterns("Art", "UISmallMap", "tsd_31_zjm.png")
        shutil.copytree(examples / "village/BuiltIn", app / "BuiltIn", ignore=made)
        if generate(examples, app).wait() != 0:
            sys.exit("the first generation failed")
        expected = counts(app)
        before = (app / CHANGED).read_bytes()

        # The map is drawn from the level's groups: without its buildings it differs.
        (app / "BuiltIn/Village/Buildings.json").write_text('{"children": []}')
        builds = [generate(examples, app) for _ in range(2)]
        looks = 0
        while any(build.poll() is None for build in builds):
            problem = flaw(app, expected)
            if problem:
                sys.exit(f"a reader saw the art half made: {problem}")
            looks += 1
        if any(build.returncode != 0 for build in builds):
            sys.exit("a generation failed")
        if (app / CHANGED).read_bytes() == before:
            sys.exit("the changed art was not put in place")
        leftovers = [path.name for path in Path(folder).iterdir() if path.name != "village"]
        if leftovers:
            sys.exit(f"left behind: {leftovers}")
        print(f"the art was whole each of the {looks} times it was looked at")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
