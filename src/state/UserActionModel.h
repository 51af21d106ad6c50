#pragma once

#include "core/CShapeExtensions.h"

#include <QString>

namespace brivane {

/// The args of the bet action events ("call", "check", "raise", "all_in").
struct UserActionModel {
    int call = 0;
    int raise = 0;
    QString uid;
    int seat = 0;
    int pr_chips = 0;
    int bankroll = 0;
    int pot = 0;

    static const std::vector<CShapeExtensions::Field<UserActionModel>>& Fields();
};

} // namespace brivane
