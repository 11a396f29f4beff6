#!/usr/bin/env bash
# The installed AppStream metainfo must validate offline and describe this release of the
# program behind the installed desktop entry, dated as in the package's changelog.
# Usage: check-metainfo.sh <build-dir> <version>
set -euo pipefail
build=$1
version=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

prefix=$scratch/prefix
install_tree "$build" "$prefix"
metainfo=$prefix/share/metainfo/org.example.stumpticker.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo installed"

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

released=$(zcat "$build/packaging/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Date)
released=$(date -u -d "$released" +%F)

python3 - "$metainfo" "$prefix" "$version" "$released" <<'PY'
import os
import sys
import xml.etree.ElementTree as ET

path, prefix, version, released = sys.argv[1:]
root = ET.parse(path).getroot()
problems = []


def text(xpath):
    node = root.find(xpath)
    return None if node is None else (node.text or "").strip()


def expect(what, actual, wanted):
    if actual != wanted:
        problems.append(f"{what} is {actual!r}, expected {wanted!r}")


expect("component type", root.get("type"), "desktop-application")
expect("id", text("id") + ".metainfo.xml", os.path.basename(path))
expect("name", text("name"), "Stumpticker")
expect("summary", text("summary"), "A live cricket score viewer")
expect("project_license", text("project_license"), "MIT")
expect("metadata_license", text("metadata_license"), "CC0-1.0")
if not root.findall("description/p"):
    problems.append("description has no paragraph")

launchable = root.find("launchable")
expect("launchable type", None if launchable is None else launchable.get("type"), "desktop-id")
desktop_id = text("launchable") or ""
if not os.path.isfile(os.path.join(prefix, "share/applications", desktop_id)):
    problems.append(f"launchable {desktop_id!r} is not an installed desktop entry")

binary = text("provides/binary") or ""
if not os.path.isfile(os.path.join(prefix, "bin", binary)):
    problems.append(f"provided binary {binary!r} is not installed")

# The languages the program speaks name and describe it in their own words.
lang = "{http://www.w3.org/XML/1998/namespace}lang"
for language in ("bn", "hi", "ur"):
    for element in ("name", "summary", "description/p"):
        said = [node for node in root.findall(element) if node.get(lang) == language]
        if not said or not all((node.text or "").strip() for node in said):
            problems.append(f"no {element} in {language}")
    if language not in [node.text for node in root.findall("languages/lang")]:
        problems.append(f"{language} not among the languages")

if root.find("content_rating") is None:
    problems.append("no content_rating")

images = [i.text.strip() for i in root.findall("screenshots/screenshot/image")]
if not any(i.startswith("https://") and i.endswith("/docs/screenshot.png") for i in images):
    problems.append(f"no https screenshot of docs/screenshot.png among {images}")

releases = {r.get("version"): r.get("date") for r in root.findall("releases/release")}
if version not in releases:
    problems.append(f"release {version} missing from {list(releases)}")
else:
    expect(f"release {version}'s date", releases[version], released)

for problem in problems:
    print("FAIL:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY

echo "metainfo ok"
