"""Collects the jobs, runs the stale ones in parallel and records what it made."""

import importlib
import json
import multiprocessing
import os
import re
import sys
import time
import traceback
from collections import Counter, namedtuple
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from pipeline import sources

RECORD = ".built.json"
JOB_MODULES = ("art/**/*.py", "sounds/**/*.py", "pages/*.py", "pipeline/languages.py")

Task = namedtuple("Task", "job module fingerprint")

# Painters are often closures, which cannot be sent to a worker; forked workers inherit this list.
_stale_tasks = []


def build(outdir, only=None, workers=None):
    """Brings `outdir` up to date. False when a job failed or a name is used twice."""
    record = _read_record(outdir)
    built = {output: mark for output, mark in record["outputs"].items()
             if (outdir / output).exists()}
    everything = sources.fingerprint(sources.all_files())
    if record["sources"] == everything and built == record["outputs"]:
        return True

    tasks = _collect_tasks()
    sound = _names_are_unique(tasks)
    _remove_orphans(outdir, built, tasks)
    stale = [task for task in tasks if _matches(task, only)
             and any(built.get(output) != task.fingerprint for output in task.job.outputs)]
    complete = False
    try:
        sound &= _run(stale, outdir, built, workers)
        complete = sound and only is None
    finally:
        record = {"sources": everything if complete else None, "outputs": built}
        _write(outdir / RECORD, json.dumps(record, indent=1, sort_keys=True).encode())
    return sound


def _read_record(outdir):
    try:
        return json.loads((outdir / RECORD).read_text())
    except (OSError, ValueError):
        return {"sources": None, "outputs": {}}


def _collect_tasks():
    tasks = []
    for path in sorted(path for pattern in JOB_MODULES for path in sources.ROOT.glob(pattern)):
        name = sources.module_name(path)
        declare = getattr(importlib.import_module(name), "jobs", None)
        for job in declare() if callable(declare) else ():
            mark = sources.fingerprint([*sources.with_imports(path), *job.inputs])
            tasks.append(Task(job, name, mark))
    return tasks


def _names_are_unique(tasks):
    """The game finds a file by its bare name, and a sheet frame would hide a file of its name."""
    files = Counter(Path(output).name for task in tasks for output in task.job.outputs)
    files.update({frame.name for task in tasks for frame in getattr(task.job, "frames", ())})
    clashes = sorted(name for name, count in files.items() if count > 1)
    for name in clashes:
        print(f"error: {name} is made more than once", file=sys.stderr)
    return not clashes


def _remove_orphans(outdir, built, tasks):
    for output in built.keys() - {output for task in tasks for output in task.job.outputs}:
        (outdir / output).unlink()
        del built[output]


def _matches(task, pattern):
    return pattern is None or any(re.search(pattern, text)
                                  for text in (task.module, *task.job.outputs))


def _run(tasks, outdir, built, workers):
    if not tasks:
        return True
    _stale_tasks[:] = tasks
    started, failures = time.monotonic(), 0
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        running = {pool.submit(_make, index, outdir): task for index, task in enumerate(tasks)}
        for done, future in enumerate(as_completed(running), 1):
            task = running[future]
            if error := future.result():
                failures += 1
                print(f"\nerror: {task.job.outputs[0]} ({task.module})\n{error}", file=sys.stderr)
            else:
                built.update(dict.fromkeys(task.job.outputs, task.fingerprint))
            _show_progress(done, len(tasks), task.job.outputs[0])
    print(f"Resources: {len(tasks) - failures} built, {failures} failed, "
          f"{time.monotonic() - started:.1f} s")
    return failures == 0


def _make(index, outdir):
    """Runs in a worker; returns the traceback of a failure."""
    job = _stale_tasks[index].job
    try:
        for output, data in zip(job.outputs, job.make(), strict=True):
            _write(outdir / output, data)
    except Exception:
        return traceback.format_exc()
    return None


def _write(path, data):
    """A running game never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def _show_progress(done, total, output):
    line = f"[{done}/{total}] {output}"
    if sys.stdout.isatty():
        print(f"\r\x1b[K{line}", end="\n" if done == total else "", flush=True)
    elif done % max(25, total // 10) == 0:
        print(line, flush=True)
