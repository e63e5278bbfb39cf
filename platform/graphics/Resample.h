#pragma once

class TBitmap;

// `source` scaled smoothly into `target`, which becomes width x height: where it is reduced each
// target pixel is the average of the source area it covers, where it is enlarged the source is
// interpolated linearly, so that neither reduction drops detail unevenly nor enlargement shows blocks.
void ResampleSmooth(const TBitmap& source, TBitmap& target, int width, int height);
