#!/usr/bin/env python3
"""The ABI checker finds every fault of its fixture, and nothing else."""
import pathlib
import subprocess
import sys

here = pathlib.Path(__file__).parent
run = subprocess.run([sys.executable, str(here / "check_abi.py"), "-", str(here / "fixture/include"),
                      "--symbols", str(here / "fixture/symbols.txt")], capture_output=True, text=True)
found = run.stdout.strip().split("\n")[:-1]
expected = [
    "Tessamar::Hidden::Run(): its class Hidden is only forward-declared in the installed headers",
    "typeinfo for Tessamar::Hidden: its class Hidden is only forward-declared in the installed headers",
    "QList<int>::reserve(long long): a Qt template instantiation",
    "Tessamar::Internal(int): no installed header declares it",
    "Tessamar::Box<int>::Open(): a template instantiation",
    "plain_c_function: not a C++ name of the library's",
    "QObject::event(QEvent*): outside the namespace Tessamar",
    "Widget.h:10: Widget names Hidden in its public interface, but no installed header defines it",
]
if run.returncode != 1 or found != expected:
    print("exit code", run.returncode)
    print("found:\n  " + "\n  ".join(found))
    print("expected:\n  " + "\n  ".join(expected))
    sys.exit(1)
print("the checker finds all", len(expected), "faults of its fixture")
