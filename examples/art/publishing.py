"""Puts freshly made art in place of the old, each folder or file at once.

Builds of several presets may make the art at the same time, while the tests of another read it, so
nothing is ever written where it is read: the art is made in a folder of its own beside the app, and
each finished folder then trades places with the one it replaces in a single rename. A reader sees
the old folder or the new, whole, and never one that is half made.
"""

import ctypes
import errno
import filecmp
import os
import shutil
import tempfile
from contextlib import contextmanager
from pathlib import Path

_AT_FDCWD = -100
_RENAME_EXCHANGE = 2
_libc = ctypes.CDLL(None, use_errno=True)


@contextmanager
def staging(app):
    """A new folder on the app's file system, which a rename can move into it; removed after."""
    folder = Path(tempfile.mkdtemp(prefix=".art-staging-", dir=app.parent))
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def publish(staged, app, paths):
    """Moves each of `paths` from the staged folder into the app, in that order, unless the app
    already has the same bytes there. What it replaces ends up in the staged folder."""
    for path in paths:
        new, live = staged / path, app / path
        if not _same(new, live):
            _put_in_place(new, live)


def _same(new, live):
    if new.is_dir() != live.is_dir() or not live.exists():
        return False
    if not new.is_dir():
        return filecmp.cmp(new, live, shallow=False)
    names = sorted(entry.name for entry in new.iterdir())
    if names != sorted(entry.name for entry in live.iterdir()):
        return False
    return all(_same(new / name, live / name) for name in names)


def _put_in_place(new, live):
    live.parent.mkdir(parents=True, exist_ok=True)
    if not live.is_dir():
        os.replace(new, live)
    elif not _exchange(new, live):
        # Without an exchange, the old one is moved aside first, and is missing for a moment.
        os.replace(live, new.with_name(new.name + ".old"))
        os.replace(new, live)


def _exchange(first, second):
    """Swaps two paths in one step; false where the file system cannot."""
    result = _libc.renameat2(
        _AT_FDCWD, os.fsencode(first), _AT_FDCWD, os.fsencode(second), _RENAME_EXCHANGE
    )
    if result == 0:
        return True
    code = ctypes.get_errno()
    if code in (errno.EINVAL, errno.ENOSYS, errno.ENOTSUP):
        return False
    raise OSError(code, os.strerror(code), str(second))
