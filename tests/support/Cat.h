#pragma once

#include <sstream>
#include <string>

namespace brivane::test {

/// Joins the parts' stream forms into one string: Cat("add ", 3, "x") is "add 3x". (GCC 12
/// warns falsely about `"literal" + std::to_string(n)` in optimised builds.)
template <typename... Parts> std::string Cat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

} // namespace brivane::test
