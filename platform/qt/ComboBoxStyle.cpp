/*
 * Narrows a combo box's drop-down button to 16 pixels where the wrapped style makes it wider, and
 * gives the width saved to the text field. Other controls and parts keep the wrapped style's
 * rectangles.
 */
#include "platform/qt/ComboBoxStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace {

class TComboBoxStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const QRect base = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return base;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        if (arrow.width() <= kButton)
            return base;
        // Both parts move by this same amount, so they neither overlap nor leave a gap: a 24-pixel
        // arrow gives up 8 pixels, and the text field grows by 8 on the side facing the button.
        const int reclaim = arrow.width() - kButton;
        const bool rightToLeft = option->direction == Qt::RightToLeft;
        if (sub == SC_ComboBoxArrow)
            return rightToLeft ? base.adjusted(0, 0, -reclaim, 0) : base.adjusted(reclaim, 0, 0, 0);
        return rightToLeft ? base.adjusted(-reclaim, 0, 0, 0) : base.adjusted(0, 0, reclaim, 0);
    }

private:
    static constexpr int kButton = 16; // the classic drop-down button's width
};

} // namespace

QStyle* ComboBoxStyle()
{
    // One per running style; made anew when the application's style changes.
    static QPointer<QStyle> style;
    static QString made;
    const QString name = QApplication::style()->name();
    if (style == nullptr || made != name) {
        // The factory makes a separate instance to wrap, because a proxy style takes ownership of
        // its base style and the application's own must stay with the application.
        style = new TComboBoxStyle(QStyleFactory::create(name));
        style->setParent(qApp);
        made = name;
    }
    return style;
}
