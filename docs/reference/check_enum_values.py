#!/usr/bin/env python3
"""Fails when an enum value of the reference has no documentation.

Doxygen warns about undocumented classes, members, properties, signals and
slots, but not about enum values; this reads its XML output and names each
undocumented value as a compiler would ("file:line: ...").
Usage: check_enum_values.py XML_DIR
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def text_of(element):
    return "".join(element.itertext()).strip() if element is not None else ""


def undocumented_values(xml_dir):
    seen = set()
    for path in sorted(pathlib.Path(xml_dir).glob("*.xml")):
        if path.name == "index.xml":
            continue
        root = ElementTree.parse(path).getroot()
        for enum in root.iter("memberdef"):
            if enum.get("kind") != "enum":
                continue
            location = enum.find("location")
            where = (location.get("file"), location.get("line")) if location is not None else ("?", "?")
            for value in enum.findall("enumvalue"):
                if text_of(value.find("briefdescription")) or text_of(value.find("detaileddescription")):
                    continue
                key = (where, text_of(value.find("name")))
                if key not in seen:
                    seen.add(key)
                    yield where, text_of(enum.find("name")), key[1]


def main():
    failures = list(undocumented_values(sys.argv[1]))
    for (file, line), enum, value in failures:
        print(f"{file}:{line}: error: enum value {value} of {enum} is not documented.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
