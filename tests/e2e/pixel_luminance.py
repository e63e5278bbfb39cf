"""Prints a pixel's luminance (0-255) in a screenshot: image x y."""
import subprocess
import sys

x, y = int(sys.argv[2]), int(sys.argv[3])
out = subprocess.run(["convert", sys.argv[1], "-colorspace", "gray", "-crop", f"1x1+{x}+{y}", "-depth", "8", "gray:-"],
                     capture_output=True, check=True).stdout
print(out[0])
