#include "platform/forms/FrameModel.h"

TFrameMetrics FrameMetrics(TFormBorderStyle style)
{
    switch (style) {
    case bsNone:
        return {0, 0};
    case bsSingle:
    case bsDialog:
        return {3, 19};
    case bsSizeable:
        return {4, 19};
    case bsToolWindow:
        return {3, 16};
    case bsSizeToolWin:
        return {4, 16};
    }
    return {4, 19};
}
