#pragma once

#include "support/QtWarnings.h"
#include "ui/toolkit/Templates.h"

#include <gtest/gtest.h>

namespace brivane::test {

/// Fails the test on any template problem met in a test world: a template that did not load,
/// a view class out of step with its template (a missing, duplicated or wrong-kind named
/// item) or a QML warning. A test that provokes one on purpose clears both afterwards.
inline void ExpectNoTemplateProblems(const QtWarnings& warnings, const ui::Templates& templates) {
    QStringList problems = templates.Problems() + warnings.TemplateLines();
    problems.removeDuplicates();
    EXPECT_TRUE(problems.isEmpty()) << "template problems:\n" << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace brivane::test
