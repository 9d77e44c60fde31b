"""A screenshot as binary PPM (P6, depth 255), and the pieces of one exact colour in it: what the
desktop tests read to find the welcome window, the launch marker and the plotted dots."""

import re


class NotAShot(Exception):
    pass


class Screen:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        # P6, then width, height and depth, each followed by one white-space character, then the
        # pixels. ImageMagick and weston both write it so.
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not match:
            raise NotAShot("%s is not a PPM shot" % path)
        self.width, self.height = int(match.group(1)), int(match.group(2))
        self.pixels = data[match.end():]
        if len(self.pixels) < 3 * self.width * self.height:
            raise NotAShot("%s is cut short" % path)

    def where(self, rgb):
        """Indices of the pixels of exactly this colour."""
        pattern = re.compile(b"(?=" + re.escape(bytes(rgb)) + b")")
        return {m.start() // 3 for m in pattern.finditer(self.pixels) if m.start() % 3 == 0}

    def area(self, rgb):
        return len(self.where(rgb))

    def blobs(self, rgb):
        """Pieces of exactly this colour that touch side to side, largest first, as lists of (x, y)."""
        left = self.where(rgb)
        pieces = []
        while left:
            stack = [left.pop()]
            piece = []
            while stack:
                i = stack.pop()
                x, y = i % self.width, i // self.width
                piece.append((x, y))
                for j in (i - self.width, i + self.width, i - 1 if x > 0 else -1,
                          i + 1 if x < self.width - 1 else -1):
                    if j in left:
                        left.remove(j)
                        stack.append(j)
            pieces.append(piece)
        return sorted(pieces, key=len, reverse=True)

    def centres(self, rgb):
        """The centres of the pieces of this colour, left to right."""
        return sorted((sum(x for x, _ in p) / len(p), sum(y for _, y in p) / len(p))
                      for p in self.blobs(rgb))
