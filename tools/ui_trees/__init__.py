"""The interface's trees, one module per tree or family of trees. Each module gives `TREES`, a
table of tree name -> function returning the tree's root object (see scene_parts.obj)."""

import importlib
import pkgutil

PREFAB_FOLDER = "Prefabs/UI"


def prefab_path(name):
    """The resource path a scene or the code names the tree by."""
    return PREFAB_FOLDER + "/" + name


def prefab_file(name):
    return prefab_path(name) + ".json"


def included(name, **fields):
    """An object of a scene that is a copy of the tree `name`; `fields` override the tree's
    root (such as "active")."""
    return {"name": name, "prefab": prefab_path(name), **fields}


def all_trees():
    trees = {}
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        module = importlib.import_module(__name__ + "." + info.name)
        for name, build in getattr(module, "TREES", {}).items():
            if name in trees:
                raise ValueError("two modules make the UI tree " + name)
            trees[name] = build
    return trees
