#pragma once

#include <functional>

namespace brivane::_ {

/// The coin-shortage dialog: "金币不足，请购买" with "确定" and "取消" ("取消" only closes it).
/// "确定" asks the host to open its payment page, closes the dialog, then runs `cb` (the
/// callers reopen their buy-in panel).
void PayFor(std::function<void()> cb);

} // namespace brivane::_
