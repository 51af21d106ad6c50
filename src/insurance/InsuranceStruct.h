#pragma once

#include <QList>

namespace brivane {

class InsuranceOuts;

/// What an outs list needs of its panel.
class InsuranceStruct {
public:
    virtual ~InsuranceStruct() = default;
    virtual bool isBuyer() const = 0;
    virtual bool mustBuy() const = 0;
    virtual void setMustBuy(bool mustBuy) = 0;
    /// A list's selection changed.
    virtual void OnSelectedChange(const InsuranceOuts& list) = 0;
    /// Outs selected in both lists together.
    virtual int SelectedCount() const = 0;
};

} // namespace brivane
