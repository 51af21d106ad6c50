#include "state/MyCmd.h"

#include "core/CShapeExtensions.h"

namespace brivane {

using namespace brivane::CShapeExtensions;

void MyCmd::SetCmd(const json::Value& data) {
    // Of a repeated key the last one counts, as when the object was Qt's.
    for (auto c = data.Elements(); !c.AtEnd(); c.Advance()) {
        if (c.KeyIs(QLatin1StringView("takecoin")))
            Takecoin = ToBool(c.MemberValue());
        else if (c.KeyIs(QLatin1StringView("unseat")))
            Unseat = ToBool(c.MemberValue());
    }
}

} // namespace brivane
