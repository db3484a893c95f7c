#!/usr/bin/env python3
"""Prints the patches of one colour on the X screen, one a line: x y width height pixels.

    screenblobs.py R,G,B MINIMUM [GAP]
        patches of at least MINIMUM pixels of exactly that colour; with GAP, patches whose
        boxes lie within GAP pixels of each other count as one (a disc a cross cuts in four)

The screen is read with xwd and ImageMagick's convert, as raw RGB.
"""
import subprocess
import sys


def screen():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout
    width = int(info.split("Width:")[1].split()[0])
    height = int(info.split("Height:")[1].split()[0])
    shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    rgb = subprocess.run(["convert", "xwd:-", "-depth", "8", "rgb:-"], input=shot,
                         capture_output=True, check=True).stdout
    return width, height, rgb


def patches(width, height, rgb, colour):
    """Four-connected patches of the colour, as (x, y, width, height, pixels)."""
    wanted = bytes(colour)
    inside = bytearray(width * height)
    for i in range(width * height):
        inside[i] = rgb[3 * i:3 * i + 3] == wanted
    found = []
    for start in range(width * height):
        if inside[start] != 1:
            continue
        inside[start] = 2
        stack = [start]
        xs, ys = [], []
        while stack:
            i = stack.pop()
            x, y = i % width, i // width
            xs.append(x)
            ys.append(y)
            for j, ok in ((i - 1, x > 0), (i + 1, x < width - 1), (i - width, y > 0),
                          (i + width, y < height - 1)):
                if ok and inside[j] == 1:
                    inside[j] = 2
                    stack.append(j)
        found.append((min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, len(xs)))
    return found


def merged(found, gap):
    """The patches with their neighbours within gap pixels joined, until none are."""
    boxes = [list(p) for p in found]
    joined = True
    while joined:
        joined = False
        for a in range(len(boxes)):
            for b in range(a + 1, len(boxes)):
                ax, ay, aw, ah, an = boxes[a]
                bx, by, bw, bh, bn = boxes[b]
                if (bx <= ax + aw + gap and ax <= bx + bw + gap and
                        by <= ay + ah + gap and ay <= by + bh + gap):
                    x, y = min(ax, bx), min(ay, by)
                    boxes[a] = [x, y, max(ax + aw, bx + bw) - x, max(ay + ah, by + bh) - y, an + bn]
                    del boxes[b]
                    joined = True
                    break
            if joined:
                break
    return [tuple(b) for b in boxes]


def main():
    colour = [int(c) for c in sys.argv[1].split(",")]
    minimum = int(sys.argv[2])
    width, height, rgb = screen()
    found = patches(width, height, rgb, colour)
    if len(sys.argv) > 3:
        found = merged(found, int(sys.argv[3]))
    for patch in found:
        if patch[4] >= minimum:
            print(*patch)


if __name__ == "__main__":
    main()
