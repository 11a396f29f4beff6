"""Reads two screenshots of the window, taken on a light and on a dark desktop scheme, and
checks that each text reads against what lies behind it (WCAG 2 contrast ratio) and that the
dark one shows the window as the light one does outside the list's selection.
Usage: schemecontrast.py LIGHT.png DARK.png (window crops, 548 x 193)"""
import subprocess
import sys

# Text boxes in the window's own pixels (x, y, width, height), inside any frame, and the
# contrast each needs: 4.5:1 for text, 3:1 for the selected row.
REGIONS = [
    ("title", (18, 3, 502, 14), 4.5),
    ("tagline", (54, 20, 453, 14), 4.5),
    ("heading beside the list", (11, 46, 116, 16), 4.5),
    ("count", (472, 47, 74, 17), 4.5),
    ("selected row", (134, 41, 300, 13), 3.0),
    ("unselected row", (134, 54, 300, 13), 4.5),
    ("caption tab", (204, 76, 97, 13), 4.5),
    ("detail text", (11, 90, 528, 62), 4.5),
    ("credit line", (138, 158, 339, 19), 4.5),
    ("progress line", (5, 178, 484, 12), 4.5),
]
# The first row is selected once the feed has loaded.
SELECTION = (134, 41, 333, 13)


def read_picture(path):
    """The picture as rows of (r, g, b), through ImageMagick's plain PPM."""
    ppm = subprocess.run(
        ["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True
    ).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    return [
        [tuple(data[(y * width + x) * 3 : (y * width + x) * 3 + 3]) for x in range(width)]
        for y in range(height)
    ]


def luminance(pixel):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(value) for value in pixel)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    lighter, darker = max(first, second), min(first, second)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(picture, box):
    """Text covers a small part of its box: what lies behind it is the box's median
    luminance, and the text's colour is the luminance farthest from it (a glyph's core, where
    no smoothing mixes in the background)."""
    x, y, width, height = box
    values = sorted(
        luminance(picture[row][column])
        for row in range(y, y + height)
        for column in range(x, x + width)
    )
    behind = values[len(values) // 2]
    text = values[0] if behind - values[0] >= values[-1] - behind else values[-1]
    return contrast(text, behind)


def differences(light, dark):
    """Pixels that differ, inside and outside the selection."""
    sx, sy, sw, sh = SELECTION
    inside = outside = 0
    for y, (light_row, dark_row) in enumerate(zip(light, dark)):
        for x, (a, b) in enumerate(zip(light_row, dark_row)):
            if a != b:
                if sx <= x < sx + sw and sy <= y < sy + sh:
                    inside += 1
                else:
                    outside += 1
    return inside, outside


def main(light_path, dark_path):
    light, dark = read_picture(light_path), read_picture(dark_path)
    results = []
    print(f"{'contrast':<24} {'light':>7} {'dark':>7}  needs")
    for name, box, needed in REGIONS:
        ratios = [text_contrast(picture, box) for picture in (light, dark)]
        print(f"{name:<24} {ratios[0]:>6.2f}:1 {ratios[1]:>5.2f}:1  {needed}:1")
        results.append((f"the {name} reads on the dark scheme", ratios[1] >= needed))
    inside, outside = differences(light, dark)
    print(f"pixels differing from the light scheme: {outside} outside the selection, "
          f"{inside} inside it")
    results.append(("the dark scheme shows the window as the light one does", outside == 0))
    for description, passed in results:
        print(f"{'PASS   ' if passed else 'FAIL!  '}: {description}")
    return all(passed for _, passed in results)


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1], sys.argv[2]) else 1)
