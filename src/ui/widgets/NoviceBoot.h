#pragma once

#include "core/DisposableGroup.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/View.h"

#include <QObject>
#include <QStringList>

#include <vector>

namespace brivane {

class ModalHelper;

/// The first-run guide: overlay pages over a dark backdrop, advanced by taps; the last tap
/// (and any table reset) destroys it. The guide object lives with its item.
class NoviceBoot final : public QObject {
public:
    static inline const QColor kBackdrop = QColor(0, 0, 0, 153); // black at alpha 0.6

    /// Makes the guide on `layer`, with its backdrop just below it. The table puts it on the
    /// notices' layer, above everything of the table and its dialogs.
    static NoviceBoot* Create(const ui::View& layer);
    ~NoviceBoot() override;

    /// The guide's tap: the next page, or the end after the last one.
    void OnClick();
    /// Destroys the guide and returns its backdrop to the pool.
    void Destroy();

    ui::View Root() const { return root_; }
    const std::vector<ui::View>& Pages() const { return pages_; }
    const QStringList& BindErrors() const { return errors_; }

    int clickTimes = 0;
    ModalHelper* modal = nullptr;

private:
    explicit NoviceBoot(QQuickItem* root);

    ui::View root_;
    std::vector<ui::View> pages_;
    ui::Button tap_;
    ui::View modalRoot_;
    DisposableGroup disposables_;
    QStringList errors_;
    bool destroyed_ = false;
};

} // namespace brivane
