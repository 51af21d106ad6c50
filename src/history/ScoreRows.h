#pragma once

#include "core/CShapeExtensions.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace brivane {

/// One entry of the "gamerlist" answer's "list".
struct PlayerModel {
    QString avatar, name, uid;
    int bankroll = 0, coins = 0, takecoin = 0, seat = 0, match_rank = 0, head_count = 0, award_value = 0;
    bool in_room = false;
    static const std::vector<CShapeExtensions::Field<PlayerModel>>& Fields();
};

/// The scoreboard's row models. Each records its own type, by which the list picks the row
/// view that shows it; the tournament ranking builds its rows from the same models.
struct Data {
    /// The last two are the tournament ranking's own rows (their models live with it).
    enum class Type {
        ScoreHeader,
        InsuranceRow,
        Award27Row,
        PlayerRow,
        RankRow,
        LeaveIcon,
        GuestHeader,
        GuestRow,
        MTTRankRow,
        MTTTabRow
    };
    explicit Data(Type type) : cachedType(type) {}
    virtual ~Data() = default;
    const Type cachedType;
    /// The row's values as its view shows them (the list's row model reads these).
    virtual QVariantMap Present() const = 0;
    /// Row height by type; a tournament's rank rows are taller in a bounty tournament.
    static int Height(Type type);
    /// The name of the row view that shows the type.
    static QString ViewName(Type type);
};

struct ScoreHeaderData : Data {
    explicit ScoreHeaderData(QStringList titles) : Data(Type::ScoreHeader), List(std::move(titles)) {}
    QStringList List;
    QVariantMap Present() const override;
};

/// A figure row: the room's insurance total or its seven-two bonus.
struct NumberRowData : Data {
    NumberRowData(Type type, int number) : Data(type), Number(number) {}
    int Number;
    QVariantMap Present() const override;
};
struct InsuranceRowData : NumberRowData {
    explicit InsuranceRowData(int number) : NumberRowData(Type::InsuranceRow, number) {}
};
struct Data27 : NumberRowData {
    explicit Data27(int number) : NumberRowData(Type::Award27Row, number) {}
};

struct PlayerRowData : Data {
    PlayerRowData() : Data(Type::PlayerRow) {}
    int TakeCoin = 0;
    QString Nick;
    int Score = 0;
    bool HasSeat = false;
    QString Uid;
    QVariantMap Present() const override;
};

struct RankRowData : Data {
    RankRowData() : Data(Type::RankRow) {}
    int Score = 0;
    QString Nick, Uid;
    int Rank = 0;
    QVariantMap Present() const override;
};

struct LeaveIconData : Data {
    explicit LeaveIconData(QString label) : Data(Type::LeaveIcon), Label(std::move(label)) {}
    QString Label;
    QVariantMap Present() const override;
};

struct GuestHeadData : Data {
    explicit GuestHeadData(int number) : Data(Type::GuestHeader), Number(number) {}
    int Number;
    QVariantMap Present() const override;
};

/// Up to four spectators side by side.
struct GuestRowData : Data {
    static constexpr int kPerRow = 4;
    explicit GuestRowData(std::vector<PlayerModel> players) : Data(Type::GuestRow), PlayerList(std::move(players)) {}
    std::vector<PlayerModel> PlayerList;
    QVariantMap Present() const override;
};

using ScoreRowList = std::vector<std::shared_ptr<Data>>;

/// The scoreboard's rows from a "gamerlist" answer, in the order they show.
class ScoreRows {
public:
    /// The keys every presented row may carry (the list's row model roles).
    static QStringList Keys();
    static ScoreRowList Build(const QJsonObject& ret, bool isMatch, bool needInsurance);
    /// The spectators' rows: a header with their count, then rows of four, those in the room
    /// first.
    static void AppendGuests(ScoreRowList& rows, std::vector<PlayerModel> guests);
    static QList<QVariantMap> Present(const ScoreRowList& rows);

private:
    static void AppendCashRows(ScoreRowList& rows, const QList<QJsonObject>& list, std::vector<PlayerModel>& guests);
    static void AppendRankRows(ScoreRowList& rows, const QList<QJsonObject>& list, std::vector<PlayerModel>& guests);
};

} // namespace brivane
