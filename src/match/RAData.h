#pragma once

#include <QString>

namespace brivane {

/// One rebuy or add-on offer of a multi-table tournament: its wording and its price, from the
/// tournament's settings when the dialog opens.
struct RAData {
    /// Any type but "rebuy" is the add-on.
    explicit RAData(const QString& type);

    QString title; ///< "重购" / "增购", also the confirm button's caption
    int cost = 0;  ///< coins (hundredths of a diamond)
    int chips = 0; ///< chips bought: one starting stack, or one and a half for an add-on
    QString cue;   ///< the warning line
    QString type;  ///< "rebuy" / "addon", also the remote call's name

    /// The price question, with colour markup.
    QString desc() const;
    /// "成功重购1000筹码量（下一手生效）".
    QString successText() const;
    /// What a confirmed purchase changes here: the local player's rebuy or add-on count.
    void increase() const;
};

} // namespace brivane
