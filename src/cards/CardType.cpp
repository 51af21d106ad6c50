#include "cards/CardType.h"

#include "cards/CardCodes.h"
#include "core/Log.h"

#include <utility>
#include <vector>

namespace brivane {

namespace {

// The display indices of the face cards of a best hand, without repeats. The server should
// never send a card twice; if it does, one card must not pass for a pair of itself.
QList<int> distinctFaces(const QList<int>& maxFive) {
    QList<int> faces;
    for (const int code : maxFive) {
        const int index = CardCodes::CardIndex(code);
        if (index < 0)
            continue;
        if (faces.contains(index)) {
            _::Log(QStringLiteral("Brivane: card code %1 given twice in a best hand").arg(code));
            continue;
        }
        faces.append(index);
    }
    return faces;
}

} // namespace

int CardType::Category(int val) const {
    return val >> (Digit() & 31);
}

QString CardType::GetCardDesc(int val) const {
    const int category = Category(val);
    const QMap<int, QString> names = TypeMap();
    const auto found = names.constFind(category);
    if (found != names.constEnd())
        return found.value();
    if (category != 0)
        _::Log(QStringLiteral("Brivane: hand rank value %1 has no named category").arg(val));
    return {};
}

QList<int> CardType::extractSome(const QList<int>& maxFive) {
    // Grouped by the rank of the display index (index mod 13), so a rank field of 1 and of 14
    // are both the ace; groups stay in order of each rank's first occurrence.
    std::vector<std::pair<int, QList<int>>> groups;
    for (const int index : distinctFaces(maxFive)) {
        const int rank = index % 13;
        auto group = groups.begin();
        while (group != groups.end() && group->first != rank)
            ++group;
        if (group == groups.end())
            groups.emplace_back(rank, QList<int>{index});
        else
            group->second.append(index);
    }
    QList<int> indices;
    for (const auto& group : groups) {
        if (group.second.size() > 1)
            indices.append(group.second);
    }
    return indices;
}

QList<int> CardType::allIndices(const QList<int>& maxFive) {
    return distinctFaces(maxFive);
}

} // namespace brivane
