#pragma once

#include "core/CShapeExtensions.h"

#include <QString>

namespace brivane {

/// The login answer's "profile": the local user.
struct ProfileModel {
    QString uid;
    QString name;
    QString avatar;

    static const std::vector<CShapeExtensions::Field<ProfileModel>>& Fields();
};

} // namespace brivane
