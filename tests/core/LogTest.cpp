#include "core/Log.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList g_formatted;

// Formats each message as Qt's default handler would print it, under the default pattern.
[[maybe_unused]] void Format(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_formatted << qFormatLogMessage(type, context, message);
}

// A host filters the platform log for lines that begin with the table's own prefix; nothing
// may stand before it.
TEST(Log, ThePlatformLineIsExactlyThePrefixedText) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "release builds write no platform log";
#else
    ASSERT_TRUE(brivane::_::LogEnabled());
    g_formatted.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Format);
    brivane::_::Log(QStringLiteral("Brivane: 登陆成功"));
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_formatted, QStringList{QStringLiteral("Brivane3D: Brivane: 登陆成功")});
#endif
}

} // namespace
