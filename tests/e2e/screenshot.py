"""A screenshot's pixels for the scenarios' checks, read through ImageMagick as a PPM."""
import subprocess


class Screenshot:
    def __init__(self, path, extra=()):
        ppm = subprocess.run(["convert", path, *extra, "ppm:-"], capture_output=True, check=True).stdout
        parts = ppm.split(maxsplit=4)
        self.w, self.h, self.data = int(parts[1]), int(parts[2]), parts[4]

    def px(self, x, y):
        i = 3 * (y * self.w + x)
        return tuple(self.data[i:i + 3])
