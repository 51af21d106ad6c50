/*
 * Fills two hooks of the table, one that opens the insurance panel for an offer and one that makes
 * a scene's notice and hands over its ownership.
 */
#include "insurance/InsurancePlugin.h"

#include "insurance/Insurance.h"
#include "insurance/InsureToast.h"
#include "ui/plugins/TablePlugins.h"

namespace brivane {

void InsurancePlugin::Fill(TablePlugins& plugins) {
    plugins.OpenInsurance = [](const InsuranceOffer& offer) { Insurance::Open(offer); };
    plugins.InsureToast = [](const ui::View& scene) -> std::unique_ptr<ui::ViewBase> {
        return std::make_unique<InsureToast>(scene, QPointF(0, kToastBottom));
    };
}

} // namespace brivane
