#pragma once

#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"

#include <memory>
#include <vector>

namespace brivane {

/// The page the table's expression button opens: a face to show over one's own seat
/// ("expression"), or another seated player and an emoticon to throw at them ("emoticon").
/// Either shows when the room sends it back.
class ExpressionPage : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("ExpressionPage");
    /// Seats a table has at most, so the page has a place for every other player.
    static constexpr int kTargets = 8;
    static constexpr double kUnpicked = 0.45;

    explicit ExpressionPage(QObject* owner);
    ~ExpressionPage() override;
    static ui::PoolTemplate Template();
    /// Takes the page from its pool on the dialog layer, listing the players to throw at.
    static ExpressionPage* Spawn();
    DOPopup& Popup() { return *popup_; }

    /// Throws emoticon `pid` at the picked player and closes the page.
    void OnEmoticonClick(int pid);
    /// Shows the expression `name` over one's seat and closes the page.
    void OnExpressionClick(const QString& name);
    /// The uid of the player an emoticon would be thrown at (empty when nobody else sits).
    const QString& Picked() const { return picked_; }

    /// One per expression, in `Expression::Names()` order; each named after its expression.
    std::vector<ui::Button> Buttons;
    std::vector<ui::Button> Targets, Emoticons;
    std::vector<ui::Text> TargetNames;
    ui::Text NobodyText;
    ui::View TargetGrid, EmoGrid;

protected:
    void OnSpawn() override;

private:
    void Pick(std::size_t slot);
    void FitHeight();

    std::unique_ptr<DOPopup> popup_;
    std::vector<QString> uids_;
    QString picked_;
    std::vector<Disposable> taps_;
};

} // namespace brivane
