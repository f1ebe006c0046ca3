#!/usr/bin/python3
"""Draws the 24 piece pictures (64 x 64, transparent background) from the chess glyphs of the
DejaVu Sans font: set 1 in full colour with shading, set 2 in a plain 16-colour style.

Usage: /usr/bin/python3 tools/resources/make-pieces.py [OUT_DIR]
Needs Debian's python3-pil and fonts-dejavu-core. OUT_DIR defaults to resources/pieces.
"""
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SIZE = 64
SCALE = 4  # drawn at four times the size, then reduced, for smooth edges in set 1

# Piece word, outline glyph (white piece), filled glyph (black piece).
PIECES = [
    ("Bauer", "\u2659", "\u265f"),
    ("Pferd", "\u2658", "\u265e"),
    ("Laeufer", "\u2657", "\u265d"),
    ("Turm", "\u2656", "\u265c"),
    ("Dame", "\u2655", "\u265b"),
    ("Koenig", "\u2654", "\u265a"),
]


def glyph_mask(font, glyph, size):
    """The glyph as a grey mask, centred in a square of the given size, feet near the bottom."""
    image = Image.new("L", (size, size), 0)
    draw = ImageDraw.Draw(image)
    left, top, right, bottom = draw.textbbox((0, 0), glyph, font=font)
    x = (size - (right - left)) // 2 - left
    y = size - size // 16 - bottom
    draw.text((x, y), glyph, fill=255, font=font)
    return image


def silhouette(outline):
    """Everything that the outside cannot reach through the gaps of an outline glyph."""
    hard = outline.point(lambda v: 255 if v >= 96 else 0)
    outside = hard.copy()
    ImageDraw.floodfill(outside, (0, 0), 128)
    return outside.point(lambda v: 0 if v == 128 else 255)


def gradient(size, light, dark):
    """A diagonal shading from light (upper left) to dark (lower right)."""
    image = Image.new("RGB", (size, size))
    pixels = image.load()
    for y in range(size):
        for x in range(size):
            t = min(1.0, max(0.0, (0.65 * x + y) / (1.65 * size)))
            pixels[x, y] = tuple(round(a + (b - a) * t) for a, b in zip(light, dark))
    return image


def colour_set(font, glyphs):
    """Set 1: shaded body, dark outline, soft shadow."""
    big = SIZE * SCALE
    outline = glyph_mask(font, glyphs[0], big)
    filled = glyph_mask(font, glyphs[1], big)
    body = silhouette(outline)
    shadow_mask = body.filter(ImageFilter.GaussianBlur(SCALE * 1.5))
    shadow_mask = ImageChops.offset(shadow_mask, SCALE * 2, SCALE * 2).point(lambda v: v * 90 // 255)

    pictures = {}
    for colour in ("WS", "SW"):
        picture = Image.new("RGBA", (big, big), (0, 0, 0, 0))
        picture.paste((40, 30, 20, 255), (0, 0), shadow_mask)
        if colour == "WS":
            picture.paste(gradient(big, (255, 252, 236), (205, 190, 150)), (0, 0), body)
            picture.paste((45, 35, 25, 255), (0, 0), outline)
        else:
            picture.paste(gradient(big, (110, 100, 95), (20, 18, 18)), (0, 0), body)
            details = ImageChops.subtract(body, filled)  # the lines inside the filled glyph
            picture.paste((215, 205, 180, 255), (0, 0), details)
            edge = ImageChops.subtract(body, body.filter(ImageFilter.MinFilter(SCALE + 1)))
            picture.paste((0, 0, 0, 255), (0, 0), edge)
        pictures[colour] = picture.resize((SIZE, SIZE), Image.LANCZOS)
    return pictures


# The four colours of the plain set, taken from the classic 16-colour palette.
PALETTE16 = [
    (255, 0, 255),  # 0: transparent
    (0, 0, 0),
    (128, 128, 128),
    (192, 192, 192),
    (255, 255, 255),
]


def plain_set(font, glyphs):
    """Set 2: flat colours without shading or smoothing, a 16-colour palette picture."""
    outline = glyph_mask(font, glyphs[0], SIZE).point(lambda v: 255 if v >= 110 else 0)
    filled = glyph_mask(font, glyphs[1], SIZE).point(lambda v: 255 if v >= 110 else 0)
    body = silhouette(outline)
    pictures = {}
    for colour in ("WS", "SW"):
        index = Image.new("P", (SIZE, SIZE), 0)
        if colour == "WS":
            index.paste(4, (0, 0), body)
            index.paste(1, (0, 0), outline)
        else:
            index.paste(1, (0, 0), body)
            index.paste(3, (0, 0), ImageChops.subtract(body, filled))
        palette = [c for rgb in PALETTE16 for c in rgb]
        palette += [0] * (16 * 3 - len(palette))
        index.putpalette(palette)
        index.info["transparency"] = 0
        pictures[colour] = index
    return pictures


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "resources", "pieces")
    os.makedirs(out, exist_ok=True)
    big_font = ImageFont.truetype(FONT, SIZE * SCALE * 15 // 16)
    small_font = ImageFont.truetype(FONT, SIZE * 15 // 16)
    for word, *glyphs in PIECES:
        for colour, picture in colour_set(big_font, glyphs).items():
            picture.save(os.path.join(out, f"{word}{colour}1.png"), optimize=True)
        for colour, picture in plain_set(small_font, glyphs).items():
            picture.save(os.path.join(out, f"{word}{colour}2.png"), bits=4, optimize=True)
    print(f"24 pictures written to {out}")


if __name__ == "__main__":
    main()
