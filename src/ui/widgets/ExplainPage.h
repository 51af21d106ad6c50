#pragma once

#include "ui/toolkit/View.h"

#include <QMetaObject>
#include <QUrl>

namespace brivane {

/// A rule page whose content is made from its template under the page the first time the
/// page is shown; later showings change nothing.
class ExplainPage {
public:
    ExplainPage(const ui::View& page, QUrl content);
    virtual ~ExplainPage();
    ExplainPage(const ExplainPage&) = delete;
    ExplainPage& operator=(const ExplainPage&) = delete;

    ui::View Page() const { return page_; }
    ui::View Content() const { return content_; }
    bool hasInit = false;

protected:
    /// Runs the first time the page is shown (makes the content).
    virtual void OnFirstShow();
    /// Makes a content from `tmpl` under the page.
    ui::View MakeContent(const QUrl& tmpl) const;

private:
    void Check();

    ui::View page_;
    QUrl template_;
    ui::View content_;
    QMetaObject::Connection shown_;
};

} // namespace brivane
