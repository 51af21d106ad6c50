/*
 * Loads a full-size cover that starts hidden, and moves it to the end of its siblings each time it
 * is shown.
 */
#include "table/ConnectingCover.h"

#include "table/TableTemplate.h"

namespace brivane {

ConnectingCover::ConnectingCover(const ui::View& layer) {
    Load(TableTemplate::Url(QStringLiteral("ConnectingCover.qml")), ui::NameTable(QStringLiteral("ConnectingCover")),
         layer.Item());
    Root().FillParent();
    Root().Hide();
}

void ConnectingCover::SetShown(bool shown) {
    if (shown)
        Root().SetAsLastSibling();
    Root().SetActive(shown);
}

} // namespace brivane
