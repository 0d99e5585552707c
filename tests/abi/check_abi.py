#!/usr/bin/env python3
"""Checks the installed library's binary interface against its installed headers.

Every symbol the library exports must belong to a class, function or variable
of the library's namespace that an installed header defines (a class only
forward-declared there does not count); vtables, type information and thunks
count as their class's. No template instantiation may be exported, Qt's least
of all. And no class that the installed headers only forward-declare may
appear in a public or protected declaration of an installed class: a program
could not use what it gets.

Usage: check_abi.py LIBRARY HEADER_FOLDER [--symbols FILE]
  --symbols FILE: take the demangled symbol lines from FILE ("TYPE NAME" each)
  instead of reading them from LIBRARY with nm.
"""
import argparse
import pathlib
import re
import subprocess
import sys

NAMESPACE = "Tessamar"
SPECIAL = ("vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ")
THUNKS = ("non-virtual thunk to ", "virtual thunk to ", "covariant return thunk to ")


def exported_symbols(library):
    raw = subprocess.run(["nm", "-D", "--defined-only", "--format=posix", library],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    entries = [line.split()[:2] for line in raw if line.strip()]
    names = [name.split("@")[0] for name, _ in entries]
    demangled = subprocess.run(["c++filt"], input="\n".join(names), check=True,
                               capture_output=True, text=True).stdout.split("\n")
    return [(kind, mangled, plain) for (_, kind), mangled, plain in zip(entries, names, demangled)]


def split_top(text, separator):
    """Splits at separators outside <>, () and []."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(text):
        c = text[i]
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            parts.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    parts.append(text[start:])
    return parts


def strip_parameters(name):
    depth = 0
    for i, c in enumerate(name):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0 and not name.startswith("operator", max(0, i - 8)) and i > 0:
            return name[:i]
    return name


class Headers:
    def __init__(self, folder):
        self.texts = {p.name: p.read_text() for p in sorted(pathlib.Path(folder).glob("*.h"))}
        everything = "\n".join(self.texts.values())
        self.defined = set(re.findall(
            r"\b(?:class|struct)\s+(?:TESSAMAR_EXPORT\s+)?(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{", everything))
        self.defined |= set(re.findall(r"\benum\s+(?:class\s+)?(\w+)", everything))
        self.defined |= set(re.findall(r"\busing\s+(\w+)\s*=", everything))
        self.forward = set(re.findall(r"^\s*(?:class|struct)\s+(\w+)\s*;", everything, re.M))
        self.everything = everything

    def declares_function(self, name):
        return re.search(r"\b%s\s*\(" % re.escape(name), self.everything) is not None

    def undefined_in_interface(self):
        """Classes only forward-declared that public or protected members name."""
        # Qt's classes come with Qt's headers.
        missing = {name for name in self.forward - self.defined if not name.startswith("Q")}
        found = []
        for header, text in self.texts.items():
            stack = []  # [class, brace depth of its body, access, body entered, hidden]
            depth = 0
            for number, line in enumerate(text.split("\n"), 1):
                code = line.split("//")[0]
                opening = re.match(r"\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+(?:TESSAMAR_EXPORT\s+)?(\w+)[^;]*$",
                                   code)
                if opening:
                    # A class nested in a private section is private as a whole.
                    hidden = bool(stack) and (stack[-1][4] or stack[-1][2] == "private")
                    default = "private" if opening.group(1) == "class" else "public"
                    stack.append([opening.group(2), depth + 1, default, False, hidden])
                access = re.match(r"\s*(public|protected|private)\s*(?:Q_SLOTS|slots|Q_SIGNALS|signals)?\s*:", code)
                inside = stack and stack[-1][3] and depth == stack[-1][1]
                if inside and access:
                    stack[-1][2] = access.group(1)
                elif (inside and stack[-1][2] != "private" and not stack[-1][4]
                      and not re.match(r"\s*friend\b", code)):
                    for name in missing:
                        if re.search(r"\b%s\b" % name, code):
                            found.append(f"{header}:{number}: {stack[-1][0]} names {name} in its "
                                         f"{stack[-1][2]} interface, but no installed header defines it")
                depth += code.count("{") - code.count("}")
                if stack and depth >= stack[-1][1]:
                    stack[-1][3] = True
                while stack and stack[-1][3] and depth < stack[-1][1]:
                    stack.pop()
        return found


def check_symbol(kind, mangled, plain, headers):
    if kind in ("A", "a"):
        return None  # symbol version nodes
    if not mangled.startswith("_Z"):
        return f"{mangled}: not a C++ name of the library's"
    name = plain
    for prefix in SPECIAL:
        if name.startswith(prefix):
            owner = split_top(name[len(prefix):], "::")
            return check_owner(plain, owner, headers)
    for prefix in THUNKS:
        if name.startswith(prefix):
            name = name[len(prefix):]
    name = re.sub(r"\s+const$", "", name)
    parts = split_top(strip_parameters(name), "::")
    if any("<" in part for part in parts[:-1]) or ("<" in parts[-1] and not parts[-1].startswith("operator")):
        qt = parts[0].startswith("Q") or parts[0].startswith("std::") or "Q" in parts[0][:2]
        return f"{plain}: {'a Qt ' if qt else 'a '}template instantiation"
    if parts[0] != NAMESPACE:
        return f"{plain}: outside the namespace {NAMESPACE}"
    if len(parts) == 2:
        if parts[1] == "staticMetaObject" and "Q_NAMESPACE" in headers.everything:
            return None
        if headers.declares_function(parts[1]) or re.search(r"\b%s\b" % re.escape(parts[1]), headers.everything):
            return None
        return f"{plain}: no installed header declares it"
    return check_owner(plain, parts[:-1], headers)


def check_owner(plain, owner, headers):
    if owner[0] != NAMESPACE:
        return f"{plain}: outside the namespace {NAMESPACE}"
    for part in owner[1:]:
        if "<" in part:
            return f"{plain}: a template instantiation"
        if part not in headers.defined:
            why = "only forward-declared in" if part in headers.forward else "not defined in"
            return f"{plain}: its class {part} is {why} the installed headers"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("library")
    parser.add_argument("headers")
    parser.add_argument("--symbols")
    args = parser.parse_args()
    headers = Headers(args.headers)
    if args.symbols:
        symbols = []
        for line in pathlib.Path(args.symbols).read_text().split("\n"):
            if line.strip():
                kind, plain = line.split(" ", 1)
                # A name without a scope or parameters stands for a C name.
                c_name = kind == "A" or ("::" not in plain and "(" not in plain)
                symbols.append((kind, plain if c_name else "_Z", plain))
    else:
        symbols = exported_symbols(args.library)
    problems = [p for p in (check_symbol(k, m, d, headers) for k, m, d in symbols) if p]
    problems += headers.undefined_in_interface()
    for problem in problems:
        print(problem)
    print(f"{len(symbols)} exported symbols checked against {len(headers.texts)} installed headers: "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
