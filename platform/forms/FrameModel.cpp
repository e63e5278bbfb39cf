#include "platform/forms/FrameModel.h"

namespace {

TFrameExtents Classic(int border, int caption)
{
    return {border, border + caption, border, border};
}

} // namespace

TFrameExtents DescribedFrame(TFormBorderStyle style)
{
    switch (style) {
    case bsNone:
        return Classic(0, 0);
    case bsSingle:
    case bsDialog:
        return Classic(3, 19);
    case bsSizeable:
        return Classic(4, 19);
    case bsToolWindow:
        return Classic(3, 16);
    case bsSizeToolWin:
        return Classic(4, 16);
    }
    return Classic(4, 19);
}
