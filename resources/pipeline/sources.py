"""Finds the source files and fingerprints them, so that only stale work is redone."""

import ast
import hashlib
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def all_files():
    return sorted(path for path in ROOT.rglob("*")
                  if path.is_file() and "__pycache__" not in path.parts)


def fingerprint(paths):
    digest = hashlib.sha256()
    for path in sorted(set(paths)):
        digest.update(str(path.relative_to(ROOT)).encode() + _file_digest(path))
    return digest.hexdigest()


def module_name(path):
    return ".".join(path.relative_to(ROOT).with_suffix("").parts).removesuffix(".__init__")


@cache
def with_imports(path):
    """The module at `path` and every module of ours that it imports, however indirectly."""
    found, pending = set(), [path]
    while pending:
        module = pending.pop()
        if module not in found:
            found.add(module)
            pending += _direct_imports(module)
    return frozenset(found)


@cache
def _file_digest(path):
    return hashlib.sha256(path.read_bytes()).digest()


@cache
def _direct_imports(path):
    stems = []
    for node in ast.walk(ast.parse(path.read_bytes())):
        if isinstance(node, ast.Import):
            stems += [ROOT.joinpath(*alias.name.split(".")) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            start = path.parents[node.level - 1] if node.level else ROOT
            package = start.joinpath(*(node.module or "").split("."))
            stems += [package] + [package / alias.name for alias in node.names]
    candidates = [file for stem in stems for file in (Path(f"{stem}.py"), stem / "__init__.py")]
    return [file for file in candidates if file.is_file()]
