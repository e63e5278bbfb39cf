// The icon every window carries: the pixels of the icon theme's PNGs (assets/icons/), read from the
// raw pixel files drawn at build time, at every size the windows carry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string>

#include "app/GuideIdentity.h"
#include "platform/forms/ApplicationIdentity.h"

namespace {

// The icon as the toolkit keeps it: premultiplied, then back.
QImage AsKept(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_ARGB32);
}

class WindowIcon : public testing::Test {
protected:
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }
};

TEST_F(WindowIcon, EverySizeHasTheIconThemesPixels)
{
    SetApplicationIdentity(GuideIdentity());
    const QIcon icon = QApplication::windowIcon();
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage theme(QString::fromStdString(std::string(SOURCE_DIR) + "/assets/icons/setup-guide-" +
                                                  std::to_string(size) + ".png"));
        ASSERT_FALSE(theme.isNull());
        const QImage carried = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(carried, AsKept(theme));
    }
}

TEST_F(WindowIcon, AMissingOrMalformedFileLeavesOnlyThatSizeOut)
{
    TApplicationIdentity identity = GuideIdentity();
    identity.IconFiles = {":/icons/no-such-icon.argb", ":/layout/MainForm.lay", ":/icons/setup-guide-32.argb"};
    testing::internal::CaptureStderr();
    SetApplicationIdentity(identity);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(":/icons/no-such-icon.argb is missing or malformed"), std::string::npos) << said;
    EXPECT_NE(said.find(":/layout/MainForm.lay is missing or malformed"), std::string::npos) << said;
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

} // namespace
