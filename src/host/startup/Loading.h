#pragma once

#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QStringList>

namespace brivane {

/// The loading panel: a label with a poker tip, or the template's fixed text.
class Loading : public ui::ViewBase {
public:
    /// The ten tips, in order.
    static const QStringList& TextList();

    /// Makes the panel under `parent` and shows a tip.
    explicit Loading(const ui::View& parent);

    /// Shows `Txt` when it is set, otherwise one of the ten tips chosen uniformly at random.
    void SetRndText();
    /// Shows `text` as the tip, in lines of even length when it takes more than one.
    void ShowTip(const QString& text);
    /// Shows the spinner while something is on its way; a screen that waits for nothing
    /// (the table has ended) shows only the tip and costs no frames.
    void SetWaiting(bool waiting) { Spinner.SetActive(waiting); }

    ui::View Spinner;
    ui::Text LoadingText;
    /// A fixed text from the template (`property string txt`); empty means random.
    QString Txt;

private:
    double widest_ = 0;
};

} // namespace brivane
