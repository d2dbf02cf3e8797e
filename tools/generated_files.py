"""Writing a generator's files, or checking that they are current."""

import os


def sync(root, outputs, check):
    """Writes each file of `outputs` (path relative to `root` -> text) that differs on disk, or
    with `check` only compares. Gives the relative paths that differed, sorted."""
    stale = []
    for rel, text in sorted(outputs.items()):
        path = os.path.join(root, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            stale.append(rel)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    return stale


def report(stale, total, check, what, script):
    """Prints the outcome of `sync` for `what` (such as "level models"), made by `script`, and
    gives the exit code: 1 when checking found stale files, else 0."""
    if check:
        if stale:
            print("stale %s (run %s):" % (what, script), ", ".join(stale))
            return 1
        print("%s are current (%d files)" % (what, total))
        return 0
    print("wrote %d of %d files" % (len(stale), total))
    return 0
