#include "state/MyCmd.h"

#include "core/CShapeExtensions.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

void MyCmd::SetCmd(const QJsonObject& data) {
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() == QLatin1String("takecoin"))
            Takecoin = ToBool(it.value());
        else if (it.key() == QLatin1String("unseat"))
            Unseat = ToBool(it.value());
    }
}

} // namespace brivane
